// Writes the profile's lock and the desktop window's close wait for: a page's
// last words, typed within its auto-save pause, reach the store before the key
// is wiped or the process ends. A hold answers the writes it has still to
// end, or nothing when nothing waits.
import { beforeHostCloses } from "@/lib/host";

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

beforeHostCloses(() => Promise.allSettled(writesBeforeLock()));
