// Erasing a profile from this device: the reminders armed for it, its
// AI-access token, its sync pairings, its database, every local-storage key
// kept under its namespace and the snapshot the host offers for it. Other profiles and the device's own settings
// stay as they are. Signing in with that PIN afterwards is a first visit.
import { isDesktopApp } from "@/lib/host";
import { retireProfileToken } from "@/lib/mcp/profileToken";
import { armMedicationReminders } from "@/lib/reminders";
import { listPeers, removePeer, withdrawSnapshot } from "@/lib/sync/client";
import { deleteCurrentProfileDb } from "@/lib/store";
import { clearNamespace, clearSessionKey, currentNamespace } from "./crypto";
import { closeSealedValues } from "./sealedValues";

// Device-wide keys that name who was logged in last.
export const LOGIN_KEYS = ["currentUserPin", "quorv-user-pin", "isLoggedIn", "quorv-demo-fixture-version"];

// Every key that carries the namespace: its preferences ("quorv-pref:" + ns +
// ":" + key), its salt, and the keys suffixed with it, per day or not. A
// namespace is 32 hex digits of a slow hash, so no other key holds it by chance.
export function profileStorageKeys(storage: Storage, namespace: string): string[] {
  const keys: string[] = [];
  for (let i = 0; i < storage.length; i++) {
    const key = storage.key(i);
    if (key !== null && key.includes(namespace)) keys.push(key);
  }
  return keys;
}

// `pin`: the open profile's PIN, checked by the caller. A failure of a step
// stops the erasing and is passed on; what was erased before it stays erased.
export async function eraseOpenProfile(pin: string): Promise<void> {
  const namespace = currentNamespace();
  if (!namespace) throw new Error("No profile is logged in — nothing to delete.");
  // Cancels what was armed and arms nothing.
  await armMedicationReminders([], true);
  if (isDesktopApp()) {
    await retireProfileToken();
    for (const peer of await listPeers(pin)) await removePeer(peer.peer_id, pin);
  }
  await deleteCurrentProfileDb();
  closeSealedValues(true);
  clearSessionKey();
  clearNamespace();
  for (const key of [...profileStorageKeys(localStorage, namespace), ...LOGIN_KEYS]) {
    try {
      localStorage.removeItem(key);
    } catch {
      // The lock screen follows either way.
    }
  }
  // Last, when nothing more can be exported for it: no paired device gets its data from here.
  if (isDesktopApp()) await withdrawSnapshot(pin);
}
