// The opt-in update check: at most every 12 hours, against the product's
// update manifest (its address can be set at build time).
export const APP_VERSION = "1.0.8";
export const BUILD_DATE = "2026-10-31";
export const UPDATE_MANIFEST_URL: string =
  (import.meta.env?.VITE_UPDATE_MANIFEST_URL as string | undefined) ?? "https://quorvane.app/version.json";

const ENABLED_KEY = "quorv-auto-update-check";
const LAST_CHECK_KEY = "quorv-auto-update-last-check";
const THROTTLE_MS = 43_200_000;
const TIMEOUT_MS = 8_000;

export type UpdateManifest = { version: string; released?: string; url?: string; notes?: string };

export function isAutoUpdateCheckEnabled(): boolean {
  return localStorage.getItem(ENABLED_KEY) === "true";
}

export function setAutoUpdateCheck(enabled: boolean): void {
  localStorage.setItem(ENABLED_KEY, enabled ? "true" : "false");
}

function parts(version: string): number[] {
  return version
    .trim()
    .replace(/^[vV]/, "")
    .split(".")
    .map((part) => {
      const number = parseInt(part, 10);
      return Number.isNaN(number) ? 0 : number;
    });
}

export function isNewerVersion(current: string, candidate: string): boolean {
  const a = parts(current);
  const b = parts(candidate);
  for (let i = 0; i < Math.max(a.length, b.length); i++) {
    const [x, y] = [a[i] ?? 0, b[i] ?? 0];
    if (y !== x) return y > x;
  }
  return false;
}

const optionalText = (value: unknown) => (typeof value === "string" ? value : undefined);

export async function autoUpdateCheck(url = UPDATE_MANIFEST_URL): Promise<UpdateManifest | undefined> {
  try {
    if (!isAutoUpdateCheckEnabled()) return undefined;
    const last = Number(localStorage.getItem(LAST_CHECK_KEY) ?? "NaN");
    if (Number.isFinite(last) && Date.now() - last < THROTTLE_MS) return undefined;
    const response = await fetch(url, {
      headers: { Accept: "application/json" },
      cache: "no-store",
      signal: AbortSignal.timeout(TIMEOUT_MS),
    });
    if (!response.ok) return undefined;
    const body: unknown = await response.json();
    if (typeof body !== "object" || body === null || Array.isArray(body)) return undefined;
    const manifest = body as Record<string, unknown>;
    if (typeof manifest.version !== "string") return undefined;
    localStorage.setItem(LAST_CHECK_KEY, String(Date.now()));
    if (!isNewerVersion(APP_VERSION, manifest.version)) return undefined;
    const found: UpdateManifest = { version: manifest.version };
    for (const field of ["released", "url", "notes"] as const) {
      const text = optionalText(manifest[field]);
      if (text !== undefined) found[field] = text;
    }
    return found;
  } catch {
    return undefined;
  }
}
