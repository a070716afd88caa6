// The daily_data part of a merge. The rows of the profile are compared as
// stored (keys and times are in clear, so nothing is decrypted), every
// decision is made in memory, and the writes go in batches, each batch one
// transaction through the encryption layer.
import { nowIso, type DailyDataRecord } from "@/lib/store";
import { deleteRowsById, putRowsAsGiven } from "@/lib/store/rows";
import { readStoredRows } from "@/lib/store/storedRows";
import { sealRows } from "@/lib/store/encryption";
import { whileOpen, type OpenProfile } from "@/lib/store/openProfile";
import { isEncryptedValue } from "@/lib/session/crypto";
import { joinDefinitionRows } from "./customTrackerRows";
import { isDeviceLocalRow } from "./deviceLocal";
import { addTombstones, dropTombstones, readTombstones, rowKey, type Tombstone } from "./tombstones";

// "sync": tombstones on both sides hold older copies out. "restore": the
// user's backup comes back even where this device deleted a row before.
export type MergeMode = "sync" | "restore";

export type IncomingRow = Omit<DailyDataRecord, "id" | "metadata" | "tags" | "content"> & {
  id?: number;
  content?: unknown;
  tags?: string[];
  metadata?: Partial<DailyDataRecord["metadata"]>;
};

export type RowCounts = {
  added: number;
  updated: number;
  skipped: number;
  skipped_encrypted: number;
  skipped_deleted: number;
};

const BATCH = 500;

// A missing or unreadable time counts as time 0.
export function timeOf(text: unknown): number {
  const t = typeof text === "string" ? Date.parse(text) : NaN;
  return Number.isNaN(t) ? 0 : t;
}

// The row a key has after the merge so far: a stored row (with its id) or
// one this merge is about to add.
type Current = { time: number; stored?: DailyDataRecord; added?: number };

type Plan = {
  adds: DailyDataRecord[];
  puts: Map<number, DailyDataRecord>;
  deletes: Set<number>;
  // Deletion times to keep for the rows that incoming deletions remove.
  deletions: Tombstone[];
  restoredKeys: Set<string>;
};

function latestByKey(tombstones: readonly Tombstone[]): Map<string, number> {
  const latest = new Map<string, number>();
  for (const t of tombstones) latest.set(rowKey(t), Math.max(latest.get(rowKey(t)) ?? 0, timeOf(t.deleted_at)));
  return latest;
}

function indexStored(rows: readonly DailyDataRecord[]): { first: Map<string, Current>; all: Map<string, DailyDataRecord[]> } {
  const first = new Map<string, Current>();
  const all = new Map<string, DailyDataRecord[]>();
  // The store returns rows by id: the first of a key is the one readers use.
  for (const row of rows) {
    const key = rowKey(row);
    if (!first.has(key)) first.set(key, { time: timeOf(row.metadata?.updated_at), stored: row });
    all.set(key, [...(all.get(key) ?? []), row]);
  }
  return { first, all };
}

function planRows(
  incoming: readonly IncomingRow[],
  current: Map<string, Current>,
  blocking: ReadonlyMap<string, number>,
  localTombstones: ReadonlyMap<string, number>,
  mode: MergeMode,
  counts: RowCounts,
): Plan {
  const plan: Plan = { adds: [], puts: new Map(), deletes: new Set(), deletions: [], restoredKeys: new Set() };
  for (const { id: _ignored, ...row } of incoming) {
    if (isDeviceLocalRow(row)) continue;
    // Content sealed under another device's key could never be read here.
    if (isEncryptedValue(row.content)) {
      counts.skipped_encrypted++;
      continue;
    }
    const key = rowKey(row);
    const time = timeOf(row.metadata?.updated_at);
    const deletedAt = blocking.get(key);
    if (deletedAt !== undefined && time <= deletedAt) {
      counts.skipped_deleted++;
      continue;
    }
    const local = current.get(key);
    if (local && local.time >= time) counts.skipped++;
    else if (local?.stored && row.metadata?.deleted_at) {
      plan.deletes.add(local.stored.id!);
      plan.puts.delete(local.stored.id!);
      const { date, category, subcategory } = row;
      plan.deletions.push({ date, category, subcategory, deleted_at: row.metadata.deleted_at });
      current.delete(key);
      counts.updated++;
    } else if (local?.stored) {
      const replaced = { ...local.stored, ...(row as Partial<DailyDataRecord>), id: local.stored.id };
      plan.puts.set(local.stored.id!, replaced);
      current.set(key, { time, stored: replaced });
      counts.updated++;
    } else if (row.metadata?.deleted_at) {
      if (local?.added !== undefined) {
        plan.adds[local.added] = undefined as never;
        current.delete(key);
        counts.added--;
      }
      counts.skipped_deleted++;
    } else {
      let added = row as DailyDataRecord;
      // Brought back over a deletion made here: stamped now, so the next sync
      // carries it to the devices that hold the tombstone.
      const overDeletion = localTombstones.get(key);
      if (mode === "restore" && overDeletion !== undefined) {
        if (time <= overDeletion) added = { ...added, metadata: { ...added.metadata, updated_at: nowIso() } };
        plan.restoredKeys.add(key);
      }
      if (local?.added !== undefined) {
        plan.adds[local.added] = added;
        current.set(key, { time, added: local.added });
      } else {
        current.set(key, { time, added: plan.adds.length });
        plan.adds.push(added);
        counts.added++;
      }
    }
  }
  plan.adds = plan.adds.filter(Boolean);
  return plan;
}

// Local rows older than an incoming deletion go too.
function planIncomingTombstones(
  tombstones: readonly Tombstone[],
  all: ReadonlyMap<string, DailyDataRecord[]>,
  plan: Plan,
): void {
  for (const t of tombstones) {
    for (const row of all.get(rowKey(t)) ?? []) {
      const latest = plan.puts.get(row.id!) ?? row;
      if (timeOf(latest.metadata?.updated_at) < timeOf(t.deleted_at)) {
        plan.deletes.add(row.id!);
        plan.puts.delete(row.id!);
      }
    }
  }
}

async function inBatches<T>(items: readonly T[], write: (batch: T[]) => Promise<void>): Promise<void> {
  for (let at = 0; at < items.length; at += BATCH) await write(items.slice(at, at + BATCH));
}

export async function mergeDailyRows(
  profile: OpenProfile,
  incoming: readonly IncomingRow[],
  incomingTombstones: readonly Tombstone[],
  mode: MergeMode,
): Promise<RowCounts> {
  const counts: RowCounts = { added: 0, updated: 0, skipped: 0, skipped_encrypted: 0, skipped_deleted: 0 };
  const stored = await whileOpen(profile, () => readStoredRows(profile.db));
  const { first, all } = indexStored(stored);
  const local = readTombstones(profile.namespace);
  const travelling = mode === "sync" ? incomingTombstones.filter((t) => !isDeviceLocalRow(t)) : [];
  const blocking = mode === "sync" ? latestByKey([...local, ...travelling]) : new Map<string, number>();
  const joined = await whileOpen(profile, () => joinDefinitionRows(incoming, (row) => first.get(rowKey(row))?.stored));
  const plan = planRows(joined, first, blocking, latestByKey(local), mode, counts);
  planIncomingTombstones(travelling, all, plan);

  const options = { db: profile.db };
  const write = (batch: DailyDataRecord[]) =>
    whileOpen(profile, async () => putRowsAsGiven(await sealRows("daily_data", batch, profile.namespace), options));
  await inBatches(plan.adds, write);
  await inBatches([...plan.puts.values()], write);
  // Each deletion keeps the time it was made at, wherever it came from.
  addTombstones([...plan.deletions, ...travelling], profile.namespace);
  await inBatches([...plan.deletes], (batch) => whileOpen(profile, () => deleteRowsById(batch, options)));
  dropTombstones(plan.restoredKeys, profile.namespace);
  return counts;
}
