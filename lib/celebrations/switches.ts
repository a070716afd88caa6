// Per-tracker celebration switches, kept under the profile's namespace. A
// fresh profile starts with celebrations off for crisis, mood and anxiety.
import { migrateShellPinKeys } from "@/lib/legacyPinKeys";
import { currentNamespace } from "@/lib/session/crypto";

export const FIRST_RUN_DISABLED = ["crisis-support", "mental-health-general", "anxiety-tracker"];

const listKey = (namespace: string) => `quorv-celebration-disabled-${namespace}`;
const flagKey = (namespace: string) => `quorv-celebration-defaults-applied-${namespace}`;

function readList(namespace: string): string[] | undefined {
  try {
    const parsed: unknown = JSON.parse(localStorage.getItem(listKey(namespace)) ?? "null");
    return Array.isArray(parsed) ? parsed.filter((id): id is string => typeof id === "string") : undefined;
  } catch {
    return undefined;
  }
}

function storeList(namespace: string, ids: Iterable<string>): void {
  try {
    localStorage.setItem(listKey(namespace), JSON.stringify([...ids]));
  } catch (error) {
    console.error("Failed to save celebration prefs:", error);
  }
}

function profileNamespace(pin: string | undefined): string | undefined {
  const namespace = currentNamespace();
  if (pin && namespace) migrateShellPinKeys(pin, namespace);
  return pin ? namespace : undefined;
}

export function getCelebrationDisabled(pin: string | undefined): Set<string> {
  const namespace = profileNamespace(pin);
  if (!namespace) return new Set();
  if (localStorage.getItem(flagKey(namespace)) !== "1") {
    if (readList(namespace) === undefined) storeList(namespace, FIRST_RUN_DISABLED);
    try {
      localStorage.setItem(flagKey(namespace), "1");
    } catch (error) {
      console.error("Failed to set celebration first-run flag:", error);
    }
  }
  return new Set(readList(namespace) ?? []);
}

export function setCelebrationDisabled(pin: string | undefined, ids: Set<string>): void {
  const namespace = profileNamespace(pin);
  if (namespace) storeList(namespace, ids);
}

export function isCelebrationEnabled(trackerId: string, pin: string | undefined): boolean {
  return !getCelebrationDisabled(pin).has(trackerId);
}

export function toggleCelebration(trackerId: string, pin: string | undefined, enabled: boolean): void {
  const ids = getCelebrationDisabled(pin);
  if (enabled) ids.delete(trackerId);
  else ids.add(trackerId);
  setCelebrationDisabled(pin, ids);
}
