// What the lab report corpus is made of: a report (PDF pages of positioned
// texts, or a pasted text) and the rows a careful reader takes from it, with
// the helpers that write both compactly.
import type { LabFlag } from "@/lib/labs/labResult";
import type { PdfPage, PdfText } from "./minimalPdf.mjs";
import type { TextEncoding } from "./textBytes";

export type { PdfPage, PdfText };

/** One result as it must be stored; `held` rows go to the review with the flag they printed. */
export type TruthRow = {
  name: string;
  value: string;
  unit: string;
  reference: string;
  low: number | null;
  high: number | null;
  flag: LabFlag;
  held?: string;
  /** The row's own collection date, where the report prints several draws. */
  collected?: string;
  /** The number stored, where the value's printed form does not tell it alone (points grouping thousands). */
  number?: number | null;
};

export type LabFixture = {
  name: string;
  /** PDF pages of positioned texts (perhaps turned or sized), or the text of a paste or .txt file. */
  pages?: Array<PdfText[] | PdfPage>;
  text?: string;
  /** The file the text is saved as, where it is no UTF-8 .txt file (a spreadsheet export, a web page, Notepad's UTF-16). */
  saved?: { name: string; type: string; encoding: TextEncoding };
  /** A file another program wrote, by its name in tests/support/producers: a PDF, unless `saved` names its kind. */
  produced?: string;
  collected?: string;
  rows: TruthRow[];
  /** Tests printed with no result ("QNS", "Cancelled"): notes on the report, as test and note. */
  notes?: ReadonlyArray<readonly [string, string]>;
};

export const row = (
  name: string,
  value: string,
  unit: string,
  reference: string,
  low: number | null,
  high: number | null,
  flag: LabFlag = "",
): TruthRow => ({ name, value, unit, reference, low, high, flag });

export const heldRow = (reason: string, name: string, value: string, unit: string, reference: string, flag: LabFlag = ""): TruthRow => ({
  ...row(name, value, unit, reference, null, null, flag),
  held: reason,
});

/** A row held because its result is a note, not a value. */
export const noteRow = (name: string, note: string, unit: string, reference: string, flag: LabFlag = ""): TruthRow =>
  heldRow(`its result reads "${note}", not a value`, name, note, unit, reference, flag);

// Texts at the x positions given, on one printed line.
export const line = (y: number, cells: ReadonlyArray<readonly [number, string]>): PdfText[] =>
  cells.map(([x, text]) => ({ x, y, text }));

/** A table printed with its columns at the x positions given: the title row, then one row per line, 18 apart. */
export function table(top: number, columns: readonly number[], titles: readonly string[], rows: ReadonlyArray<ReadonlyArray<string>>): PdfText[] {
  const printed = (y: number, cells: ReadonlyArray<string>) =>
    line(
      y,
      cells.flatMap((text, index) => (text ? [[columns[index], text] as const] : [])),
    );
  return [...printed(top, titles), ...rows.flatMap((cells, index) => printed(top - 20 - index * 18, cells))];
}

/** Rows of a table whose title row stands on an earlier page. */
export const tableRows = (top: number, columns: readonly number[], rows: ReadonlyArray<ReadonlyArray<string>>): PdfText[] =>
  table(top + 20, columns, [], rows);

export const pasteLines = (lines: readonly string[]) => lines.join("\n");
