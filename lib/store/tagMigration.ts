// Profiles written before tags were sealed hold them in clear. At unlock the
// rows that still do are written again in place, a batch per transaction,
// through the encryption layer, which seals their tags; nothing else of them
// changes (contents stay as sealed, metadata as it was). A run cut short
// leaves every row whole, sealed or not, and the next unlock goes on.
import { isSealedTag, SEALED_TAG_PREFIX } from "@/lib/session/tagSeal";
import type { ProfileDatabase } from "./database";
import { SEALED } from "./encryption";

const BATCH = 200;
const TABLES = ["daily_data", "user_tags"] as const;
type TagTable = (typeof TABLES)[number];

export type SealedTagCounts = Record<TagTable, number>;

const isPlainTag = (value: unknown) => typeof value === "string" && !isSealedTag(value);

function request<T>(make: () => IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    const req = make();
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error);
  });
}

// Whether any key of the table's tag index is still in clear: two counts of
// the index, all of it and the sealed texts alone, without reading a row.
async function holdsPlainTags(idb: IDBDatabase, table: TagTable, index: string): Promise<boolean> {
  const tags = () => idb.transaction(table, "readonly").objectStore(table).index(index);
  const sealed = IDBKeyRange.bound(SEALED_TAG_PREFIX, SEALED_TAG_PREFIX + "\uffff");
  const [all, sealedOnly] = await Promise.all([request(() => tags().count()), request(() => tags().count(sealed))]);
  return all > sealedOnly;
}

async function sealTable(profile: ProfileDatabase, idb: IDBDatabase, table: TagTable): Promise<number> {
  const field = SEALED[table].tags!;
  if (!(await holdsPlainTags(idb, table, field))) return 0;
  // Rows as stored, past the layer: contents stay sealed on the way back.
  const stored = await request(() => idb.transaction(table, "readonly").objectStore(table).getAll());
  const plain = (stored as Record<string, unknown>[]).filter((row) => (Array.isArray(row[field]) ? row[field] : [row[field]]).some(isPlainTag));
  for (let at = 0; at < plain.length; at += BATCH) await profile.table(table).bulkPut(plain.slice(at, at + BATCH));
  return plain.length;
}

export async function sealPlainTags(profile: ProfileDatabase): Promise<SealedTagCounts> {
  if (!profile.isOpen()) await profile.open();
  const idb = profile.backendDB();
  const counts = { daily_data: 0, user_tags: 0 };
  for (const table of TABLES) counts[table] = await sealTable(profile, idb, table);
  return counts;
}
