// Provider rows: one "user" row per provider under the undated day, content
// the record as JSON text. A deleted provider keeps its row with empty content.
import { deleteData, getAllCategoryData, saveData } from "@/lib/daily-data";
import { Category, type DailyDataRecord } from "@/lib/store";
import { UNDATED, readRecords, rowContent, storeRecordEdit, type RowsRead } from "../recordRows";
import { PROVIDER_PREFIX, providerSchema, providerSubcategory, type Provider, type ProviderFields } from "./provider";

/** Every "user" row: the provider, appointment and timeline pages read from these. */
export function readUserRows(): Promise<DailyDataRecord[]> {
  return getAllCategoryData(Category.USER);
}

/**
 * The records of the rows whose subcategory starts with `prefix` (see
 * readRecords: unreadable rows are logged under `failureLog` and counted).
 * One record per id: the undated row wins.
 */
export function recordsOf<T extends { id: string }>(
  rows: readonly DailyDataRecord[],
  prefix: string,
  parse: (value: unknown) => T,
  failureLog: string,
): RowsRead<T> {
  const read = readRecords(rows, (row) => row.subcategory.startsWith(prefix), (value, row) => ({ record: parse(value), undated: row.date === UNDATED }), failureLog);
  const byId = new Map<string, { record: T; undated: boolean }>();
  for (const found of read.records) {
    if (!byId.get(found.record.id)?.undated || found.undated) byId.set(found.record.id, found);
  }
  return { records: [...byId.values()].map((found) => found.record), unreadable: read.unreadable };
}

export const providersOf = (rows: readonly DailyDataRecord[], failureLog = "Failed to parse provider record:") =>
  recordsOf(rows, PROVIDER_PREFIX, (value) => providerSchema.parse(value), failureLog);

/** Every saved provider, whatever the date of its row. */
export async function loadProviders(): Promise<Provider[]> {
  return providersOf(await readUserRows()).records;
}

function storeProvider(provider: Provider): Promise<void> {
  return saveData(UNDATED, Category.USER, providerSubcategory(provider.id), JSON.stringify(provider));
}

const cleanFields = (fields: ProviderFields): ProviderFields => ({
  ...fields,
  name: fields.name.trim(),
  specialty: fields.specialty.trim(),
  organization: fields.organization.trim(),
  phone: fields.phone.trim(),
  address: fields.address.trim(),
  website: fields.website?.trim() ?? "",
  notes: fields.notes ?? "",
});

// Ids are the save time in milliseconds; two providers saved within one
// millisecond (a quick double add) would share a row, so a later id never
// repeats or goes below the one before.
let lastNewId = 0;
function newProviderId(now: Date): string {
  lastNewId = Math.max(now.getTime(), lastNewId + 1);
  return String(lastNewId);
}

/** Saves a new provider (without `existing`, the provider as the form loaded it) or the edited one; returns what was stored. */
export async function saveProvider(fields: ProviderFields, existing?: Provider, now = new Date()): Promise<Provider> {
  const stamp = now.toISOString();
  if (existing) return storeRecordEdit(providerSubcategory(existing.id), (value) => providerSchema.parse(value), existing, { ...existing, ...cleanFields(fields), updatedAt: stamp });
  const provider: Provider = { id: newProviderId(now), ...cleanFields(fields), createdAt: stamp, updatedAt: stamp };
  await storeProvider(providerSchema.parse(provider));
  return provider;
}

/** Empties the provider's row, so that the deletion reaches paired devices as a newer version of it. */
export function deleteProvider(id: string): Promise<void> {
  return saveData(UNDATED, Category.USER, providerSubcategory(id), "");
}

/**
 * Moves rows of the given kinds that older versions filed under a real date to
 * the undated day: the undated row is written first, and the dated one is
 * removed only once that succeeded.
 */
export async function moveToUndated(rows: readonly DailyDataRecord[], prefixes: readonly string[]): Promise<number> {
  let moved = 0;
  const undated = new Set(rows.filter((row) => row.date === UNDATED).map((row) => row.subcategory));
  for (const row of rows) {
    if (row.date === UNDATED || !prefixes.some((prefix) => row.subcategory.startsWith(prefix))) continue;
    try {
      // An undated row of the same record is newer than the dated copy: keep it.
      if (!undated.has(row.subcategory) && rowContent(row) !== undefined) {
        await saveData(UNDATED, row.category, row.subcategory, row.content);
        undated.add(row.subcategory);
      }
      await deleteData(row.date, row.category, row.subcategory);
      moved++;
    } catch (error) {
      console.warn("Provider record migration skipped:", row.subcategory, error);
    }
  }
  return moved;
}
