// Links built from stored or typed text, and the check of a typed phone
// number. Each link is percent-encoded and opens only as http, https or tel;
// anything else gives no link at all.

// A phone number as typed: the number, then maybe an extension after letters ("x12", "ext. 12").
const numberPart = (phone: string) => phone.split(/[a-z]/i)[0].trim();

// The longest number any numbering plan gives out, country code included.
const MAX_PHONE_DIGITS = 15;

/** Why the typed phone number cannot be stored, as a sentence; undefined when it can (an empty one can). */
export function phoneProblem(name: string, phone: string): string | undefined {
  const digits = numberPart(phone).replace(/\D/g, "").length;
  return digits > MAX_PHONE_DIGITS ? `${name} has ${digits} digits; a phone number has at most ${MAX_PHONE_DIGITS}.` : undefined;
}

/** "tel:" with the number's digits (and a leading "+") only; an extension after the number is left out. */
export function telHref(phone: string): string | undefined {
  const number = numberPart(phone);
  const digits = number.replace(/\D/g, "");
  if (!digits) return undefined;
  return "tel:" + (number.startsWith("+") ? "+" : "") + digits;
}

/** The website as an http(s) address; a bare host gets "https://". */
export function websiteHref(website: string): string | undefined {
  const text = website.trim();
  if (!text) return undefined;
  try {
    const url = new URL(/^[a-z][a-z0-9+.-]*:/i.test(text) ? text : "https://" + text);
    return url.protocol === "https:" || url.protocol === "http:" ? url.href : undefined;
  } catch {
    return undefined;
  }
}

/** A web map search for the address. */
export function mapSearchHref(address: string): string | undefined {
  const text = address.trim();
  return text ? "https://www.openstreetmap.org/search?query=" + encodeURIComponent(text) : undefined;
}
