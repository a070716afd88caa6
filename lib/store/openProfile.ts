// The profile a long task (a restore, a sync merge) started on. The task keeps
// this one database handle and checks before every write that the same
// profile is still unlocked, so that a lock or a login with another PIN in the
// middle stops it instead of sending its rows into another database.
import Dexie from "dexie";
import { currentNamespace, hasSessionKey } from "@/lib/session/crypto";
import { getProfileDb, type ProfileDatabase } from "./database";

export const NO_OPEN_PROFILE = "No profile is open — unlock it with its PIN first. Nothing was changed.";
export const PROFILE_CHANGED =
  "The profile was locked or another PIN was opened while this ran, so it stopped. What it saved before that stays in this profile; nothing went anywhere else.";

export class ProfileChangedError extends Error {}

export type OpenProfile = {
  namespace: string;
  db: ProfileDatabase;
  isStillOpen(): boolean;
  // Throws ProfileChangedError once the profile is no longer the open one.
  assertStillOpen(): void;
};

export function bindOpenProfile(): OpenProfile {
  const namespace = currentNamespace();
  if (!hasSessionKey() || !namespace) throw new ProfileChangedError(NO_OPEN_PROFILE);
  const db = getProfileDb(namespace);
  const isStillOpen = () => hasSessionKey() && currentNamespace() === namespace && !db.hasBeenClosed();
  return {
    namespace,
    db,
    isStillOpen,
    assertStillOpen() {
      if (!isStillOpen()) throw new ProfileChangedError(PROFILE_CHANGED);
    },
  };
}

// Runs store work on the bound profile; a failure caused by the lock (the
// handle closed under it, the key gone or replaced) is reported as the lock.
export async function whileOpen<T>(profile: OpenProfile, work: () => Promise<T>): Promise<T> {
  profile.assertStillOpen();
  try {
    return await work();
  } catch (error) {
    if (!profile.isStillOpen() || error instanceof Dexie.DatabaseClosedError) throw new ProfileChangedError(PROFILE_CHANGED);
    throw error;
  }
}
