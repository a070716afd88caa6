// Preferences shared by every profile on this computer: plain local-storage
// keys, read with a default and written as text. A storage that refuses a read
// gives the default; one that refuses a write loses it.

export function readDevicePref(key: string, fallback: string): string {
  try {
    return localStorage.getItem(key) ?? fallback;
  } catch {
    return fallback;
  }
}

export function writeDevicePref(key: string, value: string): void {
  try {
    localStorage.setItem(key, value);
  } catch {
    // Lost; these are conveniences, never records.
  }
}

// A switch stored as "true"/"false": on only when "true".
export const readDeviceFlag = (key: string) => readDevicePref(key, "false") === "true";
export const writeDeviceFlag = (key: string, on: boolean) => writeDevicePref(key, on ? "true" : "false");
