// The quick gut-check before approved items are saved (results already in
// the records, a document without the user's name), and what saving hands
// over: lab reports per file and one event for a file's abnormal results.
import { loadLabReports } from "@/lib/records/labs/storage";
import { hasValue, LAB_EVENT_TAG, type LabResult } from "@/lib/records/labs/labReport";
import type { EventDraft } from "./saveImported";
import { plural } from "./saveImported";

// `_held`: why the parser could not read the row with confidence; such a row
// starts unticked and is saved only when the user ticks it. `_refused`: the
// sentences refusing what was typed into its value or reference box; such a
// row cannot be ticked until they are mended. `_read`: the value as the
// document printed it and the flag it printed, kept from the first edit on.
// `_drawn`: the date printed for this row's own draw (its result column or
// the collection line above it) where the document holds several draws;
// such a row is stored in the report of that date, not under its file's.
// `_undatable`: a held row whose own draw's date cannot be read; it is not
// stored from the review, as no date at hand is its own.
export type ReviewLab = LabResult & {
  _id: string;
  _filename: string;
  _included: boolean;
  _held?: string;
  _drawn?: string;
  _undatable?: true;
  _refused?: { value?: string; reference?: string };
  _read?: { value_text: string; printedFlag: string };
};

export type GateResult = { dupCount: number; dupExamples: string[]; nameFiles: string[] };

const lowTrim = (text: string | undefined) => (text ?? "").trim().toLowerCase();

export function labDuplicateKey(result: LabResult, fallbackDate: string | undefined): string {
  const valueText = result.value_text || (result.value !== null && result.value !== undefined ? String(result.value) : "");
  const date = (result.collection_date || fallbackDate || "").slice(0, 10);
  return [lowTrim(result.test_name), lowTrim(valueText), lowTrim(result.unit), date].join("|");
}

async function savedKeys(): Promise<Set<string>> {
  const keys = new Set<string>();
  try {
    for (const report of await loadLabReports()) {
      for (const result of report.results) keys.add(labDuplicateKey(result, report.date));
    }
  } catch (error) {
    console.warn("Dup-check: could not read saved labs", error);
  }
  return keys;
}

export type Duplicates = Pick<GateResult, "dupCount" | "dupExamples">;

/** Which results are already saved under the same name, value, unit and date (each with the date to fall back on). */
export async function findDuplicates(rows: ReadonlyArray<{ result: LabResult; fallbackDate: string }>): Promise<Duplicates> {
  const keys = rows.length > 0 ? await savedKeys() : new Set<string>();
  let dupCount = 0;
  const dupExamples: string[] = [];
  for (const { result, fallbackDate } of rows) {
    if (!keys.has(labDuplicateKey(result, fallbackDate))) continue;
    dupCount++;
    if (dupExamples.length < 3) {
      const date = (result.collection_date || fallbackDate).slice(0, 10);
      dupExamples.push(`${result.test_name} ${result.value_text}${result.unit ? " " + result.unit : ""} (${date})`);
    }
  }
  return { dupCount, dupExamples };
}

export async function gutCheck(
  labs: readonly ReviewLab[],
  collectionDates: Readonly<Record<string, string>>,
  nameMismatchFiles: readonly string[],
  today: string,
): Promise<GateResult> {
  const included = labs.filter((lab) => lab._included && canStore(lab));
  const duplicates = await findDuplicates(included.map((lab) => ({ result: lab, fallbackDate: dateOf(lab, collectionDates) || today })));
  return { ...duplicates, nameFiles: [...new Set(nameMismatchFiles)] };
}

export const gateIsClear = (gate: GateResult) => gate.dupCount === 0 && gate.nameFiles.length === 0;

// `draw`: the date of the draw these results are of, where their document holds several.
export type FileLabs = { filename: string; date: string; results: LabResult[]; notReadCount?: number; draw?: string };

function withoutReviewFields({ _id, _filename, _included, _held, _drawn, _undatable, _refused, _read, ...result }: ReviewLab): LabResult {
  void [_id, _filename, _included, _held, _drawn, _undatable, _refused, _read];
  return result;
}

/** The date a review row is stored under: its own draw's, else the one given for its file (empty when none is). */
export const dateOf = (lab: ReviewLab, collectionDates: Readonly<Record<string, string>>) => lab._drawn ?? collectionDates[lab._filename] ?? "";

/** The files whose rows ticked for saving have no collection date yet. */
export function undatedFiles(labs: readonly ReviewLab[], collectionDates: Readonly<Record<string, string>>): string[] {
  const undated = labs.filter((lab) => lab._included && canStore(lab) && !dateOf(lab, collectionDates));
  return [...new Set(undated.map((lab) => lab._filename))];
}

/** A review row that may be stored: it names a test, holds its value and nothing typed into it was refused. */
export const canStore = (lab: ReviewLab) =>
  lab.test_name.trim() !== "" && hasValue(lab) && !lab._undatable && !lab._refused?.value && !lab._refused?.reference;

/**
 * The included rows per file and draw, without the review's own fields, each
 * dated by its draw or its file's collection date. A row without a value is
 * never stored; it, any held row left unticked and the rows of the file that
 * could not be read at all (`unreadCounts`) are counted as not read (on the
 * file's first report), so that the report never passes for
 * complete (a row the user unticked as no real result is not). Rows without
 * a date are not handed over: the review asks for it first.
 */
export function labsByFile(
  labs: readonly ReviewLab[],
  collectionDates: Readonly<Record<string, string>>,
  unreadCounts: Readonly<Record<string, number>> = {},
): FileLabs[] {
  const groups = new Map<string, FileLabs>();
  const notRead = new Map<string, number>(Object.entries(unreadCounts));
  for (const lab of labs) {
    if (!(lab._included && canStore(lab))) {
      if (lab._held || !canStore(lab)) notRead.set(lab._filename, (notRead.get(lab._filename) ?? 0) + 1);
      continue;
    }
    const date = dateOf(lab, collectionDates);
    if (!date) continue;
    const key = lab._filename + "|" + (lab._drawn ?? "");
    const group = groups.get(key) ?? { filename: lab._filename, date, results: [], ...(lab._drawn ? { draw: lab._drawn } : {}) };
    groups.set(key, group);
    group.results.push({ ...withoutReviewFields(lab), collection_date: date });
  }
  const files = [...groups.values()];
  for (const [filename, count] of notRead) {
    const first = files.find((group) => group.filename === filename);
    if (first) first.notReadCount = count;
  }
  return files;
}

const random36 = (length: number) =>
  Array.from(crypto.getRandomValues(new Uint8Array(length)), (byte) => (byte % 36).toString(36)).join("");

const resultText = (result: LabResult) =>
  `${result.test_name}: ${result.value_text}${result.unit ? " " + result.unit : ""}${result.flag ? ` (${result.flag})` : ""}`;

/** One timeline event for a file with abnormal results. */
export function abnormalLabEvent(file: FileLabs, now = Date.now()): EventDraft | null {
  const abnormal = file.results.filter((result) => result.is_abnormal);
  if (abnormal.length === 0) return null;
  const severe = abnormal.some((result) => result.flag === "LL" || result.flag === "CRITICAL");
  return {
    id: `lab-abn-${now}-${random36(7)}`,
    type: "test",
    title: "Abnormal labs: " + file.filename,
    date: file.date,
    description: `${plural(abnormal.length, "abnormal result")}. ${abnormal.map(resultText).join(", ")}`,
    status: "needs_review",
    severity: severe ? "severe" : "moderate",
    tags: [LAB_EVENT_TAG, "abnormal", "auto-added"],
  };
}

export function savedMessage(labCount: number, eventCount: number, abnormalEvents: number): string {
  const parts: string[] = [];
  if (labCount > 0) parts.push(`Saved ${plural(labCount, "lab result")} to your Labs dashboard`);
  if (eventCount > 0) {
    parts.push(
      `Added ${plural(eventCount, "item")} to your timeline` +
        (abnormalEvents > 0 ? ` (incl. ${plural(abnormalEvents, "abnormal lab")})` : ""),
    );
  }
  return parts.join(" • ") || "Nothing new to save.";
}
