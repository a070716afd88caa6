// The opt-in update check: at most every 12 hours, against the product's
// update manifest (its address can be set at build time).
import { version } from "@/package.json";

// The version is written once, in package.json; the host's build reads it there too.
export const APP_VERSION: string = version;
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

// A version as the pages show it: one "v", whether the manifest wrote one or not.
export const versionLabel = (version: string) => `v${version.trim().replace(/^v/i, "")}`;

const optionalText = (value: unknown) => (typeof value === "string" ? value : undefined);

// The manifest, or a failure: a status other than success, or a body without a text `version`.
export async function fetchUpdateManifest(url = UPDATE_MANIFEST_URL): Promise<UpdateManifest> {
  const response = await fetch(url, {
    headers: { Accept: "application/json" },
    cache: "no-store",
    signal: AbortSignal.timeout(TIMEOUT_MS),
  });
  if (!response.ok) throw new Error(`Update server responded with ${response.status}`);
  const body: unknown = await response.json().catch(() => undefined);
  const manifest = typeof body === "object" && body !== null && !Array.isArray(body) ? (body as Record<string, unknown>) : {};
  if (typeof manifest.version !== "string") throw new Error("Update manifest is malformed");
  const found: UpdateManifest = { version: manifest.version };
  for (const field of ["released", "url", "notes"] as const) {
    const text = optionalText(manifest[field]);
    if (text !== undefined) found[field] = text;
  }
  return found;
}

// Every web view words a failed connection its own way; all of them mean the site was not reached.
const UNREACHED = /failed to fetch|networkerror|aborted|load failed|network connection was lost|could not connect/i;

export function updateErrorMessage(error: unknown, url = UPDATE_MANIFEST_URL): string {
  const text = error instanceof Error ? error.message : typeof error === "string" ? error : "";
  const unreached = error instanceof TypeError || (error instanceof DOMException && /abort|timeout/i.test(error.name)) || UNREACHED.test(text);
  if (unreached) return `Could not reach ${new URL(url).host}. Check your internet connection and try again.`;
  return text || "Could not reach the update server";
}

// The download address comes from the network: only web addresses are opened.
export function isWebAddress(url: string): boolean {
  try {
    return ["https:", "http:"].includes(new URL(url).protocol);
  } catch {
    return false;
  }
}

export async function autoUpdateCheck(url = UPDATE_MANIFEST_URL): Promise<UpdateManifest | undefined> {
  try {
    if (!isAutoUpdateCheckEnabled()) return undefined;
    const last = Number(localStorage.getItem(LAST_CHECK_KEY) ?? "NaN");
    if (Number.isFinite(last) && Date.now() - last < THROTTLE_MS) return undefined;
    const manifest = await fetchUpdateManifest(url);
    localStorage.setItem(LAST_CHECK_KEY, String(Date.now()));
    return isNewerVersion(APP_VERSION, manifest.version) ? manifest : undefined;
  } catch {
    return undefined;
  }
}
