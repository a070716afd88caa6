// Tombstones: the logical key and deletion time of every day row deleted for
// good, kept per profile so that a paired device's older copy of the row is
// not merged back in.
import type { DBCore, DBCoreTable, Middleware } from "dexie";
import { currentNamespace } from "@/lib/session/crypto";

export type Tombstone = { date: string; category: string; subcategory: string; deleted_at: string };

const KEY_PREFIX = "quorv-tombstones-";
// Old tombstones are dropped so the list stays small; a peer away longer than
// this may bring a deleted row back.
const KEEP_MS = 365 * 86_400_000;

export function rowKey(row: { date: string; category: string; subcategory: string }): string {
  return JSON.stringify([row.date, row.category, row.subcategory]);
}

export function readTombstones(namespace: string | undefined = currentNamespace()): Tombstone[] {
  if (!namespace) return [];
  try {
    const parsed = JSON.parse(localStorage.getItem(KEY_PREFIX + namespace) ?? "[]");
    return Array.isArray(parsed) ? parsed.filter(isTombstone) : [];
  } catch {
    return [];
  }
}

export function isTombstone(value: unknown): value is Tombstone {
  const t = value as Tombstone | null;
  return (
    typeof t?.date === "string" &&
    typeof t.category === "string" &&
    typeof t.subcategory === "string" &&
    typeof t.deleted_at === "string" &&
    !Number.isNaN(Date.parse(t.deleted_at))
  );
}

// Adds tombstones, keeping the latest deletion per key.
export function addTombstones(added: readonly Tombstone[], namespace: string | undefined = currentNamespace()): void {
  if (!namespace || added.length === 0) return;
  const byKey = new Map(readTombstones(namespace).map((t) => [rowKey(t), t]));
  for (const t of added) {
    const known = byKey.get(rowKey(t));
    if (!known || Date.parse(t.deleted_at) > Date.parse(known.deleted_at)) byKey.set(rowKey(t), t);
  }
  const cutoff = Date.now() - KEEP_MS;
  const kept = [...byKey.values()].filter((t) => Date.parse(t.deleted_at) >= cutoff);
  try {
    localStorage.setItem(KEY_PREFIX + namespace, JSON.stringify(kept));
  } catch (error) {
    console.warn("Could not keep deletion records:", error);
  }
}

type KeyedRow = { date?: unknown; category?: unknown; subcategory?: unknown };

// Records a tombstone for every day row deleted by primary key (single and
// bulk deletes, and deletes through a query). Clearing the whole table is a
// reset of this device and leaves none.
function tombstoningTable(table: DBCoreTable, namespace: string): DBCoreTable {
  return {
    ...table,
    mutate: async (req) => {
      if (req.type !== "delete") return table.mutate(req);
      const rows = (await table.getMany({ trans: req.trans, keys: req.keys })) as (KeyedRow | undefined)[];
      const result = await table.mutate(req);
      const deletedAt = new Date().toISOString();
      const tombstones = rows.flatMap((row) =>
        row && typeof row.date === "string" && typeof row.category === "string" && typeof row.subcategory === "string"
          ? [{ date: row.date, category: row.category, subcategory: row.subcategory, deleted_at: deletedAt }]
          : [],
      );
      addTombstones(tombstones, namespace);
      return result;
    },
  };
}

export function tombstoneMiddleware(namespace: string | undefined): Middleware<DBCore> {
  return {
    stack: "dbcore",
    name: "quorv-tombstones",
    // Under the encryption layer: the logical key is stored in the clear, so
    // reading the deleted rows needs neither the key nor any decryption.
    level: -20,
    create: (down) => ({
      ...down,
      table: (name) =>
        name === "daily_data" && namespace ? tombstoningTable(down.table(name), namespace) : down.table(name),
    }),
  };
}
