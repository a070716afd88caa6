// When this device last exchanged data with each paired device, on the page's
// own clock: taken when the other device's answer (or its pushed snapshot)
// was merged here. The host's record of a sync is stamped on the host
// process's clock, which can differ from the one the page reads the age
// with; an age from this record and the page's clock is the true one.
export const SYNCED_AT_KEY = "quorv-peer-synced-at";

type Record = { [peerId: string]: number };

function read(): Record {
  try {
    const parsed: unknown = JSON.parse(localStorage.getItem(SYNCED_AT_KEY) ?? "{}");
    if (typeof parsed !== "object" || parsed === null || Array.isArray(parsed)) return {};
    return Object.fromEntries(Object.entries(parsed).filter(([, ms]) => typeof ms === "number" && Number.isFinite(ms) && ms > 0));
  } catch {
    return {};
  }
}

function write(record: Record): void {
  try {
    localStorage.setItem(SYNCED_AT_KEY, JSON.stringify(record));
  } catch {
    // The host's record of the sync stays as the fallback.
  }
}

export function noteSynced(peerId: string, now: number = Date.now()): void {
  if (peerId) write({ ...read(), [peerId]: now });
}

export function forgetSynced(peerId: string): void {
  const { [peerId]: _gone, ...rest } = read();
  write(rest);
}

/** Seconds since 1970 of the last exchange with the peer, on this page's clock; undefined when none was noted. */
export function syncedAtUnix(peerId: string): number | undefined {
  const ms = read()[peerId];
  return ms === undefined ? undefined : ms / 1000;
}
