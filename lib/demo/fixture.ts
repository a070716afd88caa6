// The demo profile's sample data: 130 rows over 57 consecutive days, built
// from small tables so that it reads like a real few weeks. Dates are those of
// this edition; `datedFixture` moves them so that the newest row is today.
import type { DailyDataRecord } from "@/lib/store";

export const FIXTURE_EDITION = "2026-03-31T12:00:00.000Z";
const FIRST_DAY = Date.UTC(2026, 1, 3); // 2026-02-03, day 0 of 57
const DAY_MS = 86_400_000;
export const FIXTURE_DAYS = 57;

export type FixtureRow = Omit<DailyDataRecord, "id" | "tags" | "images">;

function dayOf(index: number): string {
  return new Date(FIRST_DAY + index * DAY_MS).toISOString().slice(0, 10);
}

function timeOn(index: number, hour: number, minute = 0): string {
  return new Date(FIRST_DAY + index * DAY_MS + (hour * 60 + minute) * 60_000).toISOString();
}

function metadata(index: number, version: number) {
  const at = timeOn(index, 21);
  return { created_at: at, updated_at: at, user_id: "default-user", version };
}

// Days spread evenly over the span, so that each tracker appears throughout.
function spread(count: number, offset: number): number[] {
  return Array.from({ length: count }, (_, i) => Math.min(FIXTURE_DAYS - 1, Math.floor(((i + 0.5) * FIXTURE_DAYS) / count) + offset));
}

type EntryMaker = (day: number, n: number) => Record<string, unknown>;

const DAY_LIST_TRACKERS: [string, number, EntryMaker][] = [
  ["bathroom", 9, (d, n) => ({ episodeType: n % 3 ? "normal-bm" : "constipation", bristolScale: String(3 + (n % 3)), bowelCount: 1, painLevel: n % 3 ? "None" : "Mild", hydrationLevel: "good" })],
  ["head-pain", 8, (d, n) => ({ episodeType: n % 2 ? "migraine" : "tension", painLevel: 4 + (n % 5), location: ["left temple"], triggers: n % 2 ? ["weather", "screens"] : ["poor sleep"], treatments: ["dark room"], duration: 90 + 30 * (n % 4) })],
  ["pain", 7, (d, n) => ({ painLevel: 3 + (n % 6), locations: ["lower back", "hips"].slice(0, 1 + (n % 2)), painType: ["aching", "burning"][n % 2] })],
  ["upper-digestive", 6, (d, n) => ({ symptoms: ["nausea", "reflux"].slice(0, 1 + (n % 2)), severity: 2 + (n % 4), afterMeal: n % 2 === 0 })],
  ["joint", 5, (d, n) => ({ joints: ["left knee", "right wrist"].slice(0, 1 + (n % 2)), painLevel: 5, stiffnessMinutes: 20 + 10 * n, swelling: n % 2 === 1 })],
  ["brain-fog", 4, (d, n) => ({ severity: 4 + n, symptoms: ["word finding", "lost train of thought"], triggers: ["fatigue"] })],
  ["cardiac", 4, (d, n) => ({ episodeType: "palpitations", heartRate: 112 + 6 * n, duration: 10 + n, position: "standing" })],
  ["seizure", 4, (d, n) => ({ seizureType: n % 2 ? "focal-aware" : "absence", duration: 30 + 15 * n, awareness: "aware", recoveryMinutes: 10 * (n + 1) })],
  ["mental-health", 3, (d, n) => ({ mood: 4 + n, anxiety: 5 - n, copingUsed: ["breathing", "music"] })],
  ["dysautonomia", 2, (d, n) => ({ episodeType: "pots", standingHeartRate: 128 + 4 * n, lyingHeartRate: 72, symptoms: ["dizziness", "brain fog"] })],
  ["respiratory", 1, () => ({ episodeType: "shortness-of-breath", severity: 5, peakFlow: 380, rescueInhaler: true })],
];

// 61 entries over the 53 day lists: ten days hold two, two days none.
const DOUBLE_ENTRY = new Set([1, 5, 9, 14, 19, 24, 30, 36, 42, 48]);
const EMPTY_LIST = new Set([12, 33]);

function dayListRows(): FixtureRow[] {
  const rows: FixtureRow[] = [];
  let listNumber = 0;
  DAY_LIST_TRACKERS.forEach(([tracker, count, make], trackerIndex) => {
    spread(count, trackerIndex % 3).forEach((day, n) => {
      const entries = Array.from({ length: EMPTY_LIST.has(listNumber) ? 0 : DOUBLE_ENTRY.has(listNumber) ? 2 : 1 }, (_, k) => {
        const timestamp = timeOn(day, 9 + 5 * k + (n % 3), 15);
        return {
          id: `${tracker}-${Date.parse(timestamp)}`,
          timestamp,
          date: dayOf(day),
          time: timestamp.slice(11, 16),
          ...make(day, n + k),
          notes: k ? "Second one today." : "",
          tags: n % 4 === 0 ? ["flare"] : [],
          createdAt: timestamp,
          updatedAt: timestamp,
        };
      });
      listNumber++;
      rows.push({ date: dayOf(day), category: "tracker", subcategory: tracker, content: { entries }, metadata: metadata(day, 1 + (n % 6)) });
    });
  });
  return rows;
}

const SELF_CARE_ITEMS = ["Water", "Meds", "Stretch", "Fresh air", "Shower", "Eat something", "Rest"];

function selfCareRows(): FixtureRow[] {
  return spread(19, 0).map((day, n) => {
    const items = SELF_CARE_ITEMS.map((label, i) => ({ id: `item-${i + 1}`, label, checked: (i + n) % 3 !== 0 }));
    const completedCount = items.filter((item) => item.checked).length;
    return {
      date: dayOf(day),
      category: "tracker",
      subcategory: "self-care",
      content: { items, completedCount, totalCount: items.length },
      metadata: metadata(day, 1 + (n % 3)),
    };
  });
}

function cycleRows(): FixtureRow[] {
  // Seventeen days of one cycle, starting a week into the span.
  return Array.from({ length: 17 }, (_, n) => {
    const day = 7 + n;
    const at = timeOn(day, 8);
    return {
      date: dayOf(day),
      category: "tracker",
      subcategory: "reproductive-health",
      content: {
        cycleDay: n + 1,
        flow: n < 5 ? ["heavy", "heavy", "medium", "light", "spotting"][n] : "none",
        symptoms: n < 3 ? ["cramps", "fatigue"] : n === 13 ? ["ovulation pain"] : [],
        notes: n === 0 ? "Period started." : "",
      },
      metadata: { created_at: at, updated_at: at } as FixtureRow["metadata"],
    };
  });
}

function weatherRows(): FixtureRow[] {
  return spread(6, 1).map((day, n) => ({
    date: dayOf(day),
    category: "tracker",
    subcategory: "weather",
    content: [
      {
        weatherTypes: [["pressure-drop", "rain"], ["cold"], ["storm"], ["heat"], ["humid"], ["pressure-drop"]][n],
        impact: ["moderate", "mild", "severe", "mild", "moderate", "severe"][n],
        description: "Joints knew before the forecast did.",
        tags: [],
        timestamp: timeOn(day, 7, 30),
      },
    ],
    metadata: metadata(day, 1),
  }));
}

function energyRows(): FixtureRow[] {
  return [20, 38, 55].map((day, n) => ({
    date: dayOf(day),
    category: "tracker",
    subcategory: "energy",
    content: {
      date: dayOf(day),
      morningSpoons: 8 + n,
      activities: [
        { id: `activity-${n}-1`, name: "Shower", spoons: 2, timestamp: timeOn(day, 9) },
        { id: `activity-${n}-2`, name: "Groceries", spoons: 4, timestamp: timeOn(day, 13) },
      ],
      restPeriods: [{ id: `rest-${n}`, duration: 30, spoonsRestored: 1, timestamp: timeOn(day, 15) }],
      totalSpent: 6,
      totalRestored: 1,
      tags: [],
    },
    metadata: metadata(day, 2 + n),
  }));
}

function foodRows(): FixtureRow[] {
  return [0, 50].map((day, n) => ({
    date: dayOf(day),
    category: "tracker",
    subcategory: "food-choice",
    content: {
      simpleEntries: [{ id: `meal-${n}`, meal: "lunch", description: "Rice and soup", timestamp: timeOn(day, 12, 30) }],
      detailedEntries: [],
      generalNotes: n ? "Safe foods day." : "",
      tags: [],
    },
    metadata: metadata(day, 1),
  }));
}

function entryRows(): FixtureRow[] {
  const kinds: [string, number, number][] = [
    ["hydration-hydration-", 17, 10],
    ["sleep-sleep-", 5, 7],
    ["movement-movement-", 1, 17],
  ];
  return kinds.flatMap(([prefix, count, hour]) =>
    spread(count, 0).map((day, n) => ({
      date: dayOf(day),
      category: "tracker",
      subcategory: prefix + Date.parse(timeOn(day, hour, n)),
      content: "",
      metadata: metadata(day, 1),
    })),
  );
}

function diabetesRows(): FixtureRow[] {
  const meta = (day: number) => ({ created_at: timeOn(day, 20), updated_at: timeOn(day, 20), user_id: "default" }) as FixtureRow["metadata"];
  const readings = [44, 48, 52, 56].map((day, n) => ({
    date: dayOf(day),
    category: "health",
    subcategory: "diabetes",
    content: [{ id: `glucose-${n}`, value: 110 + 12 * n, unit: "mg/dL", context: "fasting", timestamp: timeOn(day, 7) }],
    metadata: meta(day),
  }));
  const timers = [46, 51, 56].map((day, n) => ({
    date: dayOf(day),
    category: "health",
    subcategory: "diabetes_timers",
    content: [{ id: `timer-${n}`, label: "Sensor change", startedAt: timeOn(day, 18), durationDays: 10 }],
    metadata: meta(day),
  }));
  return [...readings, ...timers];
}

export const FIXTURE_ROWS: readonly FixtureRow[] = [
  ...dayListRows(),
  ...selfCareRows(),
  ...cycleRows(),
  ...weatherRows(),
  ...energyRows(),
  ...foodRows(),
  ...entryRows(),
  ...diabetesRows(),
];
