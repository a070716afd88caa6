import { beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { db } from "@/lib/store";
import { loadShownReports } from "@/lib/labs/labDashboard";
import { UNDATED } from "./recordRows";
import { saveLabReport } from "./labs/storage";
import { loadMedicalTimeline, saveMedicalEvent } from "./timeline/storage";
import { EMPTY_PROVIDER_FIELDS } from "./providers/provider";
import { providersOf, readUserRows, saveProvider } from "./providers/storage";
import { loadAppointments, storePlan } from "./appointments/storage";
import { planSchema } from "./appointments/appointment";
import { readMedications } from "./medications";
import { saveNewMedication } from "./medications/store";
import { fileEvidence, loadEvidence } from "@/lib/evidence/garage";

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("4321");
  vi.spyOn(console, "warn").mockImplementation(() => {});
});

type RowKey = { date: string; category: string; subcategory: string };

/** Writes a row as another writer (an older version, a damaged sync) might have left it. */
const putRaw = (key: RowKey, content: unknown) =>
  db.daily_data.add({ ...key, content, tags: [], metadata: { created_at: "", updated_at: "", user_id: "", version: 1 } });

// Each list of records a page shows: two good records saved as the page saves
// them, where a damaged row of its kind goes, and what the page reads.
const LISTS: { name: string; saveTwo: () => Promise<unknown>; badRow: RowKey; read: () => Promise<{ shown: number; unreadable: number }> }[] = [
  {
    name: "lab results",
    saveTwo: async () => {
      for (const id of ["r1", "r2"]) await saveLabReport({ id, date: "2024-03-01", filename: `${id}.pdf`, results: [], addedDate: "2024-03-01" });
    },
    badRow: { date: "2024-03-02", category: "user", subcategory: "lab-results-r3" },
    read: async () => {
      const { records, unreadable } = await loadShownReports();
      return { shown: records.length, unreadable };
    },
  },
  {
    name: "timeline",
    saveTwo: async () => {
      for (const id of ["e1", "e2"]) await saveMedicalEvent({ id, type: "diagnosis", title: id, date: "2024-01-01", description: "", status: "active", tags: [], createdAt: "", updatedAt: "" });
    },
    badRow: { date: "2024-01-02", category: "user", subcategory: "medical-events-e3" },
    read: async () => {
      const { events, unreadable } = await loadMedicalTimeline();
      return { shown: events.length, unreadable };
    },
  },
  {
    name: "providers",
    saveTwo: async () => {
      for (const name of ["Dr. Ada", "Dr. Bo"]) await saveProvider({ ...EMPTY_PROVIDER_FIELDS, name });
    },
    badRow: { date: UNDATED, category: "user", subcategory: "providers-3" },
    read: async () => {
      const { records, unreadable } = providersOf(await readUserRows());
      return { shown: records.length, unreadable };
    },
  },
  {
    name: "appointments",
    saveTwo: async () => {
      for (const id of ["p1", "p2"]) await storePlan(planSchema.parse({ id, providerName: "Dr. Ada", appointmentDate: "2024-05-01" }));
    },
    badRow: { date: UNDATED, category: "user", subcategory: "appointment-review-r1" },
    read: async () => {
      const { plans, reviews, unreadable } = await loadAppointments();
      return { shown: plans.length + reviews.length, unreadable };
    },
  },
  {
    name: "medications",
    saveTwo: async () => {
      for (const id of ["m1", "m2"]) await saveNewMedication({ id, brandName: id, dose: "5 mg" });
    },
    badRow: { date: "2024-01-01", category: "tracker", subcategory: "medications-m3" },
    read: async () => {
      const { records, unreadable } = await readMedications({ heal: false });
      return { shown: records.length, unreadable };
    },
  },
  {
    name: "evidence",
    saveTwo: async () => {
      for (const title of ["Told it was anxiety", "Referral lost"]) await fileEvidence({ title, description: "", date: "2024-04-02", provider: "", category: "message", tags: [] }, []);
    },
    badRow: { date: "2024-04-03", category: "user", subcategory: "gaslight-garage-garage-3" },
    read: async () => {
      const { records, unreadable } = await loadEvidence();
      return { shown: records.length, unreadable };
    },
  },
];

// Contents a row can hold that no reader can take: text that is not JSON, and JSON of the wrong shape.
const DAMAGE: [string, unknown][] = [
  ["text that is not JSON", '{"id": "x", "name": "cut off'],
  ["a number", "42"],
  ["an object its schema refuses", JSON.stringify({ id: 7, date: [] })],
  ["a list", ["not", "a", "record"]],
];

describe("a list with a row it cannot read", () => {
  const cases = LISTS.flatMap((list) => DAMAGE.map(([damage, content]) => ({ ...list, damage, content })));

  it.each(cases)("$name, $damage: the other records are shown and the row is counted", async ({ saveTwo, badRow, read, content }) => {
    await saveTwo();
    await putRaw(badRow, content);
    expect(await read()).toEqual({ shown: 2, unreadable: 1 });
  });

  it.each(LISTS)("$name: softly deleted and emptied rows are neither shown nor counted", async ({ saveTwo, badRow, read }) => {
    await saveTwo();
    await putRaw(badRow, "");
    await db.daily_data.add({ ...badRow, date: "2024-06-01", content: "{oops", tags: [], metadata: { created_at: "", updated_at: "", user_id: "", version: 1, deleted_at: "2024-06-02T00:00:00Z" } });
    expect(await read()).toEqual({ shown: 2, unreadable: 0 });
  });

  it("an unreadable timeline event leaves the lab reports and their promotions alone", async () => {
    await saveLabReport({ id: "r1", date: "2024-03-01", filename: "r1.pdf", results: [], addedDate: "2024-03-01", addedToTimelineEntries: [{ eventId: "e9", date: "2024-03-01", abnormalOnly: false, addedAt: "" }] });
    await saveLabReport({ id: "r2", date: "2024-03-02", filename: "r2.pdf", results: [], addedDate: "2024-03-02" });
    await putRaw({ date: "2024-03-01", category: "user", subcategory: "medical-events-e9" }, "{oops");
    const { records, unreadable } = await loadShownReports();
    expect(records.map((shown) => shown.report.id)).toEqual(["r2", "r1"]);
    expect(records[1].report.addedToTimelineEntries).toHaveLength(1);
    expect(unreadable).toBe(0);
  });
});
