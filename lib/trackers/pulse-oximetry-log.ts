// The pulse-oximetry page's own rules: the refusals of an empty save,
// one-line summaries and the tiles.
import { meanOf } from "./entry-log";
import type { TrackerEntry } from "./storage";
import { finiteNumber } from "./values";

/** Why a save is refused (shown under "Nothing to save"), or null when the entry holds something. */
export function refusal(entry: TrackerEntry): string | null {
  if (entry.kind === "spot") return entry.spo2 === undefined && entry.pulse === undefined ? "Enter an SpO₂ and/or pulse reading." : null;
  const own = Object.keys(entry).filter((k) => !["id", "timestamp", "date", "kind"].includes(k));
  return own.length === 0 ? "Enter at least one value from your pulse-ox report." : null;
}

const pair = (a: unknown, b: unknown, sep = "–") => (a !== undefined && b !== undefined ? `${a}${sep}${b}` : null);

/** One line for an entry; the device only where `withDevice` (the log tab). */
export function summary(entry: TrackerEntry, withDevice: boolean): string {
  const parts =
    entry.kind === "session"
      ? [
          pair(entry.startTime, entry.endTime),
          entry.spo2Min !== undefined && entry.spo2Max !== undefined ? `SpO₂ ${entry.spo2Min}–${entry.spo2Max}%` : null,
          entry.spo2PctUnder90 !== undefined ? `${entry.spo2PctUnder90}% <90` : null,
          entry.desat4PerHour !== undefined ? `ODI4 ${entry.desat4PerHour}` : null,
          entry.pulseMin !== undefined && entry.pulseMax !== undefined ? `HR ${entry.pulseMin}–${entry.pulseMax}` : null,
        ]
      : [
          entry.readTime as string | undefined,
          entry.spo2 !== undefined ? `SpO₂ ${entry.spo2}%` : null,
          entry.pulse !== undefined ? `HR ${entry.pulse}` : null,
          entry.context as string | undefined,
          withDevice ? (entry.device as string | undefined) : null,
        ];
  const line = parts.filter(Boolean).join(" · ");
  return line || (entry.kind === "session" ? "Session" : "Reading");
}


/** The analytics tiles' figures over the window's entries. */
export function oximetryTiles(entries: readonly TrackerEntry[]) {
  const spots = entries.filter((e) => e.kind !== "session");
  const sessions = entries.filter((e) => e.kind === "session");
  const spotSpo2 = spots.map((e) => finiteNumber(e.spo2)).filter((v): v is number => v !== null);
  const lows = [...spotSpo2, ...sessions.map((e) => finiteNumber(e.spo2Min)).filter((v): v is number => v !== null)];
  return {
    count: entries.length,
    spots: spots.length,
    sessions: sessions.length,
    avgSpo2: meanOf(spotSpo2),
    lowestSpo2: lows.length ? Math.min(...lows) : null,
    below95: spotSpo2.filter((v) => v < 95).length,
    below90: spotSpo2.filter((v) => v < 90).length,
  };
}
