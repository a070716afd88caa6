// Opening a profile's database: a few attempts, then the system tags.
import { hasSessionKey } from "@/lib/session/crypto";
import { STORE_TAG, nowIso } from "./constants";
import { db, getProfileDb, type ProfileDatabase } from "./database";
import { I_KNOW_TAG, NOPE_TAG, systemTag } from "./systemTags";

const OPEN_ATTEMPTS = 3;
const RETRY_DELAY_MS = 100;

const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

// Adds each missing system tag. Check and add share one transaction, so that
// overlapping calls (a login racing the start-up) never add a tag twice. A
// profile's tags are sealed: before its unlock they wait for the login's call.
export async function ensureSystemTags(database: ProfileDatabase = db): Promise<void> {
  if (database.namespace !== undefined && !hasSessionKey()) return;
  await database.transaction("rw", database.user_tags, async () => {
    for (const name of [NOPE_TAG, I_KNOW_TAG]) {
      if ((await database.user_tags.where("tag_name").equals(name).count()) > 0) continue;
      await database.user_tags.add(systemTag(name, nowIso()));
      console.log(STORE_TAG, `Created system tag "${name}"`);
    }
  });
}

// Never fails: problems are logged and later operations report their own errors.
export async function initDatabase(namespace?: string): Promise<void> {
  const handle = getProfileDb(namespace);
  try {
    console.log(STORE_TAG, "Starting database initialization...");
    for (let attempt = 1; attempt <= OPEN_ATTEMPTS; attempt++) {
      try {
        await handle.open();
        break;
      } catch (error) {
        console.warn(STORE_TAG, `Open attempt ${attempt} failed:`, (error as Error)?.name ?? String(error));
        if (attempt === OPEN_ATTEMPTS) console.error(STORE_TAG, "Could not open the database; continuing anyway");
        else await pause(RETRY_DELAY_MS);
      }
    }
    await ensureSystemTags(handle);
    console.log(STORE_TAG, "Database initialization complete!");
  } catch (error) {
    // A login that opened another profile meanwhile closed this handle; that
    // profile runs its own start, so nothing here is lost.
    if (getProfileDb() !== handle) {
      console.warn(STORE_TAG, "Database initialization superseded by another profile");
      return;
    }
    const { name, message } = (error ?? {}) as Error;
    console.error(STORE_TAG, "Database initialization failed:", name ? `${name}: ${message}` : error);
  }
}
