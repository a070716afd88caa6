// Times the three stages of a clinician report over five years of forty
// trackers, each next to a plain pass over the same rows in the same run.
import { createContext } from "../lib/report/context";
import { assembleReportOptions, type ReportSource } from "../lib/report/gather/assemble";
import { REPORT_SECTIONS } from "../lib/report/sections";
import { ALL_TRACKER_IDS } from "../lib/report/wizard/catalog";
import { initialChoices } from "../lib/report/wizard/choices";
import { ReportPdfWriter } from "../lib/report/writer";
import type { DailyDataRecord } from "../lib/store";
import { random } from "./measure";

const rand = random(20261216);
const pick = <T>(list: readonly T[]) => list[Math.floor(rand() * list.length)];

const DAYS = 5 * 365;
const start = new Date(2021, 0, 1, 12);
const dateOf = (d: number) => {
  const day = new Date(start.getFullYear(), start.getMonth(), start.getDate() + d, 12);
  return `${day.getFullYear()}-${String(day.getMonth() + 1).padStart(2, "0")}-${String(day.getDate()).padStart(2, "0")}`;
};

const trackers = [...ALL_TRACKER_IDS, "mind-mood"].slice(0, 40);
const rows: DailyDataRecord[] = [];
for (const subcategory of trackers)
  for (let d = 0; d < DAYS; d++) {
    if (rand() < 0.3) continue;
    const date = dateOf(d);
    const entries = Array.from({ length: 1 + Math.floor(rand() * 3) }, (_, i) => ({
      id: `${subcategory}-${d}-${i}`,
      timestamp: `${date}T0${i + 7}:00:00`,
      severity: 1 + Math.floor(rand() * 10),
      triggers: ["Stress", "Heat", "Poor sleep"].filter(() => rand() < 0.4),
      tags: rand() < 0.05 ? ["cake"] : [],
      notes: pick(["ok", "rough day", "better"]),
    }));
    const at = `${date}T09:00:00`;
    rows.push({ date, category: "tracker", subcategory, content: { entries }, tags: [], metadata: { created_at: at, updated_at: at, user_id: "default-user", version: 1 } });
  }

const source: ReportSource = { trackerRows: rows, userRows: [], journalRows: [], allUserRows: [], medicationRows: [], customRows: [] };
const choices = { ...initialChoices(dateOf(0), dateOf(DAYS - 1)), selection: [...ALL_TRACKER_IDS], excludedTags: ["cake"] };

function timed<T>(work: () => T): { ms: number; value: T } {
  const t0 = performance.now();
  const value = work();
  return { ms: performance.now() - t0, value };
}

/** The reference: one walk over the rows that reads every entry once. */
function plainPass(): number {
  let items = 0;
  for (const row of rows) items += ((row.content as { entries?: unknown[] }).entries ?? []).length;
  return items;
}

const peakMb = () => (process.resourceUsage().maxRSS / 1024).toFixed(0);
// The median of five passes, so the first (unoptimised) one does not count alone.
const plain = Array.from({ length: 5 }, () => timed(plainPass).ms).sort((a, b) => a - b)[2] || 0.01;
const line = (stage: string, ms: number) =>
  console.log(`${stage}: ${rows.length} rows — ${ms.toFixed(1)} ms, plain pass ${plain.toFixed(2)} ms, ratio ${(ms / plain).toFixed(0)}x, peak RSS ${peakMb()} MB`);

const gathered = timed(() => assembleReportOptions(source, choices));
line("report gathering", gathered.ms);
const analysed = timed(() => {
  const context = createContext(gathered.value);
  return REPORT_SECTIONS.flatMap((section) => section(context) ?? []);
});
line(`report analysis (${analysed.value.length} blocks)`, analysed.ms);
const written = timed(() => {
  const writer = new ReportPdfWriter();
  writer.render(analysed.value);
  return writer.bytes();
});
line(`report PDF writing (${(written.value.length / 1024).toFixed(0)} KiB, ${written.value.length > 0 ? "ok" : "empty"})`, written.ms);
