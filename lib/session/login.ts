// What logging in and out does to the store, without React. The session
// component calls these and flips its own state at the given moment.
import { DISCARDED_DEVICE_KEYS } from "@/lib/prefKeys";
import { discardDeviceKeys, migratePrefKeys } from "@/lib/prefs";
import { clearNamespace, clearSessionKey, unlockProfile } from "./crypto";
import { closeSealedValues, openSealedValues } from "./sealedValues";
import { closeProfileDb, getProfileDb, initDatabase } from "@/lib/store";
import { migrateLegacyProfileDb } from "@/lib/store/legacyMigration";
import { sealPlainTags } from "@/lib/store/tagMigration";
import { sealPlainPictures } from "@/lib/store/pictureMigration";
import { isDemoPin, seedDemoProfile } from "@/lib/demo";
import { clearDrafts } from "@/lib/drafts";
import { writesBeforeLock } from "./lockHolds";

export const PIN_CHANGED_EVENT = "quorv-pin-changed";

export function maskPin(pin: string): string {
  return "*".repeat(pin.length);
}

function announcePinChange(): void {
  if (typeof window !== "undefined") window.dispatchEvent(new Event(PIN_CHANGED_EVENT));
}

// What the PIN screen says while each step of the unlock runs.
export const UNLOCK_STEPS = {
  key: "Checking your PIN…",
  legacy: "Moving an older profile into the encrypted store…",
  tags: "Sealing the tags stored in clear…",
  pictures: "Sealing the pictures stored in clear…",
  settings: "Opening your settings…",
} as const;

// The upkeep steps below leave every row whole whenever they stop, and the
// next unlock goes on with them. The unlock waits for each at most this long:
// past it (other pages of the profile holding the store, a busy machine) the
// step finishes in the background and the profile opens.
export const UPKEEP_WAIT_MS = 20_000;

/** Waits for `work` at most `ms`; answers whether it ended within them. */
async function endedWithin(work: Promise<unknown>, ms: number): Promise<boolean> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const waited = new Promise<false>((resolve) => (timer = setTimeout(() => resolve(false), ms)));
  try {
    return await Promise.race([work.then(() => true), waited]);
  } finally {
    clearTimeout(timer);
  }
}

async function upkeep(name: string, work: () => Promise<void>, failed: string): Promise<void> {
  const running = work().catch((error) => console.warn(failed, error));
  if (!(await endedWithin(running, UPKEEP_WAIT_MS))) console.warn(`${name} goes on in the background; the profile opens meanwhile`);
}

// A lock that waits for a page's last words: the next unlock starts once it has ended.
let locking: Promise<void> = Promise.resolve();

export async function logIn(pin: string, becomeLoggedIn: () => void, onStep: (text: string) => void = () => {}): Promise<void> {
  onStep(UNLOCK_STEPS.key);
  await locking;
  const namespace = await unlockProfile(pin);
  migratePrefKeys(pin, namespace);
  discardDeviceKeys(DISCARDED_DEVICE_KEYS);
  onStep(UNLOCK_STEPS.legacy);
  await upkeep(
    "Profile migration",
    async () => {
      const outcome = await migrateLegacyProfileDb(pin);
      if (outcome.migrated) console.log("Migrated legacy profile to encrypted store:", outcome.counts);
      else console.log("Migration skipped:", outcome.reason);
    },
    "Profile migration did not complete (data preserved in both stores):",
  );
  onStep(UNLOCK_STEPS.tags);
  await upkeep(
    "Sealing stored tags",
    async () => {
      const sealed = await sealPlainTags(getProfileDb(namespace));
      if (sealed.daily_data + sealed.user_tags > 0) console.log(`Sealed the tags of ${sealed.daily_data} rows and ${sealed.user_tags} tag names`);
    },
    "Sealing stored tags did not complete (every row kept; the next unlock goes on):",
  );
  onStep(UNLOCK_STEPS.pictures);
  await upkeep(
    "Sealing stored pictures",
    async () => {
      const sealed = await sealPlainPictures(getProfileDb(namespace));
      if (sealed > 0) console.log(`Sealed ${sealed} stored pictures`);
    },
    "Sealing stored pictures did not complete (every picture kept; the next unlock goes on):",
  );
  onStep(UNLOCK_STEPS.settings);
  try {
    await openSealedValues();
  } catch (error) {
    console.warn("Opening the profile's sealed settings did not complete:", error);
  }
  becomeLoggedIn();
  announcePinChange();
  try {
    if (isDemoPin(pin)) await seedDemoProfile();
    else await initDatabase();
  } catch (error) {
    console.error("Opening the profile's data failed:", error);
  }
  console.log("Profile unlocked (encrypted) for PIN: " + maskPin(pin));
}

// How long the lock waits at most for the writes it holds for (a store that
// no longer answers): the key is wiped then all the same.
export const LOCK_WRITE_WAIT_MS = 5_000;

function lockProfile(): void {
  closeProfileDb();
  closeSealedValues();
  clearDrafts();
  clearSessionKey();
  clearNamespace();
  announcePinChange();
  console.log("Logged out - key wiped, DB closed, data preserved");
}

/** Shows the PIN screen at once; the store closes once what a page still had to write is stored. */
export function logOut(becomeLoggedOut: () => void): void {
  const writes = writesBeforeLock();
  becomeLoggedOut();
  if (writes.length === 0) return lockProfile();
  locking = endedWithin(Promise.allSettled(writes), LOCK_WRITE_WAIT_MS).then(lockProfile);
}
