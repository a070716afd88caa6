// The times a write stamps. A device's clock may run behind (or ahead of)
// the devices it syncs with, and the merge keeps the later of two versions by
// these stamps, so a write is stamped after every version it replaces or
// removes: an edit made after another device's version arrived wins over it
// whatever the two clocks say.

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
