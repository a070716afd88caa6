// Call and text links for crisis lines and the user's own contacts: numbers
// reduced to what a dialler takes, texting instructions read into keyword and
// number, and the words of the "copied" toast for desktops that cannot dial.

/** The digits of a number, kept behind a "+" when the typed text starts with one. */
export function normalizePhone(raw: string): string {
  const text = raw.trim();
  const digits = text.replace(/\D/g, "");
  return text.startsWith("+") && digits ? `+${digits}` : digits;
}

export function callLink(phone: string): string | undefined {
  const number = normalizePhone(phone);
  return number ? `tel:${number}` : undefined;
}

export function textLink(phone: string, keyword = ""): string | undefined {
  const number = normalizePhone(phone);
  if (!number) return undefined;
  return keyword ? `sms:${number}?body=${encodeURIComponent(keyword)}` : `sms:${number}`;
}

export type TextInstruction = { keyword: string; number: string };

const NUMBER = String.raw`([+\d](?:[\d\s().-]*\d)?)`;
const WITH_KEYWORD = new RegExp(String.raw`^\s*text\s+(\S+)\s+to\s+${NUMBER}\s*$`, "i");
const NUMBER_ONLY = new RegExp(String.raw`^\s*text\s+${NUMBER}\s*$`, "i");

/** "Text HOME to 741741" or "Text 838255"; undefined when the instruction cannot be read. */
export function readTextInstruction(instruction: string | undefined): TextInstruction | undefined {
  if (!instruction) return undefined;
  const full = WITH_KEYWORD.exec(instruction);
  if (full) return { keyword: full[1], number: full[2] };
  const bare = NUMBER_ONLY.exec(instruction);
  return bare ? { keyword: "", number: bare[1] } : undefined;
}

/** A ten-digit number as "(555) 123-4567"; anything else as typed. */
export function formatPhone(phone: string): string {
  const digits = phone.replace(/\D/g, "");
  return digits.length === 10 ? `(${digits.slice(0, 3)}) ${digits.slice(3, 6)}-${digits.slice(6)}` : phone;
}

/** A call or text about to be made: the number dialled, and the number as the page shows it. */
export type LinkUse = { kind: "call"; number: string; shown: string } | { kind: "text"; number: string; shown: string; keyword: string };

/** The toast after a call or text link on a desktop: what was copied, and how to reach the line by phone. */
export function copiedToast(use: LinkUse, copied: boolean): { title: string; description: string } {
  const number = use.shown;
  const title = copied ? `📋 Copied ${number}` : `📞 ${number}`;
  if (use.kind === "call") return { title, description: `If nothing opened to dial it: call ${number} from your phone.` };
  const what = use.keyword ? `text ${use.keyword} to ${number}` : `text ${number}`;
  return { title, description: `If your messages app didn't open: ${what} from your phone.` };
}
