import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

// The profile open now, as the reminders see it.
const session = vi.hoisted(() => ({ owner: undefined as string | undefined }));
vi.mock("@/lib/session/crypto", async (importOriginal) => ({
  ...(await importOriginal<typeof import("@/lib/session/crypto")>()),
  currentNamespace: () => session.owner,
}));
import { memoryStorage } from "@/tests/support/memoryStorage";
import { inZone, localMoment } from "@/tests/support/zones";
import { resetCheckinState } from "./checkin";
import { resetMedicationState } from "./medications";
import { resetNotificationState } from "./notify";
import {
  armDailyCheckin,
  armMedicationReminders,
  desktopLoopTick,
  notificationIdOf,
  parseReminderTime,
  scheduleReminder,
  setReminderRowStore,
  startReminderTicker,
  sweepDueReminders,
  targetOfAction,
  type ReminderMedication,
  type ReminderRecord,
  type ReminderRowStore,
  watchLocalDate,
} from "./index";

type Row = { id: number; date: string; subcategory: string; content: ReminderRecord; updatedAt: string };

function memoryRowStore() {
  const rows: Row[] = [];
  let next = 1;
  const store: ReminderRowStore = {
    find: async (date, subcategory) => rows.find((row) => row.date === date && row.subcategory === subcategory),
    add: async (row, now) => void rows.push({ ...row, id: next++, updatedAt: now }),
    replaceContent: async (id, content, now) => {
      const row = rows.find((r) => r.id === id)!;
      row.content = content;
      row.updatedAt = now;
    },
    all: async () => rows.map((row) => ({ ...row, content: { ...row.content } })),
    remove: async (ids) => {
      for (const id of ids) rows.splice(rows.findIndex((row) => row.id === id), 1);
    },
  };
  return { rows, store };
}

let shown: { title: string; body?: string }[];
let rows: Row[];

// Local time of the test machine; the cases build their clocks with `new Date(y, m, d, h, min)`.
function at(year: number, month: number, day: number, hour: number, minute = 0) {
  vi.setSystemTime(new Date(year, month - 1, day, hour, minute));
}

beforeEach(() => {
  vi.useFakeTimers();
  at(2026, 3, 4, 12); // a Wednesday
  shown = [];
  class FakeNotification {
    static permission = "granted";
    static requestPermission = async () => "granted";
    constructor(title: string, options?: { body?: string }) {
      shown.push({ title, body: options?.body });
    }
  }
  vi.stubGlobal("Notification", FakeNotification);
  vi.stubGlobal("localStorage", memoryStorage());
  vi.stubGlobal("window", { innerWidth: 1280, matchMedia: () => ({ matches: true }) });
  vi.stubGlobal("navigator", { userAgent: "Mozilla/5.0 (X11; Linux x86_64)", platform: "Linux", maxTouchPoints: 0 });
  const memory = memoryRowStore();
  rows = memory.rows;
  setReminderRowStore(memory.store);
  resetNotificationState();
  resetCheckinState();
  resetMedicationState();
  session.owner = undefined;
});

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe("notification id", () => {
  it("daily-checkin always names notification 1183618952", () => {
    expect(notificationIdOf("daily-checkin")).toBe(1183618952);
  });

  it.each(["", "a", "med-reminder-bucket-8-0", "x".repeat(500), "💊 unicode key"])("%j stays within 1..2e9", (key) => {
    const id = notificationIdOf(key);
    expect(id).toBeGreaterThanOrEqual(1);
    expect(id).toBeLessThanOrEqual(2_000_000_000);
    expect(notificationIdOf(key)).toBe(id);
  });
});

describe("reminder rows and the sweep", () => {
  const remind = (id: string, minutesFromNow: number) =>
    scheduleReminder({
      id,
      title: `title ${id}`,
      body: `body ${id}`,
      fireAt: new Date(Date.now() + minutesFromNow * 60_000).toISOString(),
      source: "test",
    });

  it("fires a reminder 59 minutes late, retires one 61 minutes late without a notification, leaves future ones", async () => {
    await remind("late", -59);
    await remind("too-late", -61);
    await remind("future", 5);
    await expect(sweepDueReminders()).resolves.toEqual({ fired: 1, missed: 1 });
    expect(shown).toEqual([{ title: "title late", body: "body late" }]);
    expect(Object.fromEntries(rows.map((row) => [row.content.id, row.content.status]))).toEqual({
      late: "fired",
      "too-late": "missed",
      future: "pending",
    });
  });

  it("fires each reminder once, on the tick after it falls due", async () => {
    await remind("soon", 1.5);
    const stop = startReminderTicker();
    expect(startReminderTicker()).toBe(stop);
    await vi.advanceTimersByTimeAsync(60_000);
    expect(shown).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(60_000);
    await vi.advanceTimersByTimeAsync(60_000);
    expect(shown.map((n) => n.title)).toEqual(["title soon"]);
    stop();
  });

  it("scheduling an id again replaces its row on that date", async () => {
    await remind("same", 10);
    await remind("same", 20);
    expect(rows).toHaveLength(1);
    expect(rows[0].subcategory).toBe("reminder-same");
    expect(rows[0].date).toBe(rows[0].content.fireAt.slice(0, 10));
  });
});

describe("daily check-in", () => {
  const enable = (time: string, frequency = "daily") => {
    localStorage.setItem("quorv-notifications-enabled", "true");
    localStorage.setItem("quorv-daily-checkins", "true");
    localStorage.setItem("quorv-reminder-time", time);
    localStorage.setItem("quorv-reminder-frequency", frequency);
  };
  const fireTimes = () => rows.map((row) => new Date(row.content.fireAt)).sort((a, b) => +a - +b);

  it.each([
    ["00:30", 0, 30],
    ["07:05", 7, 5],
    ["garbage", 20, 0],
  ])("a time of %s is armed at %i:%i local", async (time, hour, minute) => {
    enable(time);
    await armDailyCheckin();
    const times = fireTimes();
    expect(times.length).toBeGreaterThanOrEqual(3);
    for (const fire of times) expect([fire.getHours(), fire.getMinutes()]).toEqual([hour, minute]);
  });

  it("keeps a window of the next four days, skipping today once its time has passed", async () => {
    enable("08:00");
    await expect(armDailyCheckin()).resolves.toBe(3);
    expect(fireTimes().map((t) => t.getDate())).toEqual([5, 6, 7]);
  });

  it("schedules no Saturday or Sunday row for weekdays only", async () => {
    at(2026, 3, 6, 9); // Friday
    enable("20:00", "weekdays");
    await expect(armDailyCheckin()).resolves.toBe(2);
    expect(fireTimes().map((t) => t.getDay())).toEqual([5, 1]);
  });

  it("a session left open past midnight re-arms, so the next days keep their rows", async () => {
    enable("20:00");
    at(2026, 3, 4, 23, 58);
    await armDailyCheckin();
    const rearm = vi.fn(() => void armDailyCheckin(true));
    const stop = watchLocalDate(rearm);
    await vi.advanceTimersByTimeAsync(60_000);
    expect(rearm).not.toHaveBeenCalled();
    // To 23:59 of each of the next five days, by the local clock (a clock change may make one 23 or 25 hours long).
    for (let day = 5; day < 10; day++) await vi.advanceTimersByTimeAsync(new Date(2026, 2, day, 23, 59).getTime() - Date.now());
    stop();
    expect(rearm).toHaveBeenCalledTimes(5);
    const pendingDays = rows.filter((row) => row.content.status === "pending").map((row) => new Date(row.content.fireAt).getDate());
    expect(Math.max(...pendingDays)).toBeGreaterThanOrEqual(12);
  });

  it("a new check-in time west of UTC leaves only rows of the new time", async () => {
    const zone = process.env.TZ;
    process.env.TZ = "America/Los_Angeles";
    try {
      at(2026, 3, 4, 9);
      enable("20:00"); // 03:00 UTC the next day: the last row lies past the four-day window of UTC dates
      await armDailyCheckin();
      enable("08:00");
      await armDailyCheckin(true);
      expect(fireTimes().map((t) => [t.getDate(), t.getHours()])).toEqual([
        [5, 8],
        [6, 8],
        [7, 8],
      ]);
    } finally {
      process.env.TZ = zone;
    }
  });

  it("switching it off leaves no pending check-in row, whatever its date", async () => {
    enable("20:00");
    await armDailyCheckin();
    at(2026, 3, 9, 12); // days later: older rows fall outside the cleared window
    await armDailyCheckin(true);
    localStorage.setItem("quorv-daily-checkins", "false");
    await expect(armDailyCheckin()).resolves.toBe(0);
    expect(rows.filter((row) => row.content.status === "pending")).toEqual([]);
  });
});

describe("medication reminders", () => {
  const switchOn = () => {
    localStorage.setItem("quorv-notifications-enabled", "true");
    localStorage.setItem("quorv-medication-reminders", "true");
  };
  const med = (id: string, extra: Partial<ReminderMedication> = {}): ReminderMedication => ({
    id,
    enableReminders: true,
    active: true,
    reminderTimes: ["8:00 AM"],
    ...extra,
  });

  it.each([
    ["7pm", { hour: 19, minute: 0 }],
    ["7 PM", { hour: 19, minute: 0 }],
    ["12:15 pm", { hour: 12, minute: 15 }],
    ["12am", { hour: 0, minute: 0 }],
    [" 08:30 ", { hour: 8, minute: 30 }],
    ["25:00", undefined],
    ["10:60", undefined],
    ["noon", undefined],
  ])("parses %j as %j", (text, time) => {
    expect(parseReminderTime(text)).toEqual(time);
  });

  it("two medications at eight share one notification naming the label and one more dose", async () => {
    at(2026, 3, 4, 6);
    switchOn();
    const count = await armMedicationReminders([med("a", { reminderLabel: "Levo" }), med("b")]);
    expect(count).toBe(3);
    expect(rows[0].content.title).toBe("💊 Time for your 8:00 AM meds");
    expect(rows[0].content.body).toBe("Take: Levo and 1 more dose. Open your medications to mark them taken.");
    expect(rows[0].content.id).toMatch(/^med-reminder-bucket-8-0-\d{4}-\d{2}-\d{2}$/);
  });

  // [zone, dose time, armed at (local), the local times the reminders fire at]: once a day at the time on the clock,
  // across the change (a time the change skips fires when the clock reaches it, one it repeats fires once).
  it.each([
    ["America/New_York", "7:30 PM", "2026-03-07 06:00", ["2026-03-07 19:30", "2026-03-08 19:30", "2026-03-09 19:30"]],
    ["America/New_York", "2:30 AM", "2026-03-07 06:00", ["2026-03-08 03:30", "2026-03-09 02:30"]],
    ["America/New_York", "1:30 AM", "2026-10-31 06:00", ["2026-11-01 01:30", "2026-11-02 01:30"]],
    ["Europe/Berlin", "1:30 AM", "2026-03-29 00:30", ["2026-03-29 01:30", "2026-03-30 01:30", "2026-03-31 01:30"]],
    ["Australia/Sydney", "10:30 AM", "2026-10-03 06:00", ["2026-10-03 10:30", "2026-10-04 10:30", "2026-10-05 10:30"]],
    ["Pacific/Chatham", "1:00 PM", "2026-09-26 06:00", ["2026-09-26 13:00", "2026-09-27 13:00", "2026-09-28 13:00"]],
    ["Asia/Kolkata", "11:59 PM", "2026-03-07 23:58", ["2026-03-07 23:59", "2026-03-08 23:59", "2026-03-09 23:59"]],
  ])("in %s a dose at %s armed on %s fires at %j", (zone, time, armedAt, fires) =>
    inZone(zone, async () => {
      const [day, clock] = armedAt.split(" ");
      vi.setSystemTime(localMoment(day, clock));
      switchOn();
      await expect(armMedicationReminders([med("a", { reminderTimes: [time] })])).resolves.toBe(fires.length);
      const fireAt = rows.map((row) => new Date(row.content.fireAt).getTime()).sort((a, b) => a - b);
      expect(fireAt).toEqual(fires.map((f) => localMoment(...(f.split(" ") as [string, string])).getTime()));
    }),
  );

  it("one medication names its dose; unreadable times are skipped with a warning", async () => {
    at(2026, 3, 4, 6);
    switchOn();
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    await armMedicationReminders([med("a", { dose: "50 mcg", reminderTimes: ["8:00 AM", "25:00"] })]);
    expect(warn).toHaveBeenCalledWith("[med-reminder] could not parse a time of med a — skipped");
    expect(rows[0].content.title).toBe("💊 Time for your medication");
    expect(rows[0].content.body).toBe("Take your dose · 50 mcg. Open your medications to mark it taken.");
  });

  it("turning the switch off removes every armed reminder", async () => {
    switchOn();
    await armMedicationReminders([med("a", { reminderTimes: ["9:00 PM"] })]);
    expect(rows.length).toBeGreaterThan(0);
    localStorage.setItem("quorv-medication-reminders", "false");
    await expect(armMedicationReminders([med("a", { reminderTimes: ["9:00 PM"] })])).resolves.toBe(0);
    expect(rows).toEqual([]);
    expect(localStorage.getItem("quorv-med-reminder-keys")).toBe("[]");
  });
});

describe("desktop loop", () => {
  beforeEach(() => {
    localStorage.setItem("quorv-desktop-background", "true");
    localStorage.setItem("quorv-notifications-enabled", "true");
    localStorage.setItem("quorv-daily-checkins", "true");
    localStorage.setItem("quorv-medication-reminders", "true");
    localStorage.setItem("quorv-reminder-time", "20:00");
  });
  const meds = [{ id: "m1", enableReminders: true, reminderTimes: ["8:00 PM"], reminderLabel: "Iron" }];

  it("fires the check-in and a due dose once per day within five minutes of their time", async () => {
    await desktopLoopTick(meds, new Date(2026, 2, 4, 19, 59));
    expect(shown).toEqual([]);
    await desktopLoopTick(meds, new Date(2026, 2, 4, 20, 0));
    await desktopLoopTick(meds, new Date(2026, 2, 4, 20, 3));
    expect(shown.map((n) => n.title)).toEqual(["Daily check-in 💜", "💊 Time for your Iron"]);
    await desktopLoopTick(meds, new Date(2026, 2, 5, 20, 4));
    expect(shown).toHaveLength(4);
    await desktopLoopTick(meds, new Date(2026, 2, 6, 20, 5));
    expect(shown).toHaveLength(4);
  });

  it("does nothing unless background mode is on", async () => {
    localStorage.setItem("quorv-desktop-background", "false");
    await desktopLoopTick(meds, new Date(2026, 2, 4, 20, 0));
    expect(shown).toEqual([]);
  });
});

// A small seeded generator, so that a failing case can be run again.
function seeded(seed: number) {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

describe("one notification per reminder, whichever path fires it", () => {
  beforeEach(() => {
    for (const key of ["quorv-desktop-background", "quorv-notifications-enabled", "quorv-medication-reminders", "quorv-daily-checkins"])
      localStorage.setItem(key, "true");
    localStorage.setItem("quorv-reminder-time", "21:30");
  });

  const TIMES = ["8:00 AM", "8:00 AM", "1:15 PM", "6:45 PM", "9:30 PM"];

  it.each(Array.from({ length: 12 }, (_, i) => i + 1))("seed %i: each dose time and the check-in come once", async (seed) => {
    const random = seeded(seed);
    const meds = Array.from({ length: 1 + Math.floor(random() * 4) }, (_, i) => ({
      id: `m${i}`,
      enableReminders: true,
      reminderTimes: [TIMES[Math.floor(random() * TIMES.length)]],
      reminderLabel: random() < 0.5 ? `Label ${i}` : undefined,
    }));
    at(2026, 3, 4, 0, 1);
    await armDailyCheckin();
    await armMedicationReminders(meds);
    // The truth: one notification per distinct time, and the check-in.
    const due = [...new Set(meds.flatMap((m) => m.reminderTimes).concat("9:30 PM"))].map((text) => parseReminderTime(text)!);
    due.sort((a, b) => a.hour * 60 + a.minute - (b.hour * 60 + b.minute));
    for (const time of due) {
      at(2026, 3, 4, time.hour, time.minute + Math.floor(random() * 3));
      // The ticker's sweeps and the loop's ticks, overlapping at their awaits.
      const paths = Array.from({ length: 2 + Math.floor(random() * 3) }, () =>
        random() < 0.5 ? sweepDueReminders() : desktopLoopTick(meds, new Date()),
      );
      await Promise.all(paths);
    }
    const doseTimes = new Set(meds.flatMap((m) => m.reminderTimes)).size;
    expect(shown.filter((n) => n.title.startsWith("💊"))).toHaveLength(doseTimes);
    expect(shown.filter((n) => n.title === "Daily check-in 💜")).toHaveLength(1);
  });

  it("marks are each profile's own: one member's dose does not silence another's at the same time", async () => {
    const meds = [{ id: "m1", enableReminders: true, reminderTimes: ["8:00 PM"] }];
    session.owner = "parent";
    await Promise.all([desktopLoopTick(meds, new Date(2026, 2, 4, 20, 0)), desktopLoopTick(meds, new Date(2026, 2, 4, 20, 0))]);
    session.owner = "teen";
    await desktopLoopTick(meds, new Date(2026, 2, 4, 20, 2));
    session.owner = "parent";
    await desktopLoopTick(meds, new Date(2026, 2, 4, 20, 3));
    expect(shown.filter((n) => n.title.startsWith("💊"))).toHaveLength(2);
  });
  it("keeps the marks of the last two days only, however many days the loop has run", async () => {
    const meds = [{ id: "m1", enableReminders: true, reminderTimes: ["8:00 PM"] }];
    localStorage.setItem("quorv-desktop-fired-other-2025-1-1", "1");
    for (let day = 1; day <= 40; day++) await desktopLoopTick(meds, new Date(2026, 0, day, 20, 0));
    const keys = Array.from({ length: localStorage.length }, (_, i) => localStorage.key(i)!);
    const marks = keys.filter((key) => key.startsWith("quorv-desktop-fired-"));
    // Day 40 of January is 9 February.
    expect(marks.map((key) => key.replace(/^.*?-(\d{4}-\d+-\d+)$/, "$1")).sort()).toEqual(["2026-2-7", "2026-2-8", "2026-2-9"]);
  });
});

describe("a click on a reminder", () => {
  it.each([
    ["the open profile's dose", "quorv-med-reminder@parent", "parent", { kind: "open", route: "/maintain/medications" }],
    ["the open profile's check-in", "quorv-daily-checkin@parent", "parent", { kind: "open", route: "/routines" }],
    ["another profile's dose", "quorv-med-reminder@teen", "parent", { kind: "otherProfile" }],
    ["a dose while locked", "quorv-med-reminder@teen", undefined, { kind: "otherProfile" }],
    ["a phone's recurring reminder, which names no profile", "quorv-med-reminder", "parent", { kind: "open", route: "/maintain/medications" }],
    ["an unknown action", "something-else@parent", "parent", { kind: "none" }],
    ["no action", undefined, "parent", { kind: "none" }],
  ])("%s", (_, action, open, target) => {
    expect(targetOfAction(action, open)).toEqual(target);
  });
});
