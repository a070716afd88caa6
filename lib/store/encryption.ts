// At-rest encryption as the lowest DBCore middleware: every row that goes into
// or comes out of the encrypted tables passes here, whichever Dexie operation
// the page used (add, put, update, modify, bulk, get, query, cursor).
//
// Contents are sealed with a fresh IV each time. Tags are sealed one by one
// and deterministically (lib/session/tagSeal.ts), so their indexes still work:
// a look-up of an exact tag is turned into a look-up of its sealed text.
// Stored files (pictures) are sealed as bytes (sealedBlob.ts).
//
// WebCrypto is asynchronous, and an IndexedDB transaction commits as soon as
// it has no pending request. While a row is being encrypted or decrypted the
// transaction is therefore kept busy with cheap reads, and the work resumes in
// the callback of one of them, where the transaction accepts new requests.
import Dexie, {
  type DBCore,
  type DBCoreCursor,
  type DBCoreQuery,
  type DBCoreTable,
  type DBCoreTransaction,
  type Middleware,
} from "dexie";
import { decryptValue, encryptValue, hasSessionKey, isEncryptedValue, openTag, sealTag } from "@/lib/session/crypto";
import { isSealedTag } from "@/lib/session/tagSeal";
import { recordSaveError } from "./saveError";
import { isPlainBlob, isSealedBlob, openBlob, sealBlob, type SealedBlob } from "./sealedBlob";
import { FRESH } from "./crdt/rowDoc";

// What each table seals: whole fields (a member of a field written
// "field.member"), one field of tags (a list, or a single name) that keeps
// its index, and one field holding a file, read back with the type named in
// its `type` field. Tables with sealed fields hold health data and take no
// write in the unnamespaced database.
type Sealed = { fields: readonly string[]; tags?: string; file?: { field: string; type: string } };

export const SEALED: Readonly<Record<string, Sealed>> = {
  // A row's document holds what its content holds (crdt/); the mark of a row that stands for its own content holds nothing.
  daily_data: { fields: ["content", "metadata.crdt"], tags: "tags" },
  pattern_snapshots: { fields: ["snapshot_json"] },
  user_tags: { fields: [], tags: "tag_name" },
  image_blobs: { fields: ["filename"], file: { field: "blob_data", type: "mime_type" } },
};

// DBCoreRangeType is a const enum, which isolated modules cannot import.
const RANGE_EQUAL = 1;
const RANGE_ANY = 3;

export const TAG_LOOKUP_ONLY_EXACT = "store: tags are sealed at rest, so they can be looked up by their exact text only.";

export const NO_KEY_WRITE =
  "session-crypto: refusing to write to an encrypted profile with no key (is the profile unlocked?). Nothing was written.";
export const NO_PROFILE_WRITE =
  'store: refusing to write health data with no profile open (the database "QuorvaneCenterDB" is not encrypted). Nothing was written.';

// No row has this key; reading it only keeps the transaction alive.
const KEEP_ALIVE_KEY = -1;

type Row = Record<string, unknown>;

// Crypto work runs outside Dexie's transaction zone: thousands of awaits
// inside it would each pay for Dexie's zone bookkeeping.
function outsideZone<T>(work: () => Promise<T>): Promise<T> {
  return Dexie.ignoreTransaction(work);
}

function isRow(value: unknown): value is Row {
  return typeof value === "object" && value !== null;
}

// Settles with `work`, from inside a request callback of `trans`.
function inTransaction<T>(table: DBCoreTable, trans: DBCoreTransaction, work: Promise<T>): Promise<T> {
  return new Promise<T>((resolve, reject) => {
    let settled: (() => void) | undefined;
    work.then(
      (value) => (settled = () => resolve(value)),
      (error) => (settled = () => reject(error)),
    );
    const spin = (): void => {
      table.get({ trans, key: KEEP_ALIVE_KEY }).then(
        () => (settled ? settled() : spin()),
        // The transaction is over; later requests will report that themselves.
        () => work.then(resolve, reject),
      );
    };
    spin();
  });
}

function requireSessionKey(): void {
  if (hasSessionKey()) return;
  const error = new Error(NO_KEY_WRITE);
  recordSaveError("encryptRow/no-key", error);
  throw error;
}

// A field's value, or a member's ("field.member").
function valueAt(row: Row, field: string): unknown {
  const [name, member] = field.split(".");
  const value = row[name];
  return member === undefined ? value : isRow(value) ? value[member] : undefined;
}

// The row (a copy already) with the field's value set; a member is set on a copy of its field.
function setValueAt(row: Row, field: string, value: unknown): void {
  const [name, member] = field.split(".");
  if (member === undefined) row[name] = value;
  else row[name] = { ...(row[name] as Row), [member]: value };
}

const needsSealing = (row: Row, field: string) => {
  const value = valueAt(row, field);
  return value !== undefined && value !== FRESH && !isEncryptedValue(value);
};
const isPlainTag = (value: unknown): value is string => typeof value === "string" && !isSealedTag(value);
const tagsOf = (value: unknown): readonly unknown[] => (Array.isArray(value) ? value : [value]);

// A list of tags, or one tag, with each tag that `pick` chooses replaced by `change` of it.
async function mapTags(value: unknown, pick: (tag: unknown) => tag is string, change: (tag: string) => Promise<unknown>) {
  if (Array.isArray(value)) return Promise.all(value.map((tag) => (pick(tag) ? change(tag) : tag)));
  return pick(value) ? change(value) : value;
}

function rowNeedsSealing(row: Row, sealed: Sealed): boolean {
  return (
    sealed.fields.some((field) => needsSealing(row, field)) ||
    (sealed.tags !== undefined && tagsOf(row[sealed.tags]).some(isPlainTag)) ||
    (sealed.file !== undefined && isPlainBlob(row[sealed.file.field]))
  );
}

async function encryptRow(row: unknown, sealed: Sealed, namespace: string): Promise<unknown> {
  if (!isRow(row)) return row;
  requireSessionKey();
  const copy: Row = { ...row };
  for (const field of sealed.fields) {
    if (!needsSealing(copy, field)) continue;
    try {
      setValueAt(copy, field, await encryptValue(valueAt(copy, field), namespace));
    } catch (error) {
      recordSaveError(`encryptValue/field:${field}`, error);
      throw error;
    }
  }
  if (sealed.tags !== undefined) {
    try {
      copy[sealed.tags] = await mapTags(copy[sealed.tags], isPlainTag, (tag) => sealTag(tag, namespace));
    } catch (error) {
      recordSaveError(`sealTag/field:${sealed.tags}`, error);
      throw error;
    }
  }
  const file = sealed.file?.field;
  if (file !== undefined && isPlainBlob(copy[file])) {
    try {
      copy[file] = await sealBlob(copy[file], namespace);
    } catch (error) {
      recordSaveError(`sealBlob/field:${file}`, error);
      throw error;
    }
  }
  return copy;
}

// Seals rows ahead of a write, outside any transaction, so that a large
// bulk write does not hold its transaction open while WebCrypto works; the
// layer then stores the sealed values as they are.
export function sealRows<T>(table: string, rows: readonly T[], namespace: string): Promise<T[]> {
  const sealed = SEALED[table];
  if (!sealed) return Promise.resolve([...rows]);
  return Promise.all(rows.map((row) => encryptRow(row, sealed, namespace) as Promise<T>));
}

function needsDecryption(row: unknown, sealed: Sealed): boolean {
  if (!isRow(row)) return false;
  return (
    sealed.fields.some((field) => isEncryptedValue(valueAt(row, field))) ||
    (sealed.tags !== undefined && tagsOf(row[sealed.tags]).some(isSealedTag)) ||
    (sealed.file !== undefined && isSealedBlob(row[sealed.file.field]))
  );
}

async function decryptRow(row: unknown, sealed: Sealed): Promise<unknown> {
  if (!needsDecryption(row, sealed)) return row;
  const copy: Row = { ...(row as Row) };
  for (const field of sealed.fields) {
    const value = valueAt(copy, field);
    if (isEncryptedValue(value)) setValueAt(copy, field, await decryptValue(value));
  }
  if (sealed.tags !== undefined) copy[sealed.tags] = await mapTags(copy[sealed.tags], isSealedTag, (tag) => openTag(tag) as Promise<string>);
  const file = sealed.file;
  if (file !== undefined && isSealedBlob(copy[file.field])) copy[file.field] = await openBlob(copy[file.field] as SealedBlob, copy[file.type]);
  return copy;
}

// A read-only transaction that Dexie opened for this one read issues no
// further request, so its rows may be decrypted after it has finished.
function mayFinishEarly(trans: DBCoreTransaction): boolean {
  const idb = trans as DBCoreTransaction & { mode?: IDBTransactionMode; _explicit?: boolean };
  return idb.mode === "readonly" && idb._explicit !== true;
}

function afterRead<T>(table: DBCoreTable, trans: DBCoreTransaction, work: Promise<T>): Promise<T> {
  return mayFinishEarly(trans) ? work : inTransaction(table, trans, work);
}

function decryptRows<T extends unknown[]>(table: DBCoreTable, trans: DBCoreTransaction, rows: T, sealed: Sealed): T | Promise<T> {
  if (!rows.some((row) => needsDecryption(row, sealed))) return rows;
  return afterRead(table, trans, outsideZone(() => Promise.all(rows.map((row) => decryptRow(row, sealed)))) as Promise<T>);
}

// A cursor whose `value` is the decrypted row. Each step decrypts before the
// consumer's callback runs; the underlying cursor moves only when told to.
function decryptingCursor(table: DBCoreTable, cursor: DBCoreCursor, sealed: Sealed, first: unknown): DBCoreCursor {
  let raw: unknown = cursor.value;
  let value: unknown = first;
  const wrapped: DBCoreCursor = {
    get trans() {
      return cursor.trans;
    },
    get key() {
      return cursor.key;
    },
    get primaryKey() {
      return cursor.primaryKey;
    },
    get value() {
      return value;
    },
    get done() {
      return cursor.done;
    },
    continue: (key) => cursor.continue(key),
    continuePrimaryKey: (key, primaryKey) => cursor.continuePrimaryKey(key, primaryKey),
    advance: (count) => cursor.advance(count),
    stop: (result) => cursor.stop(result),
    fail: (error) => cursor.fail(error),
    start: (onNext) =>
      cursor.start(() => {
        const current = cursor.value;
        if (current === raw || !needsDecryption(current, sealed)) {
          if (current !== raw) value = current;
          raw = current;
          onNext();
          return;
        }
        inTransaction(table, cursor.trans, outsideZone(() => decryptRow(current, sealed))).then(
          (row) => {
            raw = current;
            value = row;
            try {
              onNext();
            } catch (error) {
              cursor.fail(error as Error);
            }
          },
          (error) => cursor.fail(error),
        );
      }),
    next: () => {
      let moveOnce = true;
      return wrapped
        .start(() => {
          if (moveOnce) {
            moveOnce = false;
            wrapped.continue();
          } else {
            wrapped.stop();
          }
        })
        .then(() => wrapped);
    },
  };
  return wrapped;
}

// Health data is never written in clear: the unnamespaced database takes no
// write of the encrypted tables (rows an older version left there stay).
function refuseUnencrypted(): never {
  const error = new Error(NO_PROFILE_WRITE);
  recordSaveError("encryptRow/no-profile", error);
  throw error;
}

// A look-up on the tag index asks for the sealed text of the tag. A whole-index
// read passes; ranges and prefixes mean nothing over sealed texts.
async function sealedTagQuery(query: DBCoreQuery, namespace: string): Promise<DBCoreQuery> {
  const { range } = query;
  if (range.type === RANGE_ANY) return query;
  if (range.type !== RANGE_EQUAL) throw new Error(TAG_LOOKUP_ONLY_EXACT);
  const key = range.lower;
  if (!isPlainTag(key)) return query;
  const sealedKey = await sealTag(key, namespace);
  return { ...query, range: { ...range, lower: sealedKey, upper: sealedKey } };
}

function encryptingTable(table: DBCoreTable, sealed: Sealed, namespace: string | undefined): DBCoreTable {
  const holdsHealthData = sealed.fields.length > 0;
  // The unnamespaced database holds no profile: its tags stay as they are.
  if (namespace === undefined && !holdsHealthData) return table;
  // Requests off the tag index go down at once, as they came: an await of
  // nothing before them would run them outside the request callback.
  const viaTagIndex = <R extends { trans: DBCoreTransaction; query: DBCoreQuery }, T>(req: R, run: (req: R) => Promise<T>): Promise<T> => {
    if (namespace === undefined || sealed.tags === undefined || req.query.index.name !== sealed.tags) return run(req);
    const query = inTransaction(table, req.trans, outsideZone(() => sealedTagQuery(req.query, namespace)));
    return query.then((sealedQuery) => run({ ...req, query: sealedQuery }));
  };
  return {
    ...table,
    mutate: async (req) => {
      if (namespace === undefined) refuseUnencrypted();
      if (req.type !== "add" && req.type !== "put") return table.mutate(req);
      const rows = req.values.filter(isRow);
      // Rows sealed ahead of the write (sealRows) go down as they are.
      if (!rows.some((row) => rowNeedsSealing(row, sealed))) {
        if (rows.length > 0) requireSessionKey();
        return table.mutate(req);
      }
      // All rows are encrypted first: if one fails, nothing of the request is written.
      const values = await inTransaction(
        table,
        req.trans,
        outsideZone(() => Promise.all(req.values.map((row) => encryptRow(row, sealed, namespace)))),
      );
      return table.mutate({ ...req, values });
    },
    get: async (req) => {
      const row = await table.get(req);
      return needsDecryption(row, sealed) ? afterRead(table, req.trans, outsideZone(() => decryptRow(row, sealed))) : row;
    },
    getMany: async (req) => decryptRows(table, req.trans, await table.getMany(req), sealed),
    count: (req) => viaTagIndex(req, (r) => table.count(r)),
    query: async (req) => {
      const response = await viaTagIndex(req, (r) => table.query(r));
      if (!req.values) return response;
      return { ...response, result: await decryptRows(table, req.trans, response.result, sealed) };
    },
    openCursor: async (req) => {
      const cursor = await viaTagIndex(req, (r) => table.openCursor(r));
      if (!cursor || !req.values) return cursor;
      const first = needsDecryption(cursor.value, sealed)
        ? await inTransaction(table, req.trans, outsideZone(() => decryptRow(cursor.value, sealed)))
        : cursor.value;
      return decryptingCursor(table, cursor, sealed, first);
    },
  };
}

// `namespace` is the database's profile; undefined for the unnamespaced one.
export function encryptionMiddleware(namespace: string | undefined): Middleware<DBCore> {
  return {
    stack: "dbcore",
    name: "quorv-at-rest-encryption",
    // Below Dexie's own middlewares, next to IndexedDB.
    level: -10,
    create: (down) => ({
      ...down,
      table: (name) => {
        const table = down.table(name);
        const sealed = SEALED[name];
        return sealed ? encryptingTable(table, sealed, namespace) : table;
      },
    }),
  };
}
