// The console is copied into the desktop host's output: what people record
// (medication, tracker and tag names, notes) must never reach it, while
// counts and reasons still do. Each case runs a road that logs and checks
// every console line written on the way.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { saveData } from "@/lib/daily-data";
import { addMedication, deleteMedication, updateMedication } from "@/lib/records/medications";
import { remindingDoses } from "@/lib/reminders/medications";
import { fireNotification, resetNotificationState } from "@/lib/reminders/notify";
import { loadLabReports } from "@/lib/records/labs/storage";
import { deployTracker } from "@/lib/customTrackers/store";
import { saveCustomEntry } from "@/lib/customTrackers/entries";

const WORD = "Levothyroxine";
// Parsers quote only the start of a long text, which gives the word away as well.
const GIVEAWAY = WORD.slice(0, 8).toLowerCase();

let lines: string[] = [];

beforeEach(async () => {
  resetBrowserStorage();
  resetNotificationState();
  await unlockProfile("8642");
  lines = [];
  for (const method of ["log", "info", "warn", "error", "debug"] as const) {
    vi.spyOn(console, method).mockImplementation((...args: unknown[]) => {
      lines.push(args.map((arg) => (arg instanceof Error ? `${arg.name}: ${arg.message}` : typeof arg === "string" ? arg : JSON.stringify(arg))).join(" "));
    });
  }
});
afterEach(() => vi.restoreAllMocks());

const cases: [string, () => Promise<unknown>][] = [
  [
    "adding, changing and deleting a medication with a refill reminder",
    async () => {
      const med = await addMedication({ brandName: WORD, refillDate: "2099-03-10", enableRefillReminders: true, refillReminderDays: 3 });
      const changed = await updateMedication([med], med.id, { genericName: WORD.toLowerCase() });
      await deleteMedication([changed], med.id);
    },
  ],
  ["a dose time that does not read as a time", async () => remindingDoses([{ id: "m1", reminderLabel: WORD, enableReminders: true, reminderTimes: [`with ${WORD}`] }])],
  ["a notification without permission", () => fireNotification(`Time for ${WORD}`, `${WORD} 50 mcg`)],
  ["a stored lab report that is not JSON", async () => {
    await saveData("2026-03-01", "user", "lab-results-1", `${WORD} level 4.2`);
    await loadLabReports();
  }],
  [
    "deploying a custom tracker and saving its entry",
    async () => {
      const tracker = await deployTracker({ name: WORD, fields: [{ id: "f1", name: "Dose", type: "number", required: false, description: "" }] });
      await saveCustomEntry(tracker, "2026-03-01", { f1: 50 });
    },
  ],
];

describe("console lines carry no health text", () => {
  it.each(cases)("%s", async (_name, road) => {
    await road();
    expect(lines.length).toBeGreaterThan(0);
    expect(lines.filter((line) => line.toLowerCase().includes(GIVEAWAY))).toEqual([]);
  });
});
