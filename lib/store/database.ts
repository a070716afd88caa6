// The profile databases: one IndexedDB database per profile, named after its
// namespace, reached by every page through the `db` proxy so that a login,
// logout or profile switch never leaves a page holding a stale handle.
import Dexie, { type Table } from "dexie";
import { currentNamespace } from "@/lib/session/crypto";
import { encryptionMiddleware } from "./encryption";
import { clearTombstones, tombstoneMiddleware } from "@/lib/backup/tombstones";
import type { DailyDataRecord, ImageBlob, PatternSnapshot, UserTag } from "./types";

export const DB_PREFIX = "Quorvane_";
export const UNNAMESPACED_DB = "QuorvaneCenterDB";

export const SCHEMA_V1 = {
  daily_data: "++id, date, [date+category], [date+category+subcategory], category, subcategory, *tags, metadata.created_at",
  user_tags: "++id, tag_name, *category_restrictions, is_hidden, created_at",
  image_blobs: "++id, blob_key, mime_type, size, created_at, *linked_records",
};
export const SCHEMA_V2 = { ...SCHEMA_V1, pattern_snapshots: "++id, run_at, window_days, is_auto" };

export const NOTHING_TO_DELETE = "No profile is currently logged in — nothing to delete.";

export function databaseNameFor(namespace: string | undefined): string {
  return namespace ? DB_PREFIX + namespace : UNNAMESPACED_DB;
}

export class ProfileDatabase extends Dexie {
  daily_data!: Table<DailyDataRecord, number>;
  user_tags!: Table<UserTag, number>;
  image_blobs!: Table<ImageBlob, number>;
  pattern_snapshots!: Table<PatternSnapshot, number>;
  readonly namespace: string | undefined;

  constructor(namespace?: string) {
    super(databaseNameFor(namespace));
    this.namespace = namespace;
    this.use(encryptionMiddleware(namespace));
    this.use(tombstoneMiddleware(namespace));
    this.version(1).stores(SCHEMA_V1);
    this.version(2).stores(SCHEMA_V2);
  }
}

let handle: ProfileDatabase | undefined;

export function getProfileDb(namespace: string | undefined = currentNamespace()): ProfileDatabase {
  const name = databaseNameFor(namespace);
  // A handle Dexie closed itself (versionchange, deletion) opens again on use;
  // one that a caller closed is replaced.
  if (handle && handle.name === name && (handle.isOpen() || !handle.hasBeenClosed())) return handle;
  if (handle?.isOpen()) handle.close();
  handle = new ProfileDatabase(namespace);
  return handle;
}

export const db: ProfileDatabase = new Proxy({} as ProfileDatabase, {
  get(_target, property) {
    const current = getProfileDb();
    const value = Reflect.get(current, property, current);
    return typeof value === "function" ? value.bind(current) : value;
  },
});

export function closeProfileDb(): void {
  handle?.close();
  handle = undefined;
}

// Asks IndexedDB to delete a database. A blocked deletion still happens once
// the other connections close, so it counts as done.
export function requestDatabaseDeletion(name: string): Promise<"deleted" | "blocked" | "failed"> {
  return new Promise((resolve) => {
    const request = Dexie.dependencies.indexedDB.deleteDatabase(name);
    request.onsuccess = () => resolve("deleted");
    request.onblocked = () => resolve("blocked");
    request.onerror = () => resolve("failed");
  });
}

export async function deleteCurrentProfileDb(): Promise<string> {
  const namespace = currentNamespace();
  if (!namespace) throw new Error(NOTHING_TO_DELETE);
  closeProfileDb();
  const name = databaseNameFor(namespace);
  if ((await requestDatabaseDeletion(name)) === "failed") throw new Error("Failed to delete " + name);
  // Its deletion records went with it: a later profile under this PIN starts clean.
  clearTombstones(namespace);
  return name;
}
