// Time zones for tests that run a case per zone: the 2026 days on which each
// one's clocks go forward and back, and zones that keep one offset all year
// (Kolkata's half hour, UTC).
export const CLOCK_CHANGES = [
  { zone: "America/New_York", forward: "2026-03-08", back: "2026-11-01" },
  { zone: "Europe/Berlin", forward: "2026-03-29", back: "2026-10-25" },
  { zone: "Australia/Sydney", forward: "2026-10-04", back: "2026-04-05" },
  { zone: "Pacific/Chatham", forward: "2026-09-27", back: "2026-04-05" },
] as const;

export const STEADY_ZONES = ["Asia/Kolkata", "UTC"] as const;

/** Runs `test` with this process's clocks in `zone`, and puts the zone back after it, also when it fails. */
export async function inZone<T>(zone: string, test: () => T | Promise<T>): Promise<T> {
  const before = process.env.TZ;
  process.env.TZ = zone;
  try {
    return await test();
  } finally {
    if (before === undefined) delete process.env.TZ;
    else process.env.TZ = before;
  }
}

/** The moment the local clock shows `time` ("HH:mm") on `date`, in the zone the process is in. */
export function localMoment(date: string, time: string): Date {
  const [year, month, day] = date.split("-").map(Number);
  const [hour, minute] = time.split(":").map(Number);
  return new Date(year, month - 1, day, hour, minute);
}

/** The date `days` after `date` ("YYYY-MM-DD"), counted without any time zone. */
export function datePlus(date: string, days: number): string {
  const [year, month, day] = date.split("-").map(Number);
  return new Date(Date.UTC(year, month - 1, day + days)).toISOString().slice(0, 10);
}
