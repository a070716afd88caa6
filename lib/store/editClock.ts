// The times a write stamps. A device's clock may run behind (or ahead of)
// the devices it syncs with, and the merge keeps the later of two versions by
// these stamps, so:
//   - a write is stamped after every version it replaces or removes
//     (`stampAfter`): an edit made after another device's version arrived
//     wins over it whatever the two clocks say;
//   - a profile's stamps never go back (`editStamp`): each is after the
//     latest stamp this device made or saw in a merge (`noteSeenStamps`),
//     kept per profile, so a slow clock cannot stamp a later edit earlier
//     than one it already knows of. The stamp stays an ISO time.
// Each device also names itself per profile (`editDevice`) for the edit
// counts of editCounts.ts.

/** A stored time as milliseconds; a missing or unreadable one counts as 0. */
export function timeOf(text: unknown): number {
  const t = typeof text === "string" ? Date.parse(text) : NaN;
  return Number.isNaN(t) ? 0 : t;
}

/** `now`, or just after the latest of `replaced` when that is not earlier (ISO texts). */
export function stampAfter(now: string, ...replaced: unknown[]): string {
  const latest = Math.max(0, ...replaced.map(timeOf));
  return latest < timeOf(now) ? now : new Date(latest + 1).toISOString();
}

export const EDIT_CLOCK_KEY = "quorv-edit-clock-";

// A stamp seen further ahead of this clock than this (a backup made on a
// computer whose date was wrong) does not carry the profile's clock along:
// the rows holding it are still stamped after it when edited (`stampAfter`).
export const MAX_LEAD_MS = 86_400_000;

type ClockState = { last: number; device: string };

// Where the storage cannot be read or written, the clock lives for this session.
const unstored = new Map<string, ClockState>();

const newDeviceId = () => {
  const bytes = new Uint8Array(8);
  crypto.getRandomValues(bytes);
  return Array.from(bytes, (b) => b.toString(16).padStart(2, "0")).join("");
};

function parseClock(text: string | null): ClockState | undefined {
  try {
    const parsed: unknown = JSON.parse(text ?? "null");
    if (typeof parsed !== "object" || parsed === null) return undefined;
    const { last, device } = parsed as Partial<ClockState>;
    if (typeof device !== "string" || !/^[0-9a-f]{16}$/.test(device)) return undefined;
    return { last: typeof last === "number" && Number.isFinite(last) ? last : 0, device };
  } catch {
    return undefined;
  }
}

// An unreadable clock starts again from this device's time, under a new device name.
function readClock(namespace: string): ClockState {
  let stored: string | null = null;
  try {
    stored = localStorage.getItem(EDIT_CLOCK_KEY + namespace);
  } catch {
    // falls back to the session's clock
  }
  const state = parseClock(stored) ?? unstored.get(namespace);
  if (state) return state;
  const made = { last: 0, device: newDeviceId() };
  writeClock(namespace, made);
  return made;
}

function writeClock(namespace: string, state: ClockState): void {
  try {
    localStorage.setItem(EDIT_CLOCK_KEY + namespace, JSON.stringify(state));
    unstored.delete(namespace);
  } catch {
    unstored.set(namespace, state);
  }
}

/** The stamp of a write now: this device's time, or just after the latest stamp the profile knows. */
export function editStamp(namespace: string | undefined, now: number = Date.now()): string {
  const key = namespace ?? "";
  const state = readClock(key);
  const at = Math.max(now, state.last + 1);
  writeClock(key, { ...state, last: at });
  return new Date(at).toISOString();
}

/** The profile's time now without taking a stamp: this device's time, or the latest stamp the profile knows. */
export function editClockNow(namespace: string | undefined, now: number = Date.now()): string {
  return new Date(Math.max(now, readClock(namespace ?? "").last)).toISOString();
}

/** Moves the profile's clock up to the latest of `stamps` (ISO texts) a merge brought in. */
export function noteSeenStamps(namespace: string | undefined, stamps: Iterable<unknown>, now: number = Date.now()): void {
  const key = namespace ?? "";
  const state = readClock(key);
  let latest = state.last;
  for (const stamp of stamps) {
    const t = timeOf(stamp);
    if (t > latest && t <= now + MAX_LEAD_MS) latest = t;
  }
  if (latest > state.last) writeClock(key, { ...state, last: latest });
}

/** This device's name within the profile's edit counts: random, made once, never exported. */
export function editDevice(namespace: string | undefined): string {
  return readClock(namespace ?? "").device;
}
