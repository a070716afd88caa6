// The day a lab report's specimens were taken, as printed near its label.
import { isoDate } from "./labResult";

const DATE = String.raw`(\d{1,2})\/(\d{1,2})\/(\d{2,4})`;
const GAP = String.raw`[^\n\d]{0,15}`;
const LABELS = [
  String.raw`date\s+collected|collected|collection\s+date|specimen\s+collected|specimen\s+date|drawn`,
  String.raw`received`,
  String.raw`reported|report\s+date|result\s+date`,
].map((labels) => new RegExp(String.raw`\b(?:${labels})\b${GAP}${DATE}`, "i"));

export function findCollectionDate(text: string): string | null {
  for (const label of LABELS) {
    const found = label.exec(text);
    if (found) return isoDate(found[1], found[2], found[3]);
  }
  return null;
}
