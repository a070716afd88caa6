// Profiles written before tags were sealed hold them in clear. At unlock the
// rows that still do are written again in place, a batch per transaction,
// through the encryption layer, which seals their tags; nothing else of them
// changes (contents stay as sealed, metadata as it was). A run cut short
// leaves every row whole, sealed or not, and the next unlock goes on.
//
// Each batch is read again inside its own write transaction: a row changed
// since the scan (an edit, or another page of the profile sealing it first)
// is taken as it now is, and one already sealed is left alone, so pages that
// unlock at once neither undo each other's edits nor seal the same rows twice.
import type { Transaction } from "dexie";
import { isSealedTag, SEALED_TAG_PREFIX } from "@/lib/session/tagSeal";
import type { ProfileDatabase } from "./database";
import { SEALED } from "./encryption";

const BATCH = 200;
const TABLES = ["daily_data", "user_tags"] as const;
type TagTable = (typeof TABLES)[number];

export type SealedTagCounts = Record<TagTable, number>;

type StoredRow = Record<string, unknown>;

const isPlainTag = (value: unknown) => typeof value === "string" && !isSealedTag(value);
const holdsPlainTag = (row: StoredRow | undefined, field: string) =>
  row !== undefined && (Array.isArray(row[field]) ? row[field] : [row[field]]).some(isPlainTag);

// Settles with the request, or fails with its transaction when that aborts
// first, so that no step waits on a request its transaction gave up.
function request<T>(make: () => IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    const req = make();
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error);
    req.transaction?.addEventListener("abort", () => reject(req.transaction?.error ?? new DOMException("Transaction aborted", "AbortError")));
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

// The keys of the rows that hold a tag in clear, read past the layer.
async function keysInClear(idb: IDBDatabase, table: TagTable, field: string): Promise<IDBValidKey[]> {
  const store = () => idb.transaction(table, "readonly").objectStore(table);
  const [keys, rows] = await Promise.all([request(() => store().getAllKeys()), request(() => store().getAll())]);
  return keys.filter((_, at) => holdsPlainTag(rows[at] as StoredRow, field));
}

// Rows as stored, past the layer, read in the batch's write transaction:
// contents stay sealed on the way back.
function storedRows(tx: Transaction, table: TagTable, keys: IDBValidKey[]): Promise<(StoredRow | undefined)[]> {
  const store = tx.idbtrans.objectStore(table);
  return Promise.all(keys.map((key) => request(() => store.get(key))));
}

async function sealBatch(profile: ProfileDatabase, table: TagTable, field: string, keys: IDBValidKey[]): Promise<number> {
  return profile.transaction("rw", table, async (tx) => {
    const plain = (await storedRows(tx, table, keys)).filter((row): row is StoredRow => holdsPlainTag(row, field));
    if (plain.length > 0) await tx.table(table).bulkPut(plain);
    return plain.length;
  });
}

async function sealTable(profile: ProfileDatabase, idb: IDBDatabase, table: TagTable): Promise<number> {
  const field = SEALED[table].tags!;
  if (!(await holdsPlainTags(idb, table, field))) return 0;
  const keys = await keysInClear(idb, table, field);
  let sealed = 0;
  for (let at = 0; at < keys.length; at += BATCH) sealed += await sealBatch(profile, table, field, keys.slice(at, at + BATCH));
  return sealed;
}

export async function sealPlainTags(profile: ProfileDatabase): Promise<SealedTagCounts> {
  if (!profile.isOpen()) await profile.open();
  const idb = profile.backendDB();
  const counts = { daily_data: 0, user_tags: 0 };
  for (const table of TABLES) counts[table] = await sealTable(profile, idb, table);
  return counts;
}
