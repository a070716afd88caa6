// The generated profile the day-row benches share: forty trackers, one row a
// day each, each written once. One year by default; BENCH_DAYS=1825 makes
// the full five years.
export const TRACKERS = 40;
export const DAYS = Number(process.env.BENCH_DAYS ?? 365);
export const FIRST_DAY = Date.UTC(2021, 0, 1);

export const dayOf = (d: number) => new Date(FIRST_DAY + d * 86_400_000).toISOString().slice(0, 10);

export function dailyRows(member: { crdt?: string } = {}) {
  const out = [];
  for (let t = 0; t < TRACKERS; t++)
    for (let d = 0; d < DAYS; d++) {
      const date = dayOf(d);
      out.push({
        date,
        category: "tracker",
        subcategory: "tracker-" + t,
        content: { entries: [{ id: `${t}-${d}`, severity: (d * 7 + t) % 10, notes: "a short note about the day" }] },
        tags: [],
        metadata: { created_at: date + "T12:00:00.000Z", updated_at: date + "T12:00:00.000Z", user_id: "default-user", version: 1, ...member },
      });
    }
  return out;
}
