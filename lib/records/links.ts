// Links built from stored or typed text. Each is percent-encoded and opens
// only as http, https or tel; anything else gives no link at all.

/** "tel:" with the number's digits (and a leading "+") only; an extension after the number is left out. */
export function telHref(phone: string): string | undefined {
  const number = phone.split(/[a-z]/i)[0].trim();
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
