// What every report section is handed: the options and the figures that
// several sections share, each worked out once per report.
import type { Block } from "./blocks";
import type { ReportOptions, ReportRow, ReportStyle } from "./options";

export type ReportContext = {
  options: ReportOptions;
  style: ReportStyle;
  // The report's tracker rows by subcategory: the input shape of the engines.
  grouped: Record<string, ReportRow[]>;
  // Results shared between sections, computed on first use.
  memo: <T>(key: string, compute: () => T) => T;
};

// A section answers its blocks, or nothing when it has nothing to say.
export type ReportSection = (context: ReportContext) => Block[] | undefined;

export function createContext(options: ReportOptions): ReportContext {
  const grouped: Record<string, ReportRow[]> = {};
  for (const row of options.trackerData) {
    if (!row.subcategory) continue;
    (grouped[row.subcategory] ??= []).push(row);
  }
  const cache = new Map<string, unknown>();
  const memo = <T>(key: string, compute: () => T): T => {
    if (!cache.has(key)) cache.set(key, compute());
    return cache.get(key) as T;
  };
  return { options, style: options.reportStyle, grouped, memo };
}
