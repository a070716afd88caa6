// The per-profile local-storage keys that travel in a backup (declared with
// their rules in lib/prefKeys.ts), and how an incoming value is merged with
// the one this device holds.
import { BACKUP_KEYS, type BackupRule } from "@/lib/prefKeys";
import { readLocal, writeLocal } from "@/lib/session/sealedValues";
import { REMOVALS_OF, withoutRemoved } from "@/lib/session/listRemovals";

type Family = { prefix: string; perDay: boolean; rule: Exclude<BackupRule, "none"> };

// A per-day family is prefix + namespace + "-" + day; the others are prefix + namespace.
const FAMILIES: readonly Family[] = BACKUP_KEYS.map((k) => ({
  prefix: k.key,
  perDay: k.naming === "perDay",
  rule: k.backup as Family["rule"],
}));

// The part of a key after its family's prefix: the exporter's namespace (or
// the PIN an older version used in its place), and for the per-day families
// "-" and the day, as the dashboard writes it ("Mon Jan 05 2026") or as a date.
const EXPORTER = /^[0-9A-Za-z]{1,64}$/;
const DAY = /^-(?:\d{4}-\d{2}-\d{2}|[A-Z][a-z]{2} [A-Z][a-z]{2} \d{2} \d{4})$/;

// The longest value each rule's families write, with room to spare: a count, a
// date and a flag are short; lists of items, routines and a day's ticks are
// small JSON texts. The total bounds a backup's share of the local storage
// that every profile of this browser shares.
const VALUE_LIMIT: Record<Family["rule"], number> = {
  count: 32,
  lastChecked: 64,
  checkedFlag: 8,
  dailyTasks: 64 * 1024,
  longerText: 16 * 1024,
  itemsById: 256 * 1024,
  textUnion: 64 * 1024,
  replaceWhenNewer: 64 * 1024,
};
const TOTAL_LIMIT = 2 * 1024 * 1024;
// How much of a refused key's name the restore summary shows.
const SHOWN_KEY_LENGTH = 80;

// When this device last saw a "replace when newer" value change: the value's
// text and a time, so a value is replaced only by a later export of another one.
const STAMP_PREFIX = "quorv-backup-stamp:";
type Stamp = { value: string; at: number };

function read(key: string): string | null {
  try {
    return readLocal(key);
  } catch {
    return null;
  }
}

// Values holding typed text are sealed with the profile's key as they are written.
function write(key: string, value: string): void {
  writeLocal(key, value);
}

function storageKeys(): string[] {
  const keys: string[] = [];
  try {
    for (let i = 0; i < localStorage.length; i++) {
      const key = localStorage.key(i);
      if (key !== null) keys.push(key);
    }
  } catch {
    // No storage: nothing to export.
  }
  return keys;
}

function familyOf(key: string): Family | undefined {
  return FAMILIES.find((f) => key.startsWith(f.prefix));
}

// The profile's own keys with their values, in a stable order.
export function collectProfileKeys(namespace: string | undefined): Record<string, string> {
  const out: Record<string, string> = {};
  if (!namespace) return out;
  for (const family of FAMILIES) {
    const own = family.prefix + namespace;
    const keys = family.perDay ? storageKeys().filter((k) => k.startsWith(own + "-")).sort() : [own];
    for (const key of keys) {
      const value = read(key);
      if (value === null) continue;
      out[key] = value;
      if (family.rule === "replaceWhenNewer") observeStamp(key, value);
    }
  }
  return out;
}

function readStamp(key: string): Stamp | undefined {
  try {
    const stamp = JSON.parse(read(STAMP_PREFIX + key) ?? "null") as Stamp | null;
    return stamp && typeof stamp.value === "string" && typeof stamp.at === "number" ? stamp : undefined;
  } catch {
    return undefined;
  }
}

// Returns when the local value last changed, as far as this device knows:
// a value not seen before counts as changed now.
function observeStamp(key: string, value: string): number {
  const stamp = readStamp(key);
  if (stamp && stamp.value === value) return stamp.at;
  const at = Date.now();
  try {
    write(STAMP_PREFIX + key, JSON.stringify({ value, at }));
  } catch {
    // Without a stamp the next merge treats the value as changed now.
  }
  return at;
}

function parseList(text: string | null): unknown[] | undefined {
  if (text === null) return undefined;
  try {
    const parsed = JSON.parse(text);
    return Array.isArray(parsed) ? parsed : undefined;
  } catch {
    return undefined;
  }
}

// Local items first, then incoming ones replacing those of the same id.
function mergeById(local: unknown[], incoming: unknown[], keepItem: (id: unknown) => boolean): unknown[] {
  const merged = new Map<string, unknown>();
  for (const item of [...local, ...incoming]) {
    const id = (item as { id?: unknown } | null)?.id;
    if (!keepItem(id)) continue;
    merged.set(String(id), item);
  }
  return [...merged.values()];
}

function toInt(text: string | null): number {
  const n = Number.parseInt(text ?? "", 10);
  return Number.isFinite(n) ? n : 0;
}

export type MergeContext = {
  incoming: Record<string, unknown>;
  namespace: string;
  // Milliseconds of the export's time; 0 when unknown.
  exportedAt: number;
  // A restore applies "replace when newer" values whatever their time: the
  // stamps only stop two syncing devices from swapping values back and forth.
  mode?: "sync" | "restore";
};

// Keys written, and incoming keys left out: of no family, not a text, or
// declined by their rule while this profile holds another value. Refused:
// the names of keys of a family that are not in its shape, or whose value is
// longer than the family writes or no longer fits the total; none is written.
export type KeyMergeCounts = { written: number; notApplied: number; refused: string[] };

type Incoming = { key: string; family: Family; rest: string; exporterKey: string; value: string };

// Splits an incoming key into its family, the part after the exporter's
// namespace (empty, or "-" + day for the per-day families) and that namespace;
// "unknown" for a key of no family, "misshapen" for one not in its family's shape.
function splitKey(key: string): Omit<Incoming, "key" | "value"> | "unknown" | "misshapen" {
  const family = familyOf(key);
  if (!family) return "unknown";
  const afterPrefix = key.slice(family.prefix.length);
  const dash = family.perDay ? afterPrefix.indexOf("-") : afterPrefix.length;
  const exporterKey = afterPrefix.slice(0, Math.max(dash, 0));
  const rest = afterPrefix.slice(exporterKey.length);
  if (!EXPORTER.test(exporterKey) || (family.perDay ? !DAY.test(rest) : rest !== "")) return "misshapen";
  return { family, rest, exporterKey };
}

const shownName = (key: string) => (key.length > SHOWN_KEY_LENGTH ? key.slice(0, SHOWN_KEY_LENGTH) + "…" : key);

// The incoming keys that may be merged, in their order, and what was set aside.
function admitKeys(incoming: Record<string, unknown>): { admitted: Incoming[]; ignored: number; refused: string[] } {
  const admitted: Incoming[] = [];
  const refused: string[] = [];
  let ignored = 0;
  let total = 0;
  for (const [key, value] of Object.entries(incoming)) {
    const parts = splitKey(key);
    if (typeof value !== "string" || parts === "unknown") {
      ignored++;
      continue;
    }
    const size = key.length + value.length;
    if (parts === "misshapen" || value.length > VALUE_LIMIT[parts.family.rule] || total + size > TOTAL_LIMIT) {
      refused.push(shownName(key));
      continue;
    }
    total += size;
    admitted.push({ key, value, ...parts });
  }
  return { admitted, ignored, refused };
}

// Merges every incoming key into the open profile's keys (named with its own
// namespace, whatever profile made the export).
export function mergeProfileKeys(context: MergeContext): KeyMergeCounts {
  const { admitted, ignored, refused } = admitKeys(context.incoming);
  const admittedValue = new Map(admitted.map((entry) => [entry.key, entry.value]));
  let written = 0;
  let notApplied = ignored;
  const put = (key: string, value: string) => {
    write(key, value);
    written++;
  };
  const writeIfDifferent = (key: string, value: string, local: string | null) => {
    if (value !== local) put(key, value);
  };
  // The removals of a list on both devices: an item one of them removed is not merged back.
  const removalsOf = (prefix: string, exporterKey: string, rest: string) => {
    const removals = REMOVALS_OF[prefix];
    if (!removals) return [];
    return [read(removals + context.namespace + rest), admittedValue.get(removals + exporterKey + rest) ?? null].flatMap((list) => parseList(list) ?? []);
  };
  for (const { family, rest, exporterKey, value } of admitted) {
    const localKey = family.prefix + context.namespace + rest;
    const local = read(localKey);
    const writtenBefore = written;
    switch (family.rule) {
      case "count":
        if (toInt(value) > toInt(local)) put(localKey, value);
        break;
      case "lastChecked": {
        const incomingFlag = admittedValue.get("survivalChecked_" + exporterKey);
        const flagKey = "survivalChecked_" + context.namespace;
        const localDate = local ?? "";
        if (value > localDate) {
          put(localKey, value);
          if (incomingFlag !== undefined) put(flagKey, incomingFlag);
        } else if (value === localDate && value !== "" && incomingFlag === "true" && read(flagKey) !== "true") {
          put(flagKey, "true");
        }
        break;
      }
      case "checkedFlag":
        break;
      case "dailyTasks": {
        const a = parseList(local);
        const b = parseList(value);
        if (a && b) writeIfDifferent(localKey, JSON.stringify(withoutRemoved(mergeById(a, b, (id) => id !== undefined && id !== null), removalsOf(family.prefix, exporterKey, rest))), local);
        else if (local === null || value.length >= local.length) writeIfDifferent(localKey, value, local);
        break;
      }
      case "longerText":
        if (local === null || value.length >= local.length) writeIfDifferent(localKey, value, local);
        break;
      case "itemsById": {
        const a = local === null ? [] : parseList(local);
        const b = parseList(value);
        if (a && b) writeIfDifferent(localKey, JSON.stringify(withoutRemoved(mergeById(a, b, (id) => id !== undefined), removalsOf(family.prefix, exporterKey, rest))), local);
        else writeIfDifferent(localKey, value, local);
        break;
      }
      case "textUnion": {
        const a = local === null ? [] : parseList(local);
        const b = parseList(value);
        if (a && b) {
          const union = [...new Set([...a, ...b].filter((item): item is string => typeof item === "string"))];
          writeIfDifferent(localKey, JSON.stringify(union), local);
        } else writeIfDifferent(localKey, value, local);
        break;
      }
      case "replaceWhenNewer": {
        if (value === local) break;
        const restoring = context.mode === "restore";
        const changedAt = local === null || restoring ? 0 : observeStamp(localKey, local);
        if (context.exportedAt <= changedAt && !restoring) break;
        put(localKey, value);
        // A restored value counts as changed now, so syncs carry it on.
        write(STAMP_PREFIX + localKey, JSON.stringify({ value, at: restoring ? Date.now() : context.exportedAt }));
        break;
      }
    }
    // The checked flag is counted with its date.
    if (written === writtenBefore && family.rule !== "checkedFlag" && read(localKey) !== value) notApplied++;
  }
  return { written, notApplied, refused };
}
