// A candidate timeline event found in a document, held for review.

export type ImportedEventType = "lab" | "surgery" | "finding" | "diagnosis";

export type ImportedEvent = {
  id: string;
  type: ImportedEventType;
  title: string;
  date: string;
  end_date: null;
  provider: null;
  location: null;
  description: string;
  status: "active";
  severity: null;
  tags: string[];
  confidence: number;
  sources: string[];
  needs_review: boolean;
  suggestions: string[];
  raw_text: string;
  dosage: null;
  incidental_findings: never[];
};

export const AI_VALIDATION_UNAVAILABLE = "AI_VALIDATION_UNAVAILABLE";

export const SPECULATIVE_HINT = "Described as possible/suspected — confirm with provider";
export const VERIFY_DATE = "Verify date";

// Words that make a finding a suspicion beside the assertion cues.
export const HEDGE =
  /\b(?:may be|may|might|could be|possible|possibly|probable|probably|suspect(?:ed|s)?|concern(?:ed)? for|is a concern|consider|cannot (?:exclude|rule out)|differential|questionable|suggests?|suggestive of|consistent with|worrisome for|concerning for)\b/i;

export type Dismissal = "stability" | "congenital" | "variant" | "incidental";

const DISMISSALS: ReadonlyArray<[Dismissal, RegExp, string]> = [
  [
    "stability",
    /\b(?:no(?: significant)?(?: interval)? change|stable|unchanged)\b/i,
    'Described as "stable/unchanged" — a finding that\'s being tracked. Confirm a provider actually told you about it.',
  ],
  [
    "congenital",
    /\b(?:congenital|developmental)\b/i,
    'Described as "congenital/developmental" — often used to wave a finding off, but it means lifelong, NOT harmless. Worth understanding and confirming it was ever explained to you.',
  ],
  [
    "variant",
    /\b(?:normal variant|anatomic(?:al)? variant|developmental variant)\b/i,
    'Called a "variant" — make sure you understand what it is and whether it needs monitoring; don\'t let it be filed away unexplained.',
  ],
  [
    "incidental",
    /\b(?:incidental|incidentally)\b/i,
    'Noted as "incidental" — an unexpected finding that may still warrant follow-up. Ask whether it does.',
  ],
];

/** The way the text around a finding waves it off, with the hint to show. */
export function dismissalOf(around: string): { kind: Dismissal; hint: string } | null {
  for (const [kind, pattern, hint] of DISMISSALS) if (pattern.test(around)) return { kind, hint };
  return null;
}
