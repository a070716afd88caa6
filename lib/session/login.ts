// What logging in and out does to the store, without React. The session
// component calls these and flips its own state at the given moment.
import { DISCARDED_DEVICE_KEYS } from "@/lib/prefKeys";
import { discardDeviceKeys, migratePrefKeys } from "@/lib/prefs";
import { clearNamespace, clearSessionKey, unlockProfile } from "./crypto";
import { closeSealedValues, openSealedValues } from "./sealedValues";
import { compactLocalStorage } from "./compactStorage";
import { closeProfileDb, getProfileDb, initDatabase } from "@/lib/store";
import { migrateLegacyProfileDb } from "@/lib/store/legacyMigration";
import { sealPlainTags } from "@/lib/store/tagMigration";
import { sealPlainPictures } from "@/lib/store/pictureMigration";
import { isDemoPin, seedDemoProfile } from "@/lib/demo";
import { clearDrafts } from "@/lib/drafts";

export const PIN_CHANGED_EVENT = "quorv-pin-changed";

export function maskPin(pin: string): string {
  return "*".repeat(pin.length);
}

function announcePinChange(): void {
  if (typeof window !== "undefined") window.dispatchEvent(new Event(PIN_CHANGED_EVENT));
}

export async function logIn(pin: string, becomeLoggedIn: () => void): Promise<void> {
  const namespace = await unlockProfile(pin);
  migratePrefKeys(pin, namespace);
  discardDeviceKeys(DISCARDED_DEVICE_KEYS);
  try {
    const outcome = await migrateLegacyProfileDb(pin);
    if (outcome.migrated) console.log("Migrated legacy profile to encrypted store:", outcome.counts);
    else console.log("Migration skipped:", outcome.reason);
  } catch (error) {
    console.warn("Profile migration did not complete (data preserved in both stores):", error);
  }
  try {
    const sealed = await sealPlainTags(getProfileDb(namespace));
    if (sealed.daily_data + sealed.user_tags > 0) console.log(`Sealed the tags of ${sealed.daily_data} rows and ${sealed.user_tags} tag names`);
  } catch (error) {
    console.warn("Sealing stored tags did not complete (every row kept; the next unlock goes on):", error);
  }
  try {
    const sealed = await sealPlainPictures(getProfileDb(namespace));
    if (sealed > 0) console.log(`Sealed ${sealed} stored pictures`);
  } catch (error) {
    console.warn("Sealing stored pictures did not complete (every picture kept; the next unlock goes on):", error);
  }
  try {
    await openSealedValues();
  } catch (error) {
    console.warn("Opening the profile's sealed settings did not complete:", error);
  }
  void compactLocalStorage();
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

export function logOut(becomeLoggedOut: () => void): void {
  closeProfileDb();
  closeSealedValues();
  clearDrafts();
  clearSessionKey();
  clearNamespace();
  becomeLoggedOut();
  announcePinChange();
  console.log("Logged out - key wiped, DB closed, data preserved");
}
