// One notification per reminder and local day, whichever path fires it (a
// reminder row swept by the ticker, or the desktop loop in the tray), and
// however their ticks overlap: the mark is taken before anything is awaited.
// Marks are the open profile's own, so one member's dose does not silence
// another's at the same time.
import { currentNamespace } from "@/lib/session/crypto";

const PREFIX = "quorv-desktop-fired-";
const KEPT_DAYS = 2;
const DAY_AT_END = /-(\d{4})-(\d{1,2})-(\d{1,2})$/;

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
    forgetMarksBefore(due);
  } catch {
    // A storage that refuses the mark still lets this one notification through.
  }
  return true;
}

// A mark only matters on its own day; those more than two days before `due`
// are removed, so that one per reminder per day does not pile up for ever.
function forgetMarksBefore(due: Date): void {
  const oldest = new Date(due.getFullYear(), due.getMonth(), due.getDate() - KEPT_DAYS);
  const stale: string[] = [];
  for (let i = 0; i < localStorage.length; i++) {
    const key = localStorage.key(i);
    const day = key?.startsWith(PREFIX) ? DAY_AT_END.exec(key) : null;
    if (day && new Date(Number(day[1]), Number(day[2]) - 1, Number(day[3])) < oldest) stale.push(key!);
  }
  for (const key of stale) localStorage.removeItem(key);
}
