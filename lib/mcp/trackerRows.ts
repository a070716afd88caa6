// The trackers behind stored rows, for the AI-access tools. A tracker that
// keeps one row per entry (each drink, each night) has a subcategory per row,
// all beginning with its prefix and "-": it is listed once, under that prefix,
// and a tracker's route name (or that prefix) reads every row it keeps.
import { TRACKERS, type TrackerRecord } from "@/lib/trackers/registry";

type Row = { category: string; subcategory: string };
type Family = { category: string; prefix: string };

function entryRowFamilies(record: TrackerRecord): Family[] {
  const storage = record.storage;
  if (storage.model === "softDeleteRow") return [{ category: storage.category, prefix: storage.prefix }];
  if (storage.model === "entryRow") return storage.kinds.map(({ prefix }) => ({ category: storage.category, prefix }));
  return [];
}

const inFamily = (row: Row, family: Family) => row.category === family.category && row.subcategory.startsWith(`${family.prefix}-`);

/** Whether the row is one the tracker keeps its entries in (not its goal or plan rows). */
function keepsEntriesIn(record: TrackerRecord, row: Row): boolean {
  const storage = record.storage;
  switch (storage.model) {
    case "dayList":
      return row.category === storage.category && (row.subcategory === storage.subcategory || !!storage.alsoReads?.includes(row.subcategory));
    case "softDeleteRow":
    case "entryRow":
      return entryRowFamilies(record).some((family) => inFamily(row, family));
    case "dayRecord":
    case "ownRows":
      return row.category === storage.category && storage.subcategories.includes(row.subcategory);
  }
}

const RECORDS = Object.values(TRACKERS);
const FAMILIES = RECORDS.flatMap(entryRowFamilies);

/** The subcategory a row is listed under: its tracker's prefix when that tracker keeps a row per entry, else its own. */
export function listedSubcategory(row: Row): string {
  return FAMILIES.find((family) => inFamily(row, family))?.prefix ?? row.subcategory;
}

/** The trackers a name stands for: by route name, or by the prefix of their per-entry rows. */
const trackersNamed = (name: string) => RECORDS.filter((record) => record.id === name || entryRowFamilies(record).some((family) => family.prefix === name));

/** A reader of the rows a name asks for: the rows of that subcategory, and every row of the tracker it names. */
export function rowsNamed(name: string): (row: Row) => boolean {
  const named = trackersNamed(name);
  return (row) => row.subcategory === name || named.some((record) => keepsEntriesIn(record, row));
}
