// Times the first render of the diabetes page's "All time" analytics and
// charts over five years at eight readings a day, next to a plain pass that
// only reads the same day rows into entries, and prints the ratio.
import { renderToStaticMarkup } from "react-dom/server";
import { DiabetesAnalytics } from "../components/trackers/diabetes/DiabetesAnalytics";
import { readingInMemory } from "../lib/trackers/diabetes-log";
import type { TrackerEntry } from "../lib/trackers/storage";
import { random, medianMs } from "./measure";

/** Deterministic pseudo-random numbers so every run measures the same rows. */
const TYPES = ["rapid-acting", "long-acting", "mixed", ""];
const rand = random(20240610);
const days: { date: string; content: TrackerEntry[] }[] = [];
const start = new Date(2020, 0, 1, 12);
for (let d = 0; d < 5 * 365 + 1; d++) {
  const day = new Date(start.getFullYear(), start.getMonth(), start.getDate() + d, 12);
  const date = `${day.getFullYear()}-${String(day.getMonth() + 1).padStart(2, "0")}-${String(day.getDate()).padStart(2, "0")}`;
  const content = Array.from({ length: 8 }, (_, i) => ({
    id: `diabetes-${day.getTime() + i}`,
    date,
    user_id: "default",
    entry_date: date,
    entry_time: `${String(i * 3).padStart(2, "0")}:${String(Math.floor(rand() * 60)).padStart(2, "0")}`,
    blood_glucose: Math.round(50 + rand() * 220),
    ...(rand() < 0.4 ? { insulin_type: TYPES[Math.floor(rand() * TYPES.length)], insulin_amount: Math.round(rand() * 20) / 2 } : {}),
    ...(rand() < 0.3 ? { carbs: Math.round(rand() * 90) } : {}),
    tags: [],
    created_at: new Date(day.getTime() + i * 3_600_000).toISOString(),
  }));
  days.push({ date, content });
}

// What the page does before the analytics: every day's list read into entries.
const readAll = () => days.flatMap((day) => day.content.map(readingInMemory));
const entries = readAll();
const renderMs = medianMs(7, () => renderToStaticMarkup(<DiabetesAnalytics entries={readAll()} window={null} />));
const passMs = medianMs(7, () => readAll().reduce((sum, e) => sum + (e.blood_glucose as number), 0));
console.log(
  `diabetes analytics, all time: ${entries.length} entries — first render ${renderMs.toFixed(2)} ms, plain pass ${passMs.toFixed(2)} ms, ratio ${(renderMs / passMs).toFixed(1)}x`,
);
