import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { db } from "@/lib/store";
import { saveData } from "@/lib/daily-data";
import {
  addMedication,
  deleteMedication,
  filterMedications,
  loadMedications,
  loadReminderMedications,
  markMedsAcquired,
  medicationValidators,
  refillStatus,
  searchMedications,
  updateMedication,
  type Medication,
} from "@/lib/records/medications";
import { formFrom, validateForm, withScheme } from "@/lib/records/medications/form";
import { armMedicationReminders, setReminderRowStore } from "@/lib/reminders";
import { resetMedicationState } from "@/lib/reminders/medications";
import { profileReminderRows } from "@/lib/reminders/profileRowStore";

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("4321");
  vi.useFakeTimers({ toFake: ["Date"], now: new Date(2026, 2, 1, 9, 0) });
});
afterEach(() => vi.useRealTimers());

const calendarRows = () => db.daily_data.where("category").equals("calendar").toArray();

describe("refill reminders", () => {
  it("keeps a reminder row 3 days before the refill date, and removes it when switched off", async () => {
    const med = await addMedication({ brandName: "Metformin", refillDate: "2026-03-10", enableRefillReminders: true, refillReminderDays: 3 });
    let [row] = await calendarRows();
    expect(row).toMatchObject({ date: "2026-03-07", subcategory: `refill-reminder-${med.id}` });
    expect(row.content).toEqual({
      id: `refill-reminder-${med.id}`,
      medicationId: med.id,
      medicationName: "Metformin",
      reminderDate: "2026-03-07",
      refillDate: "2026-03-10",
      message: "Refill reminder: Metformin needs refilling in 3 days",
      type: "medication-refill-reminder",
      source: "auto-generated",
    });

    const moved = await updateMedication([med], med.id, { refillDate: "2026-04-01" });
    [row] = await calendarRows();
    expect(row.date).toBe("2026-03-29");

    await updateMedication([moved], med.id, { enableRefillReminders: false });
    expect(await calendarRows()).toHaveLength(0);
  });

  it("creates none when switched on without a refill date", async () => {
    await addMedication({ genericName: "ibuprofen", enableRefillReminders: true });
    expect(await calendarRows()).toHaveLength(0);
  });

  it("keeps website, last fill and a 60-day interval, and a pickup moves the refill 60 days ahead", async () => {
    const med = await addMedication({
      brandName: "Lamictal",
      pharmacyWebsite: "https://pharmacy.example",
      lastFillDate: "2026-02-01",
      refillIntervalDays: 60,
      refillDate: "2026-03-02",
    });
    const [loaded] = await loadMedications();
    expect(loaded).toMatchObject({ pharmacyWebsite: "https://pharmacy.example", lastFillDate: "2026-02-01", refillIntervalDays: 60 });
    const picked = await markMedsAcquired([loaded], med.id);
    expect(picked.refillDate).toBe("2026-04-30");
    expect(picked.lastMedsAcquired).toBe(new Date(2026, 2, 1, 9, 0).toISOString());
  });
});

describe("medication rows", () => {
  it("trims texts and leaves empty ones out", async () => {
    const med = await addMedication({ brandName: "  Advil ", genericName: "", dose: " 200mg", tags: ["pain"] });
    expect(med).toMatchObject({ brandName: "Advil", dose: "200mg", kind: "prescription", showOnTimeline: true, refillReminderDays: 3 });
    expect("genericName" in med).toBe(false);
    const [row] = await db.daily_data.toArray();
    expect(row).toMatchObject({ date: "2026-03-01", category: "tracker", subcategory: `medications-${med.id}`, tags: ["pain"] });
  });

  it("loads two rows of one medication as one, and an update keeps the older row and soft-deletes the newer", async () => {
    const med = await addMedication({ brandName: "Keppra" });
    vi.setSystemTime(new Date(2026, 2, 2, 9, 0));
    // A merge brought in a second row for the same medication on another date.
    await saveData("2026-03-02", "tracker", `medications-${med.id}`, { ...med, dose: "500mg", updatedAt: new Date().toISOString() });
    const loaded = await loadMedications({ heal: false });
    expect(loaded).toHaveLength(1);
    expect(loaded[0].dose).toBe("500mg");

    await updateMedication(loaded, med.id, { dose: "750mg" });
    const rows = await db.daily_data.where("category").equals("tracker").sortBy("date");
    expect(rows[0].metadata.deleted_at).toBeUndefined();
    expect((rows[0].content as Medication).dose).toBe("750mg");
    expect(rows[1].metadata.deleted_at).toBeDefined();
    expect(await loadMedications()).toHaveLength(1);
  });

  it("shows the readable copy when a newer copy a merge brought cannot be read, and heals neither away", async () => {
    const med = await addMedication({ brandName: "Keppra" });
    vi.setSystemTime(new Date(2026, 2, 2, 9, 0));
    await saveData("2026-03-02", "tracker", `medications-${med.id}`, "{not json");
    expect((await loadMedications()).map((m) => m.brandName)).toEqual(["Keppra"]);
    const rows = await db.daily_data.where("category").equals("tracker").toArray();
    expect(rows.map((row) => row.metadata.deleted_at)).toEqual([undefined, undefined]);
  });

  it("refuses an update that blanks both names and leaves the stored record unchanged", async () => {
    const med = await addMedication({ brandName: "Zyrtec" });
    await expect(updateMedication([med], med.id, { brandName: "  ", genericName: "" })).rejects.toThrow(
      "Either brand name or generic name is required",
    );
    expect((await loadMedications())[0].brandName).toBe("Zyrtec");
  });

  it("deletes softly: the rows stay with deleted_at, the reminder goes, and loading skips it", async () => {
    const med = await addMedication({ brandName: "Sertraline", refillDate: "2026-03-10", enableRefillReminders: true });
    const events = vi.fn();
    vi.stubGlobal("window", new EventTarget());
    window.addEventListener("quorv-medications-changed", events);
    await deleteMedication([med], med.id);
    vi.unstubAllGlobals();
    expect(events).toHaveBeenCalledTimes(1);
    expect(await calendarRows()).toHaveLength(0);
    const [row] = await db.daily_data.toArray();
    expect(row.metadata.deleted_at).toBeDefined();
    expect(await loadMedications()).toEqual([]);
    await expect(deleteMedication([], med.id)).rejects.toThrow("Medication not found");
  });

  it("reads only the medication rows, not the years of tracker rows beside them", async () => {
    const med = await addMedication({ brandName: "Keppra" });
    await db.daily_data.bulkAdd(
      Array.from({ length: 60 }, (_, i) => ({
        date: `2025-01-${String((i % 28) + 1).padStart(2, "0")}`,
        category: i === 0 ? "user" : "tracker",
        subcategory: i === 0 ? "medications-elsewhere" : `pain-${i}`,
        content: { entries: [] },
        metadata: { created_at: "", updated_at: "", user_id: "u", version: 1 },
      })),
    );
    const decrypt = vi.spyOn(crypto.subtle, "decrypt");
    expect((await loadReminderMedications()).map((m) => m.id)).toEqual([med.id]);
    // The medication's row and the other category's row of the same name.
    expect(decrypt).toHaveBeenCalledTimes(2);
  });

  it("reads a record stored as JSON text", async () => {
    await saveData("2026-01-01", "tracker", "medications-old", JSON.stringify({ id: "old", genericName: "lithium", refillIntervalDays: "x" }));
    expect(await loadMedications()).toEqual([{ id: "old", genericName: "lithium" }]);
  });
});

describe("medication reminders", () => {
  it("arms the dose times of the stored medications that remind", async () => {
    setReminderRowStore(profileReminderRows);
    resetMedicationState();
    localStorage.setItem("quorv-notifications-enabled", "true");
    localStorage.setItem("quorv-medication-reminders", "true");
    await addMedication({ brandName: "Keppra", enableReminders: true, reminderTimes: ["9:00 PM"], reminderLabel: "evening pill" });
    await addMedication({ brandName: "Advil", reminderTimes: ["10:00 AM"] });
    // Tonight, tomorrow and the day after, for the one medication that reminds.
    expect(await armMedicationReminders(await loadReminderMedications())).toBe(3);
    const [row] = await db.daily_data.where("category").equals("reminders").toArray();
    expect(row.content).toMatchObject({ title: "💊 Time for your evening pill", fireAt: new Date(2026, 2, 1, 21, 0).toISOString() });
  });
});

describe("search and filters", () => {
  const meds: Medication[] = [
    { id: "a", brandName: "Tylenol", tags: ["pain relief"], conditionTreating: "Pain", enableReminders: true, refillDate: "2026-03-05" },
    { id: "b", genericName: "sertraline", notes: "helps with pain flares", active: false, refillDate: "2026-04-01" },
    { id: "c", brandName: "Painkiller Plus", prescribingDoctor: "Dr. Payne" },
  ];

  it("scores matches per field and sorts by score", () => {
    const found = searchMedications(meds, " pain ");
    expect(found.map((m) => [m.medication.id, m.relevanceScore, m.matchedFields])).toEqual([
      ["c", 1, ["brandName"]],
      ["a", 1.5, ["tags", "conditionTreating"]],
      ["b", 0.4, ["notes"]],
    ].sort((x, y) => (y[1] as number) - (x[1] as number)));
    expect(searchMedications(meds, "  ")).toEqual([]);
  });

  it.each([
    ["search text", "pain", {}, ["a", "b", "c"]],
    ["active only", "", { activeOnly: true }, ["a", "c"]],
    ["has reminders", "", { hasReminders: true }, ["a"]],
    ["needs refill within 7 days", "", { needsRefill: true }, ["a"]],
    ["doctor", "payne", {}, ["c"]],
  ])("filters by %s", (_name, query, filters, ids) => {
    expect(filterMedications(meds, query, filters).map((m) => m.id)).toEqual(ids);
  });

  it.each([
    ["(555) 123-4567", true],
    ["555.123.4567", true],
    ["5551234567", true],
    ["", true],
    ["555-1234", false],
    ["+1 555 123 4567", false],
  ])("phone %s valid: %s", (phone, valid) => expect(medicationValidators.isValidPhone(phone)).toBe(valid));

  it.each([
    ["2026-02-28", true],
    ["2026-02-31", false],
    ["2026-2-1", false],
  ])("date %s valid: %s", (date, valid) => expect(medicationValidators.isValidDate(date)).toBe(valid));
});

describe("form rules", () => {
  it.each([
    ["a stop before the start", { dateStarted: "2026-03-10", dateStopped: "2026-03-09" }, { dateStopped: "Date stopped cannot be before the date started." }],
    ["a stop on the start day", { dateStarted: "2026-03-10", dateStopped: "2026-03-10" }, {}],
    ["a start in 1850", { dateStarted: "1850-01-01" }, { dateStarted: "Please enter a valid date (YYYY-MM-DD)" }],
  ])("checks the dates: %s", (_case, dates, errors) => {
    const found = validateForm({ ...formFrom(), brandName: "Keppra", ...dates });
    expect(Object.fromEntries(Object.entries(found).filter(([, e]) => e))).toEqual(errors);
  });

  it.each([
    ["pharmacy.example/refill", "https://pharmacy.example/refill"],
    ["HTTP://Pharmacy.example", "HTTP://Pharmacy.example"],
    ["https://x.example", "https://x.example"],
    ["", ""],
  ])("website %s is stored as %s", (typed, stored) => expect(withScheme(typed)).toBe(stored));

  it.each([
    ["2026-03-01", "soon"],
    ["2026-02-28", "overdue"],
    ["2026-03-08", "soon"],
    ["2026-03-09", undefined],
  ])("a refill date of %s is %s on 2026-03-01", (date, status) => expect(refillStatus(date)).toBe(status));
});

describe("a medication's form open while a merge changes the medication", () => {
  it("saves the form's change into the merged medication: a field changed elsewhere stays, both texts stand", async () => {
    const med = await addMedication({ brandName: "Metformin", dosage: "500 mg", conditionTreating: "Diabetes" });
    const opened = await loadMedications();
    // A paired device's version, as a merge writes it, while the form is open.
    await updateMedication(await loadMedications(), med.id, { pharmacy: "Corner Pharmacy", conditionTreating: "Diabetes, type 2" });
    await updateMedication(opened, med.id, { dosage: "850 mg", conditionTreating: "Diabetes (since 2019)" });
    expect(await loadMedications()).toMatchObject([
      { id: med.id, dosage: "850 mg", pharmacy: "Corner Pharmacy", conditionTreating: "Diabetes (since 2019), type 2" },
    ]);
  });
});
