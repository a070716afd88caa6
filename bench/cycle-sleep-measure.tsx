// Times reproductive health's calendar marks and month, its ovulation estimate
// and analytics over five years of daily records, and the sleep analytics over
// five years of nights, each next to a plain pass that only reads the same
// rows, and prints the ratios.
import { renderToStaticMarkup } from "react-dom/server";
import { CycleAnalytics } from "../components/trackers/reproductive-health/CycleAnalytics";
import { CycleCalendar } from "../components/trackers/reproductive-health/CycleCalendar";
import { OvulationPrediction } from "../components/trackers/reproductive-health/OvulationPrediction";
import { SleepAnalytics } from "../components/trackers/sleep/SleepAnalytics";
import { estimateOvulation } from "../lib/trackers/ovulation";
import { calendarMarks, cycleDaysOf, lmpInUse } from "../lib/trackers/reproductive-log";
import { normalizeSleep, sleepFigures, sleepInsights } from "../lib/trackers/sleep-log";
import type { DailyDataRecord } from "../lib/store";
import type { TrackerEntry } from "../lib/trackers/storage";
import { todayDate } from "../lib/trackers/when";
import { medianMs, random } from "./measure";

const rand = random(20261216);
const pick = <T,>(list: readonly T[]) => list[Math.floor(rand() * list.length)];
const some = <T,>(list: readonly T[], most: number) => [...new Set(Array.from({ length: Math.floor(rand() * (most + 1)) }, () => pick(list)))];
const DAYS = 5 * 365 + 1;
const now = new Date();
const dates = Array.from({ length: DAYS }, (_, back) => todayDate(new Date(now.getFullYear(), now.getMonth(), now.getDate() - back, 12)));

// Cycles of 26 to 31 days: flow first, the OPK peak and fertile fluid mid-cycle, a BBT rise after it.
function cycleRows(): DailyDataRecord[] {
  const rows: DailyDataRecord[] = [];
  let cycleDay = 1;
  let length = 28;
  let lmp = dates[dates.length - 1];
  for (const date of [...dates].reverse()) {
    if (cycleDay > length) [cycleDay, length, lmp] = [1, 26 + Math.floor(rand() * 6), date];
    const peak = length - 14;
    const day = {
      flow: cycleDay <= 5 ? pick(["heavy", "medium", "light", "spotting"]) : "none",
      pain: cycleDay <= 3 ? 3 + Math.floor(rand() * 6) : Math.floor(rand() * 3),
      mood: some(["happy", "calm", "tired", "irritable", "anxious"], 2),
      symptoms: cycleDay <= 4 ? some(["cramps", "bloating", "back pain", "fatigue"], 3) : [],
      libido: Math.floor(rand() * 11),
      cervicalFluid: Math.abs(cycleDay - peak) <= 1 ? "egg-white" : Math.abs(cycleDay - peak) <= 3 ? "creamy" : "sticky",
      bbt: rand() < 0.85 ? Math.round((cycleDay > peak ? 97.7 : 97.2) * 10 + rand() * 3) / 10 : null,
      energyLevel: pick(["low", "normal", "high"]),
      fertilitySymptoms: cycleDay === peak ? ["ovary twinge"] : [],
      opk: cycleDay >= peak - 3 && cycleDay <= peak + 1 ? (cycleDay === peak ? "peak" : "high") : rand() < 0.2 ? "negative" : null,
      ferning: null,
      spermEggExposure: false,
      lmpDate: lmp,
      notes: rand() < 0.1 ? "slept badly, heating pad helped" : "",
      tags: rand() < 0.01 ? ["NOPE"] : [],
    };
    rows.push({ id: rows.length + 1, date, category: "tracker", subcategory: "reproductive-health", content: day, tags: day.tags } as DailyDataRecord);
    cycleDay += 1;
  }
  return rows.reverse();
}

// One night per day, stored as JSON text; a tenth in the older shape without disruptions.
function nightRows(): { content: string }[] {
  return dates.map((date, i) => {
    const older = rand() < 0.1;
    const night: Record<string, unknown> = {
      id: `sleep-${Date.parse(date) + i}`,
      date,
      hoursSlept: Math.round((4 + rand() * 5) * 4) / 4,
      quality: pick(["Great", "Okay", "Restless", "Terrible"]),
      bedTime: "23:00",
      wakeTime: "07:00",
      notes: "",
      tags: rand() < 0.01 ? ["NOPE"] : [],
      createdAt: `${date}T07:30:00.000Z`,
      ...(older
        ? { wokeUpMultipleTimes: rand() < 0.4 }
        : {
            wakeFeeling: pick(["refreshed", "okay", "groggy", "exhausted"]),
            disruptions: rand() < 0.4 ? ["none"] : some(["bathroom", "pain", "anxiety", "noise", "temperature"], 3),
            dreamType: pick(["none", "pleasant", "vivid"]),
            preSleepFactors: some(["caffeine", "screen-time", "relaxation", "exercise", "stress", "alcohol"], 3),
            sleepAids: rand() < 0.5 ? ["none"] : some(["melatonin", "white-noise", "eye-mask"], 2),
            environmentIssues: [],
            hadNap: rand() < 0.25,
            napDuration: 20 + Math.floor(rand() * 60),
          }),
    };
    return { content: JSON.stringify(night) };
  });
}

const cycles = cycleRows();
const nights = nightRows();

// The plain pass: the rows read into days and nights, as the pages do before any figure.
const readDays = () => cycleDaysOf(cycles).records;
const readNights = (): TrackerEntry[] => nights.map((row) => normalizeSleep(JSON.parse(row.content) as TrackerEntry));
const days = readDays();
const allNights = readNights();
const lmp = lmpInUse(days[0], days);

const report = (label: string, count: number, workMs: number, passMs: number) =>
  console.log(`${label}: ${count} rows — ${workMs.toFixed(2)} ms, plain pass ${passMs.toFixed(2)} ms, ratio ${(workMs / passMs).toFixed(1)}x`);

// Each figure on rows read once, as the pages hold them after loading.
const cyclePass = medianMs(7, () => readDays().reduce((sum, d) => sum + (d.bbt ?? 0), 0));
report("cycle calendar (marks + month)", cycles.length, medianMs(7, () => renderToStaticMarkup(<CycleCalendar selected={dates[0]} onSelect={() => {}} modifiers={calendarMarks(days, true)} />)), cyclePass);
report("ovulation estimate", cycles.length, medianMs(7, () => estimateOvulation(days, lmp, 28, now)), cyclePass);
report(
  "ovulation card + cycle analytics render",
  cycles.length,
  medianMs(7, () => renderToStaticMarkup(<><OvulationPrediction entries={days} lmpDate={lmp} /><CycleAnalytics entries={days} lmpDate={lmp} /></>)),
  cyclePass,
);

const sleepPass = medianMs(7, () => readNights().reduce((sum, n) => sum + (n.hoursSlept as number), 0));
report("sleep figures + insights, all time", nights.length, medianMs(7, () => [sleepFigures(allNights), sleepInsights(allNights)]), sleepPass);
report("sleep analytics tab render (90-day window of five years)", nights.length, medianMs(7, () => renderToStaticMarkup(<SleepAnalytics entries={allNights} loading={false} />)), sleepPass);
