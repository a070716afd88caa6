// Family history entries: kept only by the medical summary handout, one
// "user" row per entry ("family-history-" + id), dated the day it was added.
import { z } from "zod";
import { deleteData, saveData } from "@/lib/daily-data";
import { Category, formatLocalDate, type DailyDataRecord } from "@/lib/store";
import { readRecords, type RowsRead } from "../recordRows";

export const FAMILY_HISTORY_PREFIX = "family-history-";
const TAGS = ["family-history"];

const optionalText = z.string().optional().catch(undefined);

export const familyHistorySchema = z.looseObject({
  id: z.string().min(1),
  relation: z.string().catch(""),
  condition: z.string().catch(""),
  ageOfOnset: optionalText,
  note: optionalText,
  createdAt: z.string().catch(""),
  updatedAt: z.string().catch(""),
  storageDate: optionalText,
});

export type FamilyHistoryEntry = z.infer<typeof familyHistorySchema>;
export type FamilyHistoryInput = { relation: string; condition: string; ageOfOnset: string; note: string };

export const byRelation = (entries: readonly FamilyHistoryEntry[]) => [...entries].sort((a, b) => a.relation.localeCompare(b.relation));

/** The entries of the rows, each dated by its row, sorted by relation, and the count of rows that could not be read. */
export function familyHistoryOf(rows: readonly DailyDataRecord[]): RowsRead<FamilyHistoryEntry> {
  const read = readRecords(
    rows,
    (row) => row.subcategory.startsWith("family-history"),
    (value, row) => ({ ...familyHistorySchema.parse(value), storageDate: row.date }),
    "Skipped an unreadable family-history entry:",
  );
  return { ...read, records: byRelation(read.records) };
}

/** A new entry from the form, or undefined while relation or condition is blank. */
export function newFamilyHistoryEntry(input: FamilyHistoryInput, now = new Date()): FamilyHistoryEntry | undefined {
  const [relation, condition, ageOfOnset, note] = [input.relation, input.condition, input.ageOfOnset, input.note].map((text) => text.trim());
  if (!relation || !condition) return undefined;
  const at = now.toISOString();
  return {
    id: `fh-${now.getTime()}-${Math.random().toString(36).slice(2, 8)}`,
    relation,
    condition,
    ...(ageOfOnset ? { ageOfOnset } : {}),
    ...(note ? { note } : {}),
    createdAt: at,
    updatedAt: at,
    storageDate: formatLocalDate(now),
  };
}

export function saveFamilyHistoryEntry(entry: FamilyHistoryEntry): Promise<void> {
  return saveData(entry.storageDate ?? formatLocalDate(), Category.USER, FAMILY_HISTORY_PREFIX + entry.id, entry, TAGS);
}

export function deleteFamilyHistoryEntry(entry: FamilyHistoryEntry): Promise<void> {
  return deleteData(entry.storageDate ?? formatLocalDate(), Category.USER, FAMILY_HISTORY_PREFIX + entry.id);
}
