// Per-profile preferences in local storage. A key is scoped to the profile's
// namespace ("quorv-pref:<namespace>:<key>") and falls back to the older
// unscoped key, which the profile then adopts as its own copy.
import { SEALED_PREF_KEYS } from "@/lib/prefKeys";
import { currentNamespace } from "@/lib/session/crypto";
import { readLocal, removeLocal, writeLocal } from "@/lib/session/sealedValues";

const SCOPE = "quorv-pref";

// Key families that older versions suffixed with the raw PIN.
const PIN_SUFFIXED_FAMILIES = [
  "quorv-onboarding-complete",
  "quorv-personalization-prompted",
  "daily-tasks",
  "gear-check",
  "gear-items",
  "schedule",
  "selfcare-items",
  "selfcare-state",
];

function scopedKey(namespace: string, key: string): string {
  return `${SCOPE}:${namespace}:${key}`;
}

export function getPref(key: string): string | undefined;
export function getPref(key: string, fallback: string): string;
export function getPref(key: string, fallback?: string): string | undefined {
  try {
    const namespace = currentNamespace();
    const global = localStorage.getItem(key);
    if (!namespace) return global ?? fallback;
    const scoped = readLocal(scopedKey(namespace, key));
    if (scoped !== null) return scoped;
    if (global !== null) {
      writeLocal(scopedKey(namespace, key), global);
      // Typed words stay only in the adopting profile's sealed copy.
      if (SEALED_PREF_KEYS.includes(key)) localStorage.removeItem(key);
      return global;
    }
    return fallback;
  } catch {
    return fallback;
  }
}

function writeKey(key: string): string {
  const namespace = currentNamespace();
  return namespace ? scopedKey(namespace, key) : key;
}

export function setPref(key: string, value: string): void {
  try {
    writeLocal(writeKey(key), value);
  } catch {
    // A full or blocked storage loses the write; preferences are not vital.
  }
}

export function removePref(key: string): void {
  try {
    removeLocal(writeKey(key));
  } catch {
    // As with setPref.
  }
}

export function getPrefInt(key: string, fallback: number): number {
  const text = getPref(key);
  if (text === undefined) return fallback;
  const value = parseInt(text, 10);
  return Number.isFinite(value) ? value : fallback;
}

function renamedKey(key: string, oldId: string, newId: string): string | undefined {
  const oldScope = `${SCOPE}:${oldId}:`;
  if (key.startsWith(oldScope)) return `${SCOPE}:${newId}:` + key.slice(oldScope.length);
  for (const family of PIN_SUFFIXED_FAMILIES) {
    const oldName = `${family}-${oldId}`;
    if (key === oldName || key.startsWith(oldName + "-")) return `${family}-${newId}` + key.slice(oldName.length);
  }
  return undefined;
}

// Moves a profile's keys from its old id (the raw PIN) to its namespace. An
// existing value under the new key always wins; the old key goes either way.
export function migratePrefKeys(oldId: string, newId: string): void {
  if (oldId === newId) return;
  try {
    const renames: [string, string][] = [];
    for (let i = 0; i < localStorage.length; i++) {
      const key = localStorage.key(i);
      const target = key === null ? undefined : renamedKey(key, oldId, newId);
      if (key !== null && target !== undefined) renames.push([key, target]);
    }
    for (const [from, to] of renames) {
      const value = localStorage.getItem(from);
      if (value !== null && localStorage.getItem(to) === null) localStorage.setItem(to, value);
      localStorage.removeItem(from);
    }
  } catch {
    // Left for the next login.
  }
}

/** Removes device-wide values that must not be adopted by a profile (see DISCARDED_DEVICE_KEYS). */
export function discardDeviceKeys(keys: readonly string[]): void {
  try {
    for (const key of keys) localStorage.removeItem(key);
  } catch {
    // A blocked storage is not read either; the next login tries again.
  }
}
