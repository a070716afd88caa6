import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { db } from "@/lib/store";
import { setReminderRowStore } from "@/lib/reminders";
import { profileReminderRows } from "@/lib/reminders/profileRowStore";
import {
  deviceDisplayName,
  deviceGroups,
  formFromTimer,
  formProblem,
  loadDeviceEvents,
  loadTimers,
  readDeviceEvents,
  readTimers,
  saveTimer,
  scaledSize,
  stopTimer,
  timerEvent,
  timerReminders,
  timerFromForm,
  timeRemaining,
  type DeviceTimer,
  type TimerForm,
} from "@/lib/records/devices";

const DAY = 86_400_000;
const form = (fields: Partial<TimerForm> = {}): TimerForm => ({
  type: "cgm",
  customName: "",
  label: "",
  date: "2026-03-01",
  time: "08:00",
  days: "10",
  serialNumber: "",
  lotNumber: "",
  ...fields,
});
const START = new Date(2026, 2, 1, 8, 0).getTime();

describe("timers", () => {
  it("runs a 10-day sensor from the 1st at 08:00 to the 11th at 08:00, warning on the 10th", () => {
    const timer = timerFromForm(form(), "timer-1");
    expect(timer).toMatchObject({ name: "CGM Sensor Timer", inserted_at: new Date(START).toISOString(), expires_at: new Date(2026, 2, 11, 8, 0).toISOString() });
    const [lead, due] = timerReminders(timer);
    expect(lead).toMatchObject({ key: "device-timer-timer-1-lead", title: "📊 CGM Sensor Timer expires tomorrow", fireAt: new Date(2026, 2, 10, 8, 0) });
    expect(due).toMatchObject({ key: "device-timer-timer-1", title: "📊 Time to change CGM Sensor Timer", body: "Your CGM Sensor is due now." });
    // Hours left are hours of time, whatever clock change lies between (New York's clocks go forward on the 8th).
    expect(timeRemaining(timer, new Date(2026, 2, 11, 8).getTime() - 7 * DAY - 21 * 3_600_000).text).toBe("7d 21h remaining");
    expect(timeRemaining(timer, START + 10 * DAY).text).toBe("⚠️ EXPIRED!");
  });

  it.each([
    [7, 7, true],
    [9, 9, false],
    [0.2, 0, true],
  ])("stopping a 10-day sensor after %s days lasts %s days, early: %s", (days, actual, early) => {
    const timer = timerFromForm(form(), "timer-1");
    expect(timerEvent(timer, "stopped", START + days * DAY)).toMatchObject({ action: "stopped", expectedDays: 10, actualDays: actual, earlyFailure: early });
  });

  it("reads an old glp1 timer as an injectable, and keeps a custom device's label as its name", () => {
    expect(deviceDisplayName({ type: "glp1" })).toBe("Injectable");
    const custom = timerFromForm(form({ type: "custom", label: "Wound vac canister" }), "t");
    expect(custom).toMatchObject({ customName: "Wound vac canister", name: "Wound vac canister" });
    expect(deviceDisplayName(custom)).toBe("Wound vac canister");
  });

  it.each([
    ["2026-02-30", "08:00", "Start date 2026-02-30 is not a day on the calendar."],
    ["1899-03-01", "", "Start date cannot be before 1900."],
    ["2026-03-01", "8 am", 'Time "8 am" could not be read: write it as HH:mm on the 24-hour clock.'],
  ])("refuses a timer started %s at %j", (date, time, sentence) => {
    expect(formProblem(form({ date, time }))).toEqual({ title: "Check the date", description: sentence });
  });

  it("counts a timer's days by calendar date across the autumn clock change, so saving it untouched moves nothing", () => {
    const zone = process.env.TZ;
    process.env.TZ = "America/New_York";
    try {
      // A 3-day pump site from 10/31 10:00 runs to 11/3 10:00: 73 hours, as the clocks fall back on 11/1.
      const started = timerFromForm(form({ type: "pump", date: "2026-10-31", time: "10:00", days: "3" }), "timer-1");
      expect(Date.parse(started.expires_at) - Date.parse(started.inserted_at)).toBe(73 * 3_600_000);
      const edited = formFromTimer(started);
      expect(edited.days).toBe("3");
      expect(timerFromForm(edited, "timer-1")).toEqual(started);
    } finally {
      process.env.TZ = zone;
    }
  });

  // The warning fires at the expiry's own clock time on the calendar day before, whatever the clocks did in between.
  it.each([
    ["America/New_York", "2026-03-05", "08:00", "3", "2026-03-07T08:00:00-05:00"],
    ["America/New_York", "2026-10-29", "10:00", "3", "2026-10-31T10:00:00-04:00"],
    ["America/New_York", "2026-10-29", "22:30", "3", "2026-10-31T22:30:00-04:00"],
    ["Europe/Berlin", "2026-03-26", "07:15", "3", "2026-03-28T07:15:00+01:00"],
    ["Europe/Berlin", "2026-10-23", "09:00", "2", "2026-10-24T09:00:00+02:00"],
    ["Europe/Berlin", "2026-06-01", "09:00", "10", "2026-06-10T09:00:00+02:00"],
  ])("in %s a timer started %s %s for %s days warns \"expires tomorrow\" at %s", (zone, date, time, days, lead) => {
    const before = process.env.TZ;
    process.env.TZ = zone;
    try {
      const [warning, due] = timerReminders(timerFromForm(form({ date, time, days }), "timer-1"));
      expect(warning.fireAt.getTime()).toBe(Date.parse(lead));
      expect([due.fireAt.getHours(), due.fireAt.getMinutes()]).toEqual([warning.fireAt.getHours(), warning.fireAt.getMinutes()]);
    } finally {
      process.env.TZ = before;
    }
  });

  it.each([
    ["", "Missing Information", "Please fill in the date and how many days it lasts. (Time is optional.)"],
    ["0x10", "Check how many days", "Lasts must be a number; “0x10” is not one."],
    ["400", "Check how many days", "Lasts must be between 1 and 365 days; 400 is outside that range."],
    ["2.5", "Check how many days", "Lasts must be a whole number of days."],
  ])("refuses %j days with a sentence that says why", (days, title, description) => {
    expect(formProblem(form({ days }))).toEqual({ title, description });
  });

  it.each([
    [4000, 3000, 1024, 768],
    [3000, 4000, 768, 1024],
    [800, 600, 800, 600],
  ])("scales a %s×%s photo to %s×%s", (w, h, sw, sh) => expect(scaledSize(w, h)).toEqual({ width: sw, height: sh }));
});

describe("timer storage", () => {
  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("4321");
    setReminderRowStore(profileReminderRows);
    vi.useFakeTimers({ toFake: ["Date"], now: START - 3_600_000 });
  });
  afterEach(() => vi.useRealTimers());

  const rows = (category: string) => db.daily_data.where("category").equals(category).toArray();

  it.each<[string, unknown]>([
    ["text that is not JSON", '[{"id": "cut off'],
    ["a number", 42],
    ["a list holding something that is no timer or event", [{ id: 7 }]],
  ])("a day row holding %s: the other timers and events are listed and the row is counted", async (_, content) => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    await saveTimer(form(), { kind: "start" });
    vi.setSystemTime(START);
    await saveTimer(form({ type: "pump", date: "2026-03-02" }), { kind: "start" });
    for (const subcategory of ["diabetes_timers", "device-timer-log"]) {
      await db.daily_data.add({ date: "2026-02-20", category: "health", subcategory, content, tags: [], metadata: { created_at: "", updated_at: "", user_id: "", version: 1 } });
    }
    const timers = await readTimers();
    expect([timers.records.length, timers.unreadable]).toEqual([2, 1]);
    const events = await readDeviceEvents("2026-01-01", "2026-12-31");
    expect([events.records.length, events.unreadable]).toEqual([2, 1]);
  });

  it("start writes the day list, the calendar entry, both reminders and a started event", async () => {
    const timer = await saveTimer(form({ serialNumber: " SN1 " }), { kind: "start" });
    expect(await loadTimers()).toEqual([timer]);
    const [calendar] = await rows("calendar");
    expect(calendar.date).toBe("2026-03-11");
    expect(JSON.parse(calendar.content as string).events).toEqual([{ id: `timer-${timer.id}`, title: "📊 Change CGM Sensor Timer", date: "2026-03-11", color: "#3b82f6" }]);
    const reminders = (await rows("reminders")).map((r) => (r.content as { id: string }).id).sort();
    expect(reminders).toEqual([`device-timer-${timer.id}`, `device-timer-${timer.id}-lead`]);
    const [started] = await loadDeviceEvents("2026-01-01", "2026-12-31");
    expect(started).toMatchObject({ action: "started", expectedDays: 10, serialNumber: "SN1" });
    expect(started.actualDays).toBeUndefined();
  });

  it("a correction keeps one entry and logs nothing; a restart logs how long the replaced device lasted", async () => {
    const timer = await saveTimer(form(), { kind: "start" });
    const corrected = await saveTimer(form({ time: "09:00" }), { kind: "edit", timer });
    // The stored copy carries the time of the correction, which merges with a paired device compare.
    expect(await loadTimers()).toEqual([{ ...corrected, updatedAt: expect.any(String) }]);
    expect(await loadDeviceEvents("2026-01-01", "2026-12-31")).toHaveLength(1);

    vi.setSystemTime(START + 5 * DAY);
    const restarted = await saveTimer(form({ date: "2026-03-06", days: "14" }), { kind: "restart", timer: corrected });
    expect(await loadTimers()).toEqual([restarted]);
    const timerRows = (await rows("health")).filter((r) => r.subcategory === "diabetes_timers");
    expect(timerRows.map((r) => r.date)).toEqual(["2026-03-06"]);
    const [latest] = await loadDeviceEvents("2026-01-01", "2026-12-31");
    expect(latest).toMatchObject({ action: "restarted", expectedDays: 10, actualDays: 5, earlyFailure: true });
    // The old change day no longer carries the entry.
    expect((await rows("calendar")).map((r) => r.date)).toEqual(["2026-03-20"]);
  });

  it("stop removes the timer, its calendar entry and reminders, and gives a warranty candidate when early", async () => {
    const timer: DeviceTimer = await saveTimer(form(), { kind: "start" });
    vi.setSystemTime(START + 7 * DAY);
    await stopTimer(timer);
    expect(await loadTimers()).toEqual([]);
    expect(await rows("calendar")).toEqual([]);
    expect(await rows("reminders")).toEqual([]);
    expect((await rows("health")).map((r) => r.subcategory)).toEqual(["device-timer-log", "device-timer-log"]);
    const events = await loadDeviceEvents("2026-01-01", "2026-12-31");
    expect(events[0]).toMatchObject({ action: "stopped", actualDays: 7, earlyFailure: true });
    expect(deviceGroups(events)).toEqual([{ key: "cgm", icon: "📊", name: "CGM Sensor", changes: 1, averageDays: 7, early: 1 }]);
  });
});
