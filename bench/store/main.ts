// Store benchmark page: saves and year reads over the unlocked profile's
// encrypted database and over a plain database of the same schema with no
// encryption layer (the store refuses to write health data with no profile
// open), five years of daily rows for forty trackers in each.
import Dexie from "dexie";
import { PBKDF2_ITERATIONS, unlockProfile } from "@/lib/session/crypto";
import { db, type DailyDataRecord, type ProfileDatabase } from "@/lib/store";
import { SCHEMA_V1, SCHEMA_V2 } from "@/lib/store/database";
import { saveRow } from "@/lib/store/rows";
import { getDateRange, saveData } from "@/lib/daily-data";

const TRACKERS = 40;
const YEARS = 5;
const FIRST_DAY = Date.UTC(2021, 0, 1);
const DAYS = YEARS * 365;
const SAVES = 280;
const READ_ROUNDS = 7;

const dayOf = (index: number) => new Date(FIRST_DAY + index * 86_400_000).toISOString().slice(0, 10);

function rowsFor(day: number): DailyDataRecord[] {
  const date = dayOf(day);
  const at = `${date}T20:00:00.000Z`;
  return Array.from({ length: TRACKERS }, (_, t) => ({
    date,
    category: "tracker",
    subcategory: `tracker-${t}`,
    content: { entries: [{ id: `e-${day}-${t}`, timestamp: at, date, level: (day + t) % 10, notes: "felt about the same", tags: [] }] },
    tags: [],
    metadata: { created_at: at, updated_at: at, user_id: "default-user", version: 1 },
  }));
}

async function timed(work: () => Promise<unknown>): Promise<number> {
  const start = performance.now();
  await work();
  return performance.now() - start;
}

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

type Side = "encrypted" | "plain";
const PIN = "482916";

// The reference: the profile schema in a database of its own, without the
// encryption layer, written through the same row writer.
function plainDatabase(): ProfileDatabase {
  const plain = new Dexie("StoreBenchPlain");
  plain.version(1).stores(SCHEMA_V1);
  plain.version(2).stores(SCHEMA_V2);
  return plain as unknown as ProfileDatabase;
}

type Store = {
  table: ProfileDatabase["daily_data"];
  yearRead: () => Promise<DailyDataRecord[]>;
  save: (date: string, subcategory: string, content: unknown) => Promise<void>;
};

function stores(plain: ProfileDatabase): Record<Side, Store> {
  const [start, end] = [dayOf(730), dayOf(730 + 364)];
  return {
    encrypted: {
      table: db.daily_data,
      yearRead: () => getDateRange(start, end),
      save: (date, subcategory, content) => saveData(date, "tracker", subcategory, content),
    },
    plain: {
      table: plain.daily_data,
      yearRead: () => plain.daily_data.where("date").between(start, end, true, true).toArray(),
      save: (date, subcategory, content) => saveRow({ date, category: "tracker", subcategory }, content, { db: plain }),
    },
  };
}

async function fill(store: Store): Promise<number> {
  return timed(async () => {
    for (let day = 0; day < DAYS; day += 30) {
      const batch = [];
      for (let d = day; d < Math.min(DAYS, day + 30); d++) batch.push(...rowsFor(d));
      await store.table.bulkAdd(batch);
    }
  });
}

// Alternates the two sides round by round, so that whatever else the machine
// does weighs on both alike.
async function measure(sides: Record<Side, Store>) {
  const result = {
    encrypted: { write: 0, savePerCall: [] as number[], yearRead: [] as number[], yearRows: 0 },
    plain: { write: 0, savePerCall: [] as number[], yearRead: [] as number[], yearRows: 0 },
  };
  for (const side of ["encrypted", "plain"] as const) result[side].write = await fill(sides[side]);
  for (let round = 0; round < READ_ROUNDS; round++) {
    for (const side of ["encrypted", "plain"] as const) {
      const store = sides[side];
      await store.yearRead();
      result[side].yearRead.push(await timed(async () => (result[side].yearRows = (await store.yearRead()).length)));
      const saves = await timed(async () => {
        for (let i = 0; i < SAVES / READ_ROUNDS; i++) {
          const n = round * SAVES + i;
          await store.save(dayOf((n * 37) % DAYS), `tracker-${n % TRACKERS}`, { entries: [{ id: `s-${n}`, level: 3 }] });
        }
      });
      result[side].savePerCall.push(saves / (SAVES / READ_ROUNDS));
    }
  }
  const summary = (side: Side) => ({
    write: result[side].write,
    savePerCall: median(result[side].savePerCall),
    yearRead: median(result[side].yearRead),
    yearRows: result[side].yearRows,
  });
  return { encrypted: summary("encrypted"), plain: summary("plain") };
}

async function pbkdf2Once(): Promise<number> {
  const material = await crypto.subtle.importKey("raw", new TextEncoder().encode("482916"), "PBKDF2", false, ["deriveBits"]);
  return timed(() =>
    crypto.subtle.deriveBits({ name: "PBKDF2", hash: "SHA-256", salt: new Uint8Array(16), iterations: PBKDF2_ITERATIONS }, material, 256),
  );
}

async function run() {
  await pbkdf2Once();
  const derivation = await pbkdf2Once();
  const unlock = await timed(() => unlockProfile(PIN));
  return { derivation, unlock, ...(await measure(stores(plainDatabase()))) };
}

(window as unknown as { runStoreBench: typeof run }).runStoreBench = run;
