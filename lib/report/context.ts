// What every report section is handed: the options and the figures that
// several sections share, each worked out once per report.
import type { Block } from "./blocks";
import type { ReportOptions, ReportRow, ReportStyle } from "./options";
import { possibleRows } from "./possibleRows";

export type ReportContext = {
  options: ReportOptions;
  style: ReportStyle;
  // The report's tracker rows by subcategory: the input shape of the engines.
  grouped: Record<string, ReportRow[]>;
  // Stored values no body can have, left out of the tracker rows above (and of
  // `options.trackerData`), counted by tracker.
  leftOut: Record<string, number>;
  // Results shared between sections, computed on first use.
  memo: <T>(key: string, compute: () => T) => T;
  // The moment the report is made: what counts as today and as past.
  now: Date;
};

// A section answers its blocks, or nothing when it has nothing to say.
export type ReportSection = (context: ReportContext) => Block[] | undefined;

export function createContext(given: ReportOptions, now = new Date()): ReportContext {
  const { rows, leftOut } = possibleRows(given.trackerData);
  const options = { ...given, trackerData: rows };
  const grouped: Record<string, ReportRow[]> = {};
  for (const row of rows) {
    if (!row.subcategory) continue;
    (grouped[row.subcategory] ??= []).push(row);
  }
  const cache = new Map<string, unknown>();
  const memo = <T>(key: string, compute: () => T): T => {
    if (!cache.has(key)) cache.set(key, compute());
    return cache.get(key) as T;
  };
  return { options, style: options.reportStyle, grouped, leftOut, memo, now };
}
