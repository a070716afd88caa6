// Profiles from before namespaces kept their records in clear in a database
// named after the raw PIN. At login such a database is copied into the
// profile's encrypted database, verified row by row, and only then deleted.
import Dexie from "dexie";
import { currentNamespace, hasSessionKey } from "@/lib/session/crypto";
import { DB_PREFIX, databaseNameFor, getProfileDb, requestDatabaseDeletion } from "./database";
import type { UserTag } from "./types";

export const LEGACY_TABLES = ["daily_data", "user_tags", "image_blobs", "pattern_snapshots"] as const;
type LegacyTable = (typeof LEGACY_TABLES)[number];

export type LegacyMigrationReason =
  | "no-session-key"
  | "names-identical"
  | "no-legacy-db"
  | "new-db-already-populated"
  | "ok";

export type LegacyMigrationResult = {
  migrated: boolean;
  reason: LegacyMigrationReason;
  counts?: Record<LegacyTable, number>;
};

type Row = Record<string, unknown> & { id?: number };

async function databaseNames(): Promise<string[]> {
  const factory = Dexie.dependencies.indexedDB as IDBFactory & { databases?: IDBFactory["databases"] };
  if (typeof factory.databases !== "function") return [];
  try {
    return (await factory.databases()).flatMap((info) => (info.name ? [info.name] : []));
  } catch {
    return [];
  }
}

async function readLegacy(name: string): Promise<{ legacy: Dexie; rows: Record<LegacyTable, Row[]> }> {
  // Opened without a schema, so Dexie takes the tables the database has.
  const legacy = new Dexie(name);
  await legacy.open();
  const present = new Set(legacy.tables.map((table) => table.name));
  const rows = {} as Record<LegacyTable, Row[]>;
  for (const table of LEGACY_TABLES) rows[table] = present.has(table) ? await legacy.table(table).toArray() : [];
  return { legacy, rows };
}

export async function migrateLegacyProfileDb(pin: string): Promise<LegacyMigrationResult> {
  if (!hasSessionKey()) return { migrated: false, reason: "no-session-key" };
  const legacyName = DB_PREFIX + pin;
  const profile = getProfileDb(currentNamespace());
  if (databaseNameFor(profile.namespace) === legacyName) return { migrated: false, reason: "names-identical" };
  if (!(await databaseNames()).includes(legacyName)) return { migrated: false, reason: "no-legacy-db" };
  if ((await profile.daily_data.count()) > 0) return { migrated: false, reason: "new-db-already-populated" };

  const { legacy, rows } = await readLegacy(legacyName);
  try {
    await profile.transaction("rw", [...LEGACY_TABLES], async (tx) => {
      // A start-up may already have given this profile its system tags; the
      // legacy ones take their place, so a retry never trips over them.
      const tags = tx.table<UserTag, number>("user_tags");
      const legacyTagNames = new Set(rows.user_tags.map((row) => row.tag_name));
      await tags.filter((tag) => tag.is_system && legacyTagNames.has(tag.tag_name)).delete();
      for (const table of LEGACY_TABLES) {
        if (rows[table].length === 0) continue;
        // Tags may land on the ids of system tags made here; anything else
        // that collides fails the copy as a whole rather than overwrite a row.
        if (table === "user_tags") await tags.bulkPut(rows.user_tags as unknown as UserTag[]);
        else await tx.table<Row, number>(table).bulkAdd(rows[table]);
      }
    });
    const counts = {} as Record<LegacyTable, number>;
    for (const table of LEGACY_TABLES) {
      const source = rows[table];
      const copied = (await profile.table(table).bulkGet(source.map((row) => row.id as number))).filter(Boolean).length;
      if (copied !== source.length) {
        throw new Error(
          `Migration verification FAILED for ${table}: source ${source.length} ≠ dest ${copied}. ` +
            `Old plaintext DB "${DB_PREFIX + "*".repeat(pin.length)}" was NOT deleted.`,
        );
      }
      counts[table] = source.length;
    }
    legacy.close();
    await requestDatabaseDeletion(legacyName);
    return { migrated: true, reason: "ok", counts };
  } finally {
    legacy.close();
  }
}
