// One notification per reminder and local day, whichever path fires it (a
// reminder row swept by the ticker, or the desktop loop in the tray), and
// however their ticks overlap: the mark is taken before anything is awaited.
// Marks are the open profile's own, so one member's dose does not silence
// another's at the same time.
import { currentNamespace } from "@/lib/session/crypto";

const PREFIX = "quorv-desktop-fired-";

function markOf(key: string, due: Date): string {
  const owner = currentNamespace();
  const day = `${due.getFullYear()}-${due.getMonth() + 1}-${due.getDate()}`;
  return `${PREFIX}${key}-${owner ? owner + "-" : ""}${day}`;
}

// True once for `key` on the local day of `due`: the caller fires, every later caller does not.
export function claimFiring(key: string, due: Date): boolean {
  const mark = markOf(key, due);
  try {
    if (localStorage.getItem(mark) === "1") return false;
    localStorage.setItem(mark, "1");
  } catch {
    // A storage that refuses the mark still lets this one notification through.
  }
  return true;
}
