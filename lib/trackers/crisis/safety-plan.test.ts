import { describe, expect, it } from "vitest";
import type { DailyDataRecord } from "@/lib/store/types";
import { defaultHopeReminders, newHopeReminder, readHopeReminders } from "./hope";
import { latestRecordRow } from "./records";
import {
  CRISIS_CONTACT_PROBLEM,
  defaultSafetyPlan,
  foldDrafts,
  mergePlans,
  missingParts,
  NO_DRAFTS,
  normalizeSafetyPlan,
  notFullySavedText,
  PERSONAL_CONTACT_PROBLEM,
} from "./safety-plan";

const NOW = new Date("2026-03-04T10:00:00Z");
const plan = (patch = {}) => ({ ...defaultSafetyPlan(NOW), ...patch });

describe("reading a stored safety plan", () => {
  it.each([
    ["nothing", undefined],
    ["unreadable JSON text", "{not json"],
    ["a list", []],
  ])("%s gives the default plan", (_, stored) => {
    expect(normalizeSafetyPlan(stored, NOW)).toEqual(defaultSafetyPlan(NOW));
  });

  it("lays the stored fields over the default and repairs lists that are not lists", () => {
    const read = normalizeSafetyPlan(JSON.stringify({ warningSignsPersonal: ["pacing"], reasonsToLive: "my cat", futureGoals: ["x"], extra: 1 }), NOW);
    expect(read.warningSignsPersonal).toEqual(["pacing"]);
    expect(read.reasonsToLive).toEqual([]);
    expect(read.futureGoals).toEqual(["x"]);
    expect(read.extra).toBe(1);
    expect(read.crisisHotlines[0]).toMatchObject({ name: "988 Suicide & Crisis Lifeline", phone: "988" });
  });
});

describe("folding what was typed but not added", () => {
  it("adds pending texts (trimmed, not twice) and a finished contact", () => {
    const { plan: folded, problems } = foldDrafts(plan({ safeSpaces: ["park"] }), {
      texts: { warningSignsPersonal: "  not sleeping ", safeSpaces: "park", reasonsToLive: "   " },
      personalContact: { name: " Sam ", phone: "555 0100", relationship: "" },
      crisisContact: {},
    });
    expect(problems).toEqual([]);
    expect(folded.warningSignsPersonal).toEqual(["not sleeping"]);
    expect(folded.safeSpaces).toEqual(["park"]);
    expect(folded.reasonsToLive).toEqual([]);
    expect(folded.emergencyContacts).toEqual([{ name: "Sam", phone: "555 0100" }]);
  });

  it.each([
    ["a personal contact with a name and no phone", { personalContact: { name: "Sam" } }, [PERSONAL_CONTACT_PROBLEM]],
    ["a crisis contact with only notes", { crisisContact: { notes: "after 5pm" } }, [CRISIS_CONTACT_PROBLEM]],
    ["both", { personalContact: { phone: "1" }, crisisContact: { name: "Dr K" } }, [PERSONAL_CONTACT_PROBLEM, CRISIS_CONTACT_PROBLEM]],
  ])("refuses %s", (_, drafts, problems) => {
    expect(foldDrafts(plan(), { ...NO_DRAFTS, ...drafts }).problems).toEqual(problems);
  });

  it("names the exact sentence for an unfinished personal contact", () => {
    expect(PERSONAL_CONTACT_PROBLEM).toBe(
      "The personal emergency contact you started needs both a name and a phone number. Finish it, or clear it, then save.",
    );
  });
});

describe("checking what the store kept", () => {
  const saved = plan({
    warningSignsPersonal: ["a"],
    copingStrategiesAlone: ["b"],
    reasonsToLive: ["c"],
    safeSpaces: ["d"],
    emergencyContacts: [{ name: "Sam", phone: "1" }],
  });

  it.each([
    ["nothing stored", null, ["the whole plan"]],
    ["everything kept", saved, []],
    ["reasons dropped", { ...saved, reasonsToLive: [] }, ["reasons to keep living"]],
    ["a contact's phone changed, the hotline lost", { ...saved, emergencyContacts: [{ name: "Sam", phone: "2" }], crisisHotlines: [] }, ["emergency contacts", "crisis contacts"]],
    ["two lists dropped", { ...saved, warningSignsPersonal: [], safeSpaces: [] }, ["warning signs", "safe spaces"]],
  ])("%s", (_, stored, missing) => {
    expect(missingParts(saved, stored)).toEqual(missing);
  });

  it("words the toast", () => {
    expect(notFullySavedText(["warning signs", "safe spaces"])).toBe(
      "Missing after saving: warning signs, safe spaces. Everything you typed is still here; please try Save again.",
    );
  });

  it("adds a plan typed over an unread one into the stored plan without losing either", () => {
    const stored = plan({ reasonsToLive: ["kids"], emergencyContacts: [{ name: "Mum", phone: "9" }] });
    const merged = mergePlans(stored, plan({ reasonsToLive: ["spring", "kids"], emergencyContacts: [{ name: "Sam", phone: "1" }] }));
    expect(merged.reasonsToLive).toEqual(["kids", "spring"]);
    expect(merged.emergencyContacts.map((c) => c.name)).toEqual(["Mum", "Sam"]);
    expect(merged.crisisHotlines).toHaveLength(1);
  });
});

describe("choosing the current record row", () => {
  const row = (date: string, metadata: Partial<DailyDataRecord["metadata"]>, content: unknown = {}, subcategory = "safety-plan") =>
    ({ date, category: "tracker", subcategory, content, metadata }) as DailyDataRecord;

  it("takes the row updated last, skipping deleted rows and other records", () => {
    const rows = [
      row("2026-01-01", { updated_at: "2026-02-01T00:00:00Z" }),
      row("2026-01-05", { updated_at: "2026-01-06T00:00:00Z" }),
      row("2026-01-09", { updated_at: "2026-03-01T00:00:00Z", deleted_at: "2026-03-02T00:00:00Z" }),
      row("2026-01-10", { updated_at: "2026-04-01T00:00:00Z" }, [], "hope-reminders"),
    ];
    expect(latestRecordRow(rows, "safety-plan")?.date).toBe("2026-01-01");
  });

  it("falls back to the content's updatedAt, then the row's date", () => {
    const rows = [row("2026-01-01", {}, JSON.stringify({ updatedAt: "2026-05-01T00:00:00Z" })), row("2026-02-01", {})];
    expect(latestRecordRow(rows, "safety-plan")?.date).toBe("2026-01-01");
  });
});

describe("hope reminders", () => {
  it("start with eight reminders in order", () => {
    const list = defaultHopeReminders(NOW);
    expect(list.map((r) => `${r.id}:${r.type}`)).toEqual(["hope-1:quote", "hope-2:quote", "hope-3:reason", "hope-4:goal", "hope-5:quote", "hope-6:reason", "hope-7:quote", "hope-8:goal"]);
  });

  it("a new reminder is trimmed, loses a blank meaning, and a blank content makes none", () => {
    expect(newHopeReminder("memory", "  the lake  ", "  ", NOW)).toEqual({ id: `hope-${NOW.getTime()}`, type: "memory", content: "the lake", dateAdded: NOW.toISOString() });
    expect(newHopeReminder("goal", "   ", "why", NOW)).toBeUndefined();
  });

  it("reads the stored list as JSON text too, skipping what is no reminder", () => {
    expect(readHopeReminders(JSON.stringify([{ id: "hope-9", type: "goal", content: "x", dateAdded: "d" }, 4]))).toHaveLength(1);
    expect(readHopeReminders("nope")).toEqual([]);
  });
});
