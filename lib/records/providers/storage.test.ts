import { beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { readTombstones } from "@/lib/backup/tombstones";
import { saveData } from "@/lib/daily-data";
import { db } from "@/lib/store";
import { EMPTY_PROVIDER_FIELDS } from "./provider";
import { deleteProvider, loadProviders, moveToUndated, readUserRows, saveProvider } from "./storage";

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("4321");
});

describe("provider store", () => {
  it("saves, edits and deletes a provider; the deleted one does not come back", async () => {
    const saved = await saveProvider({ ...EMPTY_PROVIDER_FIELDS, name: " Dr. Ada Park ", tags: ["endo"] }, undefined, new Date(1_700_000_000_000));
    expect(saved).toMatchObject({ id: "1700000000000", name: "Dr. Ada Park", specialty: "" });
    await saveProvider({ ...saved, specialty: "Endocrinology" }, saved);
    expect(await loadProviders()).toMatchObject([{ id: saved.id, specialty: "Endocrinology", createdAt: saved.createdAt }]);

    const errors = vi.spyOn(console, "error").mockImplementation(() => {});
    await deleteProvider(saved.id);
    expect(await loadProviders()).toEqual([]);
    expect(errors).not.toHaveBeenCalled();
    expect(await db.daily_data.count()).toBe(1);
  });

  it("keeps two providers added within the same millisecond apart", async () => {
    const at = new Date(1_800_000_000_000);
    await saveProvider({ ...EMPTY_PROVIDER_FIELDS, name: "First" }, undefined, at);
    await saveProvider({ ...EMPTY_PROVIDER_FIELDS, name: "Second" }, undefined, at);
    expect((await loadProviders()).map((p) => p.name).sort()).toEqual(["First", "Second"]);
  });

  it("skips a row that does not parse and reads old object content", async () => {
    const warnings = vi.spyOn(console, "warn").mockImplementation(() => {});
    await saveData("2000-01-01", "user", "providers-1", "{not json");
    await saveData("2000-01-01", "user", "providers-2", { id: "2", name: "Old Clinic", tags: [] });
    expect((await loadProviders()).map((p) => p.name)).toEqual(["Old Clinic"]);
    expect(warnings).toHaveBeenCalledWith("Failed to parse provider record:", "2000-01-01", "providers-1", expect.anything());
  });

  it("moves a dated row to the undated day and tombstones the dated one", async () => {
    await saveData("2024-03-01", "user", "providers-5", JSON.stringify({ id: "5", name: "Moved" }));
    await saveData("2024-03-01", "user", "appointment-plan-9", "");
    expect(await moveToUndated(await readUserRows(), ["providers-", "appointment-plan-"])).toBe(2);
    const rows = await db.daily_data.toArray();
    expect(rows.map((r) => [r.date, r.subcategory])).toEqual([["2000-01-01", "providers-5"]]);
    expect(readTombstones().map((t) => t.subcategory).sort()).toEqual(["appointment-plan-9", "providers-5"]);
  });
});

describe("a provider's form open while a merge changes the provider", () => {
  it("saves the form's changes into the merged provider: the phone changed elsewhere stays, both notes stand", async () => {
    const saved = await saveProvider({ ...EMPTY_PROVIDER_FIELDS, name: "Dr. Ada Park", phone: "555-0100", notes: "Endocrinology." });
    const [opened] = await loadProviders();
    // A paired device's version arrives meanwhile, as a merge writes it.
    await saveProvider({ ...opened, phone: "555-0199", notes: "Endocrinology. Parking at the back." }, opened);
    await saveProvider({ ...opened, address: "12 Elm St", notes: "Bring the glucose log. Endocrinology." }, opened);
    expect(await loadProviders()).toMatchObject([
      { id: saved.id, phone: "555-0199", address: "12 Elm St", notes: "Bring the glucose log. Endocrinology. Parking at the back." },
    ]);
  });
});
