import { beforeEach, describe, expect, it } from "vitest";
import { exportAllData, importData } from "@/lib/backup/exportImport";
import { getAllCategoryData, saveData } from "@/lib/daily-data";
import { clearSessionKey, unlockProfile } from "@/lib/session/crypto";
import { closeProfileDb, db } from "@/lib/store";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { canFile, deleteEvidence, evidenceOf, fileEvidence, loadEvidence, matchesSearch, offDeviceCounts, type EvidenceDraft } from "./garage";

const draft: EvidenceDraft = { title: "  Told it was anxiety ", description: " again ", date: "2024-04-02", provider: " Dr. Okonkwo-Lindqvist ", category: "message", tags: ["dismissed", "er visit"] };
const photo = (name: string) => new File(["img"], name, { type: "image/png" });

async function openDevice(pin: string) {
  closeProfileDb();
  clearSessionKey();
  await unlockProfile(pin);
}

beforeEach(async () => {
  resetBrowserStorage();
  await openDevice("3131");
});

describe("evidence log", () => {
  it("files a record with two photos linked to it, and shows them off-device on a second device after sync", async () => {
    const record = await fileEvidence(draft, [photo("a.png"), photo("b.png")], new Date(2024, 3, 3, 9));
    expect(record).toMatchObject({ title: "Told it was anxiety", description: "again", provider: "Dr. Okonkwo-Lindqvist", addedDate: "2024-04-03", category: "message" });
    expect(record.id).toMatch(/^garage-\d+-[0-9a-z]{1,9}$/);
    const blobs = await db.image_blobs.toArray();
    expect(blobs.map((b) => b.linked_records)).toEqual([[record.id], [record.id]]);
    expect(record.imageKeys.every((k) => /^garage-img-\d+-[0-9a-z]+$/.test(k))).toBe(true);
    const [row] = await getAllCategoryData("user");
    expect(row).toMatchObject({ date: "2024-04-02", subcategory: `gaslight-garage-${record.id}` });
    expect(typeof row.content).toBe("string");
    expect((await offDeviceCounts([record])).get(record.id)).toBe(0);

    const snapshot = await exportAllData();
    await openDevice("4242");
    await importData(snapshot, { mode: "sync" });
    const [synced] = (await loadEvidence()).records;
    expect((await offDeviceCounts([synced])).get(synced.id)).toBe(2);
  });

  it("reads older single-record rows, finds by provider in any case, and refuses a record without a title", async () => {
    await saveData("2024-01-05", "user", "gaslight-garage", { id: "garage-1-old", title: "Old", date: "2024-01-05", provider: "Dr. Vance" });
    await saveData("2024-01-05", "user", "safety-plan", { id: "x" });
    const [old] = evidenceOf(await getAllCategoryData("user")).records;
    expect(old).toMatchObject({ id: "garage-1-old", category: "other", tags: [], imageKeys: [] });
    expect(matchesSearch(old, "VAN")).toBe(true);
    expect(canFile({ title: "   " })).toBe(false);
    await expect(fileEvidence({ ...draft, title: " " }, [])).rejects.toThrow();
    await deleteEvidence(old);
    expect((await loadEvidence()).records).toEqual([]);
  });

  it("deletes a record's photos with it", async () => {
    const record = await fileEvidence(draft, [photo("a.png")]);
    await deleteEvidence(record);
    expect(await db.image_blobs.count()).toBe(0);
    expect((await loadEvidence()).records).toEqual([]);
  });
});
