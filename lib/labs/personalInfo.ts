// The user's own details as they may appear on a report, so that a name,
// an address or a contact is never taken for a test name or a finding.

export type PersonalDetails = {
  legalName?: string;
  preferredName?: string;
  dateOfBirth?: string;
  address?: { street?: string; city?: string; state?: string; zipCode?: string };
  phone?: string;
  email?: string;
  emergencyContacts?: ReadonlyArray<{ name?: string }>;
};

const MIN_PART = 3;

function addName(terms: Set<string>, name: string | undefined): void {
  const whole = name?.trim().toLowerCase();
  if (!whole) return;
  terms.add(whole);
  for (const part of whole.split(/[\s,]+/)) if (part.length >= MIN_PART) terms.add(part);
}

export function personalInfoTerms(details: PersonalDetails | null | undefined): Set<string> {
  const terms = new Set<string>();
  if (!details) return terms;
  addName(terms, details.legalName);
  addName(terms, details.preferredName);
  const { street, city, state, zipCode } = details.address ?? {};
  for (const part of [street, city, state, zipCode]) {
    const text = part?.trim().toLowerCase();
    if (text && text.length >= MIN_PART) terms.add(text);
  }
  for (const contact of [details.phone, details.email]) {
    const text = contact?.trim().toLowerCase();
    if (text) terms.add(text);
  }
  for (const person of details.emergencyContacts ?? []) addName(terms, person.name);
  return terms;
}

// The names of one report: personal terms never pass. A name may pass more
// than once: a repeat draw is a second result of the same test.
export class NameGate {
  constructor(private readonly personal: ReadonlySet<string>) {}

  blocked(name: string): boolean {
    return this.personal.has(name.toLowerCase());
  }

  /** Whether a word of the text is a personal term: a line naming the user is no part of a test's name. */
  blocksPart(text: string): boolean {
    return text.split(/[\s,]+/).some((word) => word && this.blocked(word));
  }
}
