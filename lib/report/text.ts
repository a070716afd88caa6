// Text helpers shared by every report section: what the standard PDF fonts
// can draw, counted nouns, merged tallies, tracker names and lab units.
import { asciiDigits } from "@/lib/quantities/typedNumber";
import { DOSING_ABBREVIATIONS, TRACKER_LABELS } from "./labels";

const SYMBOL_WORDS: readonly [RegExp, string][] = [
  [/≥/g, ">="],
  [/≤/g, "<="],
  [/→/g, " to "],
  [/←/g, " <- "],
  [/↑/g, " up "],
  [/↓/g, " down "],
  [/≈/g, "~"],
  [/≠/g, "!="],
];

// An emoji with its skin tone, variation selector and joined parts is one picture.
const EMOJI = /(?:\p{Extended_Pictographic}|\p{Regional_Indicator})(?:\uFE0F|\p{Emoji_Modifier}|\u20E3|\u200D\p{Extended_Pictographic})*/gu;
const JOINERS = /[\uFE0E\uFE0F\u200D]/g;
// Helvetica as a standard font draws Windows-1252: ASCII, Latin-1 and these.
const CP1252_EXTRAS = "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ";
const UNDRAWABLE = new RegExp(`[^\\t\\n\\r\\x20-\\x7e\\xa0-\\xff${CP1252_EXTRAS}]`, "gu");
// Blanks the font lacks, such as those between thousands ("1 234,5" typed in fr-FR).
const THIN_BLANKS = /[\u2000-\u200A\u202F\u205F]/g;

// Text as the report's fonts can print it: signs spelled out, digits of any
// script ("١٢٠") as ASCII digits, thin blanks as spaces, pictures and other
// undrawable characters shown as "?", runs of blanks made one.
export function sanitizePdfText(text: string): string;
export function sanitizePdfText<T>(text: T): T;
export function sanitizePdfText(text: unknown): unknown {
  if (typeof text !== "string" || text === "") return text;
  let out = text;
  for (const [sign, words] of SYMBOL_WORDS) out = out.replace(sign, words);
  return asciiDigits(out).replace(THIN_BLANKS, " ").replace(EMOJI, "?").replace(JOINERS, "").replace(UNDRAWABLE, "?").replace(/ {2,}/g, " ");
}

export function pluralize(count: number, word: string, plural?: string): string {
  return `${count} ${count === 1 ? word : (plural ?? `${word}s`)}`;
}

export function mean(numbers: readonly number[]): number {
  return numbers.length ? numbers.reduce((sum, value) => sum + value, 0) / numbers.length : 0;
}

/** The mean with one decimal, or "—" when nothing was recorded: no figure is made up from an empty list. */
export const meanOrDash = (numbers: readonly number[]): string => (numbers.length ? mean(numbers).toFixed(1) : "—");

type Counts = Readonly<Record<string, number>> | ReadonlyMap<string, number>;

const mergeKey = (label: string) => label.trim().toLowerCase().replace(/[-_]+/g, " ").replace(/\s+/g, " ");

// Tallies whose labels differ only in case, blanks, hyphens or underscores
// become one, under the spelling counted most; highest count first.
export function mergeCounts(counts: Counts): [label: string, count: number][] {
  const merged = new Map<string, { total: number; best: string; bestCount: number }>();
  const entries = counts instanceof Map ? [...counts] : Object.entries(counts);
  for (const [label, count] of entries) {
    const key = mergeKey(label);
    if (!key) continue;
    const entry = merged.get(key);
    if (!entry) merged.set(key, { total: count, best: label, bestCount: count });
    else {
      entry.total += count;
      if (count > entry.bestCount) Object.assign(entry, { best: label, bestCount: count });
    }
  }
  // Array sort is stable, so ties keep the order they were first seen in.
  return [...merged.values()].sort((a, b) => b.total - a.total).map((entry) => [entry.best, entry.total]);
}

export function topCounts(counts: Counts, limit = 6): string {
  return mergeCounts(counts)
    .slice(0, limit)
    .map(([label, count]) => `${label} (${count}×)`)
    .join(", ");
}

// "Label: A (2×), B (1×)." for a tally with counts; nothing for an empty one,
// so no sentence is printed without its values.
export const countsClause = (label: string, counts: Counts): string => {
  const listed = topCounts(counts);
  return listed ? ` ${label}: ${listed}.` : "";
};

const capitalizeWords = (text: string) => text.replace(/\b([a-z])/g, (letter) => letter.toUpperCase());

export function trackerLabelFor(key: string): string {
  const known = TRACKER_LABELS[key];
  if (known) return known;
  const doubled = /^(.+) \1$/.exec(key);
  return capitalizeWords((doubled ? doubled[1] : key).replace(/-/g, " "));
}

const KEYS_LONGEST_FIRST = Object.keys(TRACKER_LABELS).sort((a, b) => b.length - a.length);

// The tracker key a stored subcategory belongs to ("head-pain-<stamp>" is
// head-pain, not pain); an unknown subcategory is its own key.
export function trackerKeyFor(subcategory: string): string {
  const lower = subcategory.toLowerCase();
  return KEYS_LONGEST_FIRST.find((key) => lower === key || lower.startsWith(`${key}-`)) ?? subcategory;
}

export function provisionalNote(count: number): string {
  if (count === 1) return " Based on a single entry - a data point, not yet a pattern.";
  if (count === 2 || count === 3) return ` Based on ${count} entries - too few to describe a pattern; read as provisional.`;
  return "";
}

// Joins units that text extraction split apart ("mg/d L", "m mol/L", "U / L").
export function normalizeLabUnit(text: string): string {
  return text
    .replace(/\b(mg|mcg|ug|ng|pg|g|kg)\/d\s+L\b/gi, "$1/dL")
    .replace(/\bm\s+mol\/L\b/gi, "mmol/L")
    .replace(/\bU\s*\/\s*L\b/g, "U/L")
    .replace(/\bmEq\s*\/\s*L\b/gi, "mEq/L")
    .replace(/\s{2,}/g, " ")
    .trim();
}

const UNIT = String.raw`[A-Za-z]+(?:\/[A-Za-z]+)+|mmHg|mcg|mEq|bpm|mg|ug|ng|pg|kg|mL|dL|IU|SI|g|L|%`;
const REPEATED_UNIT = new RegExp(String.raw`(?<![A-Za-z/])(${UNIT})(?:\s+\1)+(?![A-Za-z/])`, "g");

// "5.2 mg/dL mg/dL" prints the unit once.
export function dedupeRepeatedUnit(text: string): string {
  return text.replace(REPEATED_UNIT, "$1");
}

const DOSING = new Set(DOSING_ABBREVIATIONS);

export function formatDoseSchedule(text: string): string {
  const trimmed = text.trim();
  if (!trimmed) return "";
  return trimmed
    .split(/\s+/)
    .map((word) => (DOSING.has(word.toLowerCase()) ? word.toUpperCase() : word))
    .join(" ");
}
