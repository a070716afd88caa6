// Older versions built some local-storage keys from the raw PIN. Each such key
// is moved to the namespace form (an existing namespace value wins) and
// removed, so that no PIN stays in a key name.

function move(oldKey: string, newKey: string): void {
  try {
    const value = localStorage.getItem(oldKey);
    if (value === null) return;
    if (localStorage.getItem(newKey) === null) localStorage.setItem(newKey, value);
    localStorage.removeItem(oldKey);
  } catch {
    // Storage refused: the next login tries again.
  }
}

// Keys written as prefix + separator + id.
export function moveKeysToNamespace(prefixes: readonly string[], separator: string, pin: string, namespace: string): void {
  if (!pin || pin === namespace) return;
  for (const prefix of prefixes) move(`${prefix}${separator}${pin}`, `${prefix}${separator}${namespace}`);
}

// Keys written as prefix + "-" + PIN + "-" + more (a routine id, a day).
export function moveKeysWithSuffixToNamespace(prefixes: readonly string[], pin: string, namespace: string): void {
  if (!pin || pin === namespace) return;
  const found: string[] = [];
  try {
    for (let i = 0; i < localStorage.length; i++) {
      const key = localStorage.key(i);
      if (key && prefixes.some((prefix) => key.startsWith(`${prefix}-${pin}-`))) found.push(key);
    }
  } catch {
    return;
  }
  for (const key of found) {
    const prefix = prefixes.find((p) => key.startsWith(`${p}-${pin}-`))!;
    move(key, `${prefix}-${namespace}-${key.slice(prefix.length + pin.length + 2)}`);
  }
}

const CELEBRATION_PREFIXES = ["quorv-celebration-disabled", "quorv-celebration-defaults-applied"];
const SURVIVAL_PREFIXES = ["survivalChecked", "lastCheckedDate", "survivalCount", "quorv-survival-migrated"];

// Run at every login and after a backup import.
export function migrateShellPinKeys(pin: string, namespace: string): void {
  moveKeysToNamespace(CELEBRATION_PREFIXES, "-", pin, namespace);
  moveKeysToNamespace(SURVIVAL_PREFIXES, "_", pin, namespace);
}
