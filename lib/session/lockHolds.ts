// Writes the profile's lock waits for: a page's last words, typed within its
// auto-save pause, reach the store before the key is wiped. A hold answers
// the writes it has still to end, or nothing when nothing waits.
type Hold = () => Promise<void> | undefined;

const holds = new Set<Hold>();

/** Registers a hold; answers the function that takes it back. */
export function holdLock(hold: Hold): () => void {
  holds.add(hold);
  return () => void holds.delete(hold);
}

/** Starts every held write now; answers those still running. */
export function writesBeforeLock(): Promise<void>[] {
  return [...holds].map((hold) => hold()).filter((write) => write !== undefined);
}
