// The records the report copies: work and disability, and the medication list.
import { takenDuring } from "@/lib/records/medications/dates";
import type { DailyDataRecord } from "@/lib/store";
import { isRecord, parsedContent, textOf } from "../fields";
import type { StoredRecord, WorkData } from "../options";

// The work page's own row names: the legacy exact name or the prefix with "-".
const WORK_KINDS: readonly [keyof WorkData, string, string][] = [
  ["missedWork", "missed-work", "missed-work-"],
  ["employment", "employment-history", "employment-history-"],
  ["applications", "disability-applications", "disability-application-"],
];

function recordsIn(content: unknown): StoredRecord[] {
  const value = parsedContent(content);
  if (Array.isArray(value)) return value.filter(isRecord);
  return isRecord(value) ? [value] : [];
}

export function workDataOf(allUserRows: readonly DailyDataRecord[]): WorkData {
  const work: WorkData = { missedWork: [], employment: [], applications: [] };
  for (const row of allUserRows)
    for (const [field, exact, prefix] of WORK_KINDS)
      if (row.subcategory === exact || row.subcategory.startsWith(prefix)) work[field].push(...recordsIn(row.content));
  return work;
}

function isEmpty(record: StoredRecord): boolean {
  return Object.keys(record).length === 0;
}

// One record per medication taken at some time in the period: per
// subcategory the row of the latest date (a later row of the same date wins),
// then those started after the period or stopped before it dropped, then
// duplicates by name, dose, time and active flag, the first kept.
export function dedupedMedications(rows: readonly DailyDataRecord[], start: string, end: string): StoredRecord[] {
  const newest = new Map<string, DailyDataRecord>();
  for (const row of rows) {
    if (!row.subcategory.startsWith("medications-")) continue;
    const kept = newest.get(row.subcategory);
    if (!kept || row.date >= kept.date) newest.set(row.subcategory, row);
  }
  const seen = new Set<string>();
  const out: StoredRecord[] = [];
  for (const row of newest.values()) {
    const med = parsedContent(row.content);
    if (!isRecord(med) || isEmpty(med)) continue;
    if (!takenDuring({ dateStarted: textOf(med.dateStarted), dateStopped: textOf(med.dateStopped) }, start, end)) continue;
    const name = (textOf(med.brandName) || textOf(med.genericName)).toLowerCase();
    const key = [name, textOf(med.dose), textOf(med.time), String(med.active)].join("|");
    if (seen.has(key)) continue;
    seen.add(key);
    out.push(med);
  }
  return out;
}
