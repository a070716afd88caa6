// At-rest encryption as the lowest DBCore middleware: every row that goes into
// or comes out of the encrypted tables passes here, whichever Dexie operation
// the page used (add, put, update, modify, bulk, get, query, cursor).
//
// WebCrypto is asynchronous, and an IndexedDB transaction commits as soon as
// it has no pending request. While a row is being encrypted or decrypted the
// transaction is therefore kept busy with cheap reads, and the work resumes in
// the callback of one of them, where the transaction accepts new requests.
import Dexie, { type DBCore, type DBCoreCursor, type DBCoreTable, type DBCoreTransaction, type Middleware } from "dexie";
import { decryptValue, encryptValue, hasSessionKey, isEncryptedValue } from "@/lib/session/crypto";
import { recordSaveError } from "./saveError";

export const ENCRYPTED_FIELDS: Readonly<Record<string, readonly string[]>> = {
  daily_data: ["content"],
  pattern_snapshots: ["snapshot_json"],
};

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

const needsSealing = (row: Row, field: string) => row[field] !== undefined && !isEncryptedValue(row[field]);

async function encryptRow(row: unknown, fields: readonly string[], namespace: string): Promise<unknown> {
  if (!isRow(row)) return row;
  requireSessionKey();
  const copy: Row = { ...row };
  for (const field of fields) {
    if (!needsSealing(copy, field)) continue;
    try {
      copy[field] = await encryptValue(copy[field], namespace);
    } catch (error) {
      recordSaveError(`encryptValue/field:${field}`, error);
      throw error;
    }
  }
  return copy;
}

// Seals rows ahead of a write, outside any transaction, so that a large
// bulk write does not hold its transaction open while WebCrypto works; the
// layer then stores the sealed values as they are.
export function sealRows<T>(table: string, rows: readonly T[], namespace: string): Promise<T[]> {
  const fields = ENCRYPTED_FIELDS[table];
  if (!fields) return Promise.resolve([...rows]);
  return Promise.all(rows.map((row) => encryptRow(row, fields, namespace) as Promise<T>));
}

function needsDecryption(row: unknown, fields: readonly string[]): boolean {
  return isRow(row) && fields.some((field) => isEncryptedValue(row[field]));
}

async function decryptRow(row: unknown, fields: readonly string[]): Promise<unknown> {
  if (!needsDecryption(row, fields)) return row;
  const copy: Row = { ...(row as Row) };
  for (const field of fields) copy[field] = await decryptValue(copy[field]);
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

function decryptRows<T extends unknown[]>(
  table: DBCoreTable,
  trans: DBCoreTransaction,
  rows: T,
  fields: readonly string[],
): T | Promise<T> {
  if (!rows.some((row) => needsDecryption(row, fields))) return rows;
  return afterRead(table, trans, outsideZone(() => Promise.all(rows.map((row) => decryptRow(row, fields)))) as Promise<T>);
}

// A cursor whose `value` is the decrypted row. Each step decrypts before the
// consumer's callback runs; the underlying cursor moves only when told to.
function decryptingCursor(
  table: DBCoreTable,
  cursor: DBCoreCursor,
  fields: readonly string[],
  first: unknown,
): DBCoreCursor {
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
        if (current === raw || !needsDecryption(current, fields)) {
          if (current !== raw) value = current;
          raw = current;
          onNext();
          return;
        }
        inTransaction(table, cursor.trans, outsideZone(() => decryptRow(current, fields))).then(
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

function encryptingTable(table: DBCoreTable, fields: readonly string[], namespace: string | undefined): DBCoreTable {
  return {
    ...table,
    mutate: async (req) => {
      if (namespace === undefined) refuseUnencrypted();
      if (req.type !== "add" && req.type !== "put") return table.mutate(req);
      const rows = req.values.filter(isRow);
      // Rows sealed ahead of the write (sealRows) go down as they are.
      if (!rows.some((row) => fields.some((field) => needsSealing(row, field)))) {
        if (rows.length > 0) requireSessionKey();
        return table.mutate(req);
      }
      // All rows are encrypted first: if one fails, nothing of the request is written.
      const values = await inTransaction(
        table,
        req.trans,
        outsideZone(() => Promise.all(req.values.map((row) => encryptRow(row, fields, namespace)))),
      );
      return table.mutate({ ...req, values });
    },
    get: async (req) => {
      const row = await table.get(req);
      return needsDecryption(row, fields) ? afterRead(table, req.trans, outsideZone(() => decryptRow(row, fields))) : row;
    },
    getMany: async (req) => decryptRows(table, req.trans, await table.getMany(req), fields),
    query: async (req) => {
      const response = await table.query(req);
      if (!req.values) return response;
      return { ...response, result: await decryptRows(table, req.trans, response.result, fields) };
    },
    openCursor: async (req) => {
      const cursor = await table.openCursor(req);
      if (!cursor || !req.values) return cursor;
      const first = needsDecryption(cursor.value, fields)
        ? await inTransaction(table, req.trans, outsideZone(() => decryptRow(cursor.value, fields)))
        : cursor.value;
      return decryptingCursor(table, cursor, fields, first);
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
        const fields = ENCRYPTED_FIELDS[name];
        return fields ? encryptingTable(table, fields, namespace) : table;
      },
    }),
  };
}
