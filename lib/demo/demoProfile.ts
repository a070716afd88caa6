// The demo profile: an ordinary encrypted profile under the public demo PIN,
// seeded from the fixture and kept current by the fixture's edition stamp.
// Every operation unlocks the demo itself, so it runs only from the PIN screen.
import { unlockProfile } from "@/lib/session/crypto";
import { db, initDatabase, type DailyDataRecord, type ImageBlob, type UserTag } from "@/lib/store";
import { clearRows, putRowsAsGiven } from "@/lib/store/rows";
import { DEMO_PIN } from "./demoPin";
import { FIXTURE_EDITION, FIXTURE_ROWS } from "./fixture";
import { datedFixture } from "./datedFixture";

export const DEMO_STAMP_KEY = "quorv-demo-fixture-version";

export type DemoStatus = "empty" | "current" | "ours-stale" | "foreign";

async function openDemo(): Promise<void> {
  await unlockProfile(DEMO_PIN);
  await initDatabase();
}

function storedStamp(): string | null {
  try {
    return localStorage.getItem(DEMO_STAMP_KEY);
  } catch {
    return null;
  }
}

async function addFreshFixture(): Promise<number> {
  const rows = datedFixture(FIXTURE_ROWS);
  await putRowsAsGiven(rows as DailyDataRecord[]);
  try {
    localStorage.setItem(DEMO_STAMP_KEY, FIXTURE_EDITION);
  } catch {
    // Without the stamp the demo later counts as someone's own data, which only asks first.
  }
  return rows.length;
}

export async function getDemoStatus(): Promise<DemoStatus> {
  await openDemo();
  if ((await db.daily_data.count()) === 0) return "empty";
  const stamp = storedStamp();
  if (stamp === null) return "foreign";
  return stamp === FIXTURE_EDITION ? "current" : "ours-stale";
}

export async function seedDemoProfile(): Promise<number> {
  const status = await getDemoStatus();
  if (status === "foreign" || status === "current") return db.daily_data.count();
  if (status === "ours-stale") await clearRows();
  return addFreshFixture();
}

export async function resetDemoProfile(): Promise<number> {
  await openDemo();
  await clearRows();
  return addFreshFixture();
}

export const PIN_TOO_SHORT = "PIN must be at least 4 characters.";
export const pinIsDemo = () => `Choose a PIN other than ${DEMO_PIN} — that one is the public demo.`;
export const pinInUse = (pin: string) => `PIN ${pin} is already in use. Pick a PIN that hasn't been set up yet.`;

// Moves someone's own records found under the demo PIN to a PIN of their own,
// then gives the demo PIN its sample data back.
export async function moveDemoDataToPin(newPin: string): Promise<number> {
  const pin = newPin.trim();
  if (pin.length < 4) throw new Error(PIN_TOO_SHORT);
  if (pin === DEMO_PIN) throw new Error(pinIsDemo());

  await openDemo();
  const rows = await db.daily_data.toArray();
  const tags = await db.user_tags.toArray();
  const images = await db.image_blobs.toArray();

  await unlockProfile(pin);
  await initDatabase();
  if ((await db.daily_data.count()) > 0) throw new Error(pinInUse(pin));
  // One transaction: the move lands whole or not at all.
  await db.transaction("rw", db.daily_data, db.user_tags, db.image_blobs, async () => {
    const held = new Set((await db.user_tags.toArray()).map((tag) => tag.tag_name));
    await putRowsAsGiven(rows);
    await db.image_blobs.bulkAdd(images as ImageBlob[]);
    await db.user_tags.bulkAdd(tags.filter((tag) => !held.has(tag.tag_name)).map(({ id: _id, ...tag }) => tag as UserTag));
  });
  // The demo's copy goes only once the new profile holds every row.
  const copied = await db.daily_data.bulkGet(rows.map((row) => row.id!));
  if (copied.some((row) => row === undefined)) throw new Error("Migration failed");

  await openDemo();
  await clearRows();
  await addFreshFixture();
  await unlockProfile(pin);
  return rows.length;
}
