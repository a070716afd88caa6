// Local-storage values that hold words a member typed (the dashboard's
// schedule, tasks, gear and self-care lists, the routines, and the preferences
// the key table marks sealed: recent foods, drinks, pharmacy, About You) are kept sealed with the open profile's key, as its
// records are: the local-storage file is readable by anyone with the
// computer's account. At unlock every such value is opened once into memory,
// and any left in clear by an earlier version is sealed in place; reads are
// then served from memory and writes seal in the background.
import { SEALED_PREF_KEYS } from "@/lib/prefKeys";
import { currentNamespace, decryptValue, encryptValue, isEncryptedValue } from "./crypto";

// Keys are these prefixes followed by the namespace (and, per day, "-" and the day).
const SEALED_FAMILIES = ["schedule-", "daily-tasks-", "daily-task-removals-", "gear-items-", "gear-item-removals-", "gear-check-", "selfcare-items-", "selfcare-item-removals-", "selfcare-state-", "quorv-routines-", "quorv-routine-removals-"];
// A backup stamp keeps a copy of its key's value.
const STAMP_PREFIX = "quorv-backup-stamp:";

const opened = new Map<string, string>();
let openFor: string | undefined;
// Per key, the number of its latest write: an older seal that finishes later is dropped.
const latestWrite = new Map<string, number>();
let writes = 0;
let generation = 0;
const pending = new Set<Promise<void>>();

export function isSealedKey(key: string, namespace: string | undefined): boolean {
  if (!namespace) return false;
  if (key.startsWith(STAMP_PREFIX)) return isSealedKey(key.slice(STAMP_PREFIX.length), namespace);
  if (SEALED_FAMILIES.some((family) => key === family + namespace || key.startsWith(`${family}${namespace}-`))) return true;
  return SEALED_PREF_KEYS.some((pref) => key === `quorv-pref:${namespace}:${pref}`);
}

function storedKeys(): string[] {
  const keys: string[] = [];
  for (let i = 0; i < localStorage.length; i++) {
    const key = localStorage.key(i);
    if (key !== null) keys.push(key);
  }
  return keys;
}

function sealInBackground(key: string, text: string, namespace: string): void {
  const number = ++writes;
  latestWrite.set(key, number);
  const started = generation;
  const done = encryptValue(text, namespace)
    .then((sealed) => {
      if (latestWrite.get(key) === number && generation === started) localStorage.setItem(key, sealed);
    })
    .catch((error) => console.error("[sealed] could not save", key, error))
    .finally(() => pending.delete(done));
  pending.add(done);
}

// At unlock, before the pages read: opens the profile's sealed values and
// seals those still in clear. A value that does not open is left as it is.
export async function openSealedValues(): Promise<void> {
  const namespace = currentNamespace();
  opened.clear();
  openFor = namespace;
  if (!namespace) return;
  for (const key of storedKeys().filter((k) => isSealedKey(k, namespace))) {
    const stored = localStorage.getItem(key);
    if (stored === null) continue;
    if (!isEncryptedValue(stored)) {
      opened.set(key, stored);
      sealInBackground(key, stored, namespace);
      continue;
    }
    try {
      const text = await decryptValue(stored);
      if (typeof text === "string") opened.set(key, text);
    } catch (error) {
      console.error("[sealed] could not open", key, error);
    }
  }
}

// At lock: forgets the opened values; writes under way still land. With
// `discardWrites` (the profile is being erased) they do not.
export function closeSealedValues(discardWrites = false): void {
  opened.clear();
  openFor = undefined;
  if (discardWrites) generation++;
}

// Resolves once every seal started so far has been written.
export async function sealedWritesDone(): Promise<void> {
  while (pending.size > 0) await Promise.all([...pending]);
}

const sealedNow = (key: string) => {
  const namespace = currentNamespace();
  return namespace !== undefined && namespace === openFor && isSealedKey(key, namespace) ? namespace : undefined;
};

// The key's text: opened from its sealed value when it is one of them.
export function readLocal(key: string): string | null {
  if (!sealedNow(key)) return localStorage.getItem(key);
  const text = opened.get(key);
  if (text !== undefined) return text;
  // Written in clear after the unlock (a key moved from an older name): sealed now.
  const stored = localStorage.getItem(key);
  if (stored === null || isEncryptedValue(stored)) return null;
  writeLocal(key, stored);
  return stored;
}

/** The JSON value stored under `key`, or `fallback` when there is none or it does not parse. */
export function readLocalJson<T>(key: string, fallback: T): T {
  try {
    const text = readLocal(key);
    return text === null ? fallback : (JSON.parse(text) as T);
  } catch {
    return fallback;
  }
}

export function writeLocal(key: string, text: string): void {
  const namespace = sealedNow(key);
  if (!namespace) return localStorage.setItem(key, text);
  opened.set(key, text);
  sealInBackground(key, text, namespace);
}

export function removeLocal(key: string): void {
  opened.delete(key);
  latestWrite.delete(key);
  localStorage.removeItem(key);
}
