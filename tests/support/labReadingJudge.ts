// Holds what the importer read from a generated lab report against the
// report's truth, field by field: each stored row is right, wrong (a field
// differs) or invented (no such result was printed); each printed result
// that was not stored is held (the review shows it) or lost without a word.
import type { DocumentReading } from "@/lib/import/readDocument";
import type { LabResult } from "@/lib/records/labs/labReport";
import { unitsAgree } from "@/lib/labs/parsers/units";
import type { TruthResult } from "./labReportGenerator";

export type StoredRow = {
  name: string;
  value: string;
  number: number | null;
  unit: string;
  reference: string;
  low: number | null;
  high: number | null;
  flag: string;
  collected: string | undefined;
};

export type WrongRow = { truth: TruthResult; stored: StoredRow; fields: string[] };

export type ReadingJudgement = {
  results: number;
  /** Results no sound reader needs to hold. */
  readable: number;
  right: number;
  /** Of them, results no sound reader needs to hold. */
  rightReadable: number;
  held: number;
  /** Held though the truth says a sound reader reads them. */
  heldReadable: number;
  /** Neither stored nor held, but counted by the reading as rows not read. */
  counted: number;
  wrong: WrongRow[];
  lost: TruthResult[];
  invented: StoredRow[];
};

/** The fields of a stored result that a report prints. */
export const storedRow = (lab: LabResult): StoredRow => ({
  name: lab.test_name,
  value: lab.value_text,
  number: lab.value,
  unit: lab.unit,
  reference: lab.reference_text,
  low: lab.reference_low,
  high: lab.reference_high,
  flag: lab.flag,
  collected: lab.collection_date,
});

// Blanks of every kind (no-break, zero-width) are one blank, and a minus
// sign a hyphen: how a text was spaced or which dash it printed is no fact of it.
const spaced = (text: string) => text.replace(/[\s\u200b]+/g, " ").replace(/\u2212/g, "-").trim();

function differingFields(truth: TruthResult, stored: StoredRow): string[] {
  const checks: Array<[string, boolean]> = [
    ["name", spaced(stored.name) === spaced(truth.name)],
    ["value", spaced(stored.value) === truth.value],
    ["number", stored.number === truth.number],
    ["unit", stored.unit === truth.unit || (stored.unit !== "" && truth.unit !== "" && unitsAgree(stored.unit, truth.unit))],
    ["reference", spaced(stored.reference) === spaced(truth.reference)],
    ["low", stored.low === truth.low],
    ["high", stored.high === truth.high],
    ["flag", (truth.flags as readonly string[]).includes(stored.flag)],
    ["collected", stored.collected === truth.collected],
  ];
  return checks.filter(([, same]) => !same).map(([field]) => field);
}

const sameName = (a: string, b: string) => spaced(a).toLowerCase() === spaced(b).toLowerCase();

// A held row speaks for a printed result when it names the test (or a part
// of its name, as a name wrapped over two lines may be held), or shows the
// test's name and value in the text it was held with.
function heldSpeaksFor(lab: LabResult, truth: TruthResult): boolean {
  const [held, name] = [spaced(lab.test_name).toLowerCase(), spaced(truth.name).toLowerCase()];
  const shown = spaced(lab.context).toLowerCase();
  return held.includes(name) || (held.length >= 3 && name.includes(held)) || (shown.includes(name) && shown.includes(truth.value.toLowerCase()));
}

/** The reading held against the truth. */
export function judgeReading(truth: readonly TruthResult[], reading: Pick<DocumentReading, "labs" | "held" | "dateProblem" | "unread">): ReadingJudgement {
  const unmatched = new Set(truth);
  const judgement: ReadingJudgement = {
    results: truth.length,
    readable: truth.filter((result) => !result.mayHold).length,
    right: 0,
    rightReadable: 0,
    held: 0,
    heldReadable: 0,
    counted: 0,
    wrong: [],
    lost: [],
    invented: [],
  };
  // Results left without a date, where the reading says why, wait for the
  // user's date in the review: all else of them is stored as read.
  const waiting = (lab: LabResult) => !lab.collection_date && reading.dateProblem !== undefined;
  const held = reading.held.map(({ lab }) => lab);
  for (const lab of reading.labs) {
    const stored = storedRow(lab);
    const named = [...unmatched].filter((result) => sameName(result.name, stored.name));
    // The result of its own draw first (of its reference too, where one draw prints a test twice), then the one of its value.
    const match =
      named.find((result) => result.collected === stored.collected && result.value === spaced(stored.value) && spaced(result.reference) === spaced(stored.reference)) ??
      named.find((result) => result.collected === stored.collected && result.value === spaced(stored.value)) ??
      named.find((result) => result.collected === stored.collected) ??
      named.find((result) => result.value === spaced(stored.value)) ??
      named[0];
    if (!match) {
      judgement.invented.push(stored);
      continue;
    }
    unmatched.delete(match);
    const fields = differingFields(match, stored).filter((field) => !(field === "collected" && waiting(lab)));
    if (waiting(lab) && fields.length === 0) {
      judgement.held++;
      if (!match.mayHold) judgement.heldReadable++;
    } else if (fields.length === 0) {
      judgement.right++;
      if (!match.mayHold) judgement.rightReadable++;
    } else judgement.wrong.push({ truth: match, stored, fields });
  }
  for (const result of unmatched) {
    if (held.some((lab) => heldSpeaksFor(lab, result))) {
      judgement.held++;
      if (!result.mayHold) judgement.heldReadable++;
    } else judgement.lost.push(result);
  }
  // Rows the reading says it did not read are not lost without a word; which ones they are it does not say.
  judgement.counted = Math.min(reading.unread?.count ?? 0, judgement.lost.length);
  judgement.lost.splice(0, judgement.counted);
  return judgement;
}

const shownValue = (row: { value: string; unit: string }) => [row.value, row.unit].filter(Boolean).join(" ");

/** Each fault of a reading in a line: what was printed and what was stored. */
export function faults(judgement: ReadingJudgement): string[] {
  return [
    ...judgement.wrong.map(
      ({ truth, stored, fields }) =>
        `wrong: ${truth.name} ${shownValue(truth)}: ` +
        fields.map((field) => `${field} ${JSON.stringify(stored[field as keyof StoredRow])} (printed ${JSON.stringify(truth[(field === "flag" ? "flags" : field) as keyof TruthResult])})`).join(", "),
    ),
    ...judgement.lost.map((truth) => `lost: ${truth.name} ${shownValue(truth)} of ${truth.collected}`),
    ...judgement.invented.map((stored) => `invented: ${stored.name} ${shownValue(stored)}`),
  ];
}

const share = (part: number, whole: number) => (whole === 0 ? "—" : `${((100 * part) / whole).toFixed(1)} %`);

/** One line over many readings: how many results were read right, held, wrong, lost and invented. */
export function tally(judgements: readonly ReadingJudgement[]): string {
  const sum = (count: (judgement: ReadingJudgement) => number) => judgements.reduce((total, judgement) => total + count(judgement), 0);
  const results = sum((j) => j.results);
  const readable = sum((j) => j.readable);
  const right = sum((j) => j.right);
  const rightReadable = sum((j) => j.rightReadable);
  return (
    `generated lab reports: ${judgements.length} documents, ${results} results (${readable} readable): ` +
    `${right} stored right (${share(right, results)} of all, ${share(rightReadable, readable)} of readable), ` +
    `${sum((j) => j.held)} held (${sum((j) => j.heldReadable)} of them readable), ${sum((j) => j.counted)} counted as not read, ` +
    `${sum((j) => j.wrong.length)} wrong, ${sum((j) => j.lost.length)} lost, ${sum((j) => j.invented.length)} invented`
  );
}
