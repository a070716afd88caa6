// Store benchmark page: the same saveData and getDateRange over the encrypted
// profile database and over the unnamespaced (plain) one, five years of daily
// rows for forty trackers in each.
import { PBKDF2_ITERATIONS, clearNamespace, clearSessionKey, unlockProfile } from "@/lib/session/crypto";
import { closeProfileDb, db, type DailyDataRecord } from "@/lib/store";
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

async function fill(): Promise<number> {
  return timed(async () => {
    for (let day = 0; day < DAYS; day += 30) {
      const batch = [];
      for (let d = day; d < Math.min(DAYS, day + 30); d++) batch.push(...rowsFor(d));
      await db.daily_data.bulkAdd(batch);
    }
  });
}

type Side = "encrypted" | "plain";
const PIN = "482916";

// Points `db` at one of the two databases: the unlocked profile or, with no
// profile, the unnamespaced plain one.
async function use(side: Side): Promise<void> {
  closeProfileDb();
  if (side === "encrypted") await unlockProfile(PIN);
  else {
    clearSessionKey();
    clearNamespace();
  }
  await db.daily_data.count();
}

const yearRead = () => getDateRange(dayOf(730), dayOf(730 + 364));

// Alternates the two sides round by round, so that whatever else the machine
// does weighs on both alike.
async function measure() {
  const result = {
    encrypted: { write: 0, savePerCall: [] as number[], yearRead: [] as number[], yearRows: 0 },
    plain: { write: 0, savePerCall: [] as number[], yearRead: [] as number[], yearRows: 0 },
  };
  for (const side of ["encrypted", "plain"] as const) {
    await use(side);
    result[side].write = await fill();
  }
  for (let round = 0; round < READ_ROUNDS; round++) {
    for (const side of ["encrypted", "plain"] as const) {
      await use(side);
      await yearRead();
      result[side].yearRead.push(await timed(async () => (result[side].yearRows = (await yearRead()).length)));
      const saves = await timed(async () => {
        for (let i = 0; i < SAVES / READ_ROUNDS; i++) {
          const n = round * SAVES + i;
          await saveData(dayOf((n * 37) % DAYS), "tracker", `tracker-${n % TRACKERS}`, { entries: [{ id: `s-${n}`, level: 3 }] });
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
  return { derivation, unlock, ...(await measure()) };
}

(window as unknown as { runStoreBench: typeof run }).runStoreBench = run;
