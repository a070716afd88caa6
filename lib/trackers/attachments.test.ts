import { beforeEach, describe, expect, it } from "vitest";
import { saveData } from "@/lib/daily-data";
import { copyLastEntryToToday } from "@/lib/routines/copyLast";
import { unlockProfile } from "@/lib/session/crypto";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { deleteAttachments, droppedKeys, isAllowedAttachment, loadAttachment, storeAttachments } from "./attachments";
import { TRACKERS } from "./registry";
import { trackerStore } from "./storage";

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("8642");
});

describe("entry attachments", () => {
  it("keys each file by tracker, time and seven random characters, and links it", async () => {
    const files = [new File(["a"], "ecg.png", { type: "image/png" }), new File(["b"], "", { type: "application/pdf" })];
    const keys = await storeAttachments(files, "cardiac");
    expect(keys).toHaveLength(2);
    for (const key of keys) expect(key).toMatch(/^cardiac-\d{13}-[0-9a-z]{1,7}$/);
    expect(await loadAttachment(keys[1])).toMatchObject({ filename: "attachment", mime_type: "application/pdf", linked_records: ["cardiac"] });
  });

  it.each([
    ["image/svg+xml", "x.svg", false],
    ["image/png", "drawing.svgz", false],
    ["image/jpeg", "photo.jpg", true],
    ["application/pdf", "labs.pdf", true],
    ["text/html", "page.html", false],
  ])("%s named %s may be attached: %s", (type, name, allowed) => {
    expect(isAllowedAttachment({ type, name })).toBe(allowed);
  });

  it("keeps a photo that a \"Copy last\" copy shares until no entry shows it", async () => {
    const [key] = await storeAttachments([new File(["ecg"], "ecg.png", { type: "image/png" })], "cardiac");
    const original = { id: "1", date: "2026-03-01", symptoms: ["palpitations"], ecgStripImages: [key] };
    await saveData("2026-03-01", "tracker", "cardiac", { entries: [original] });
    await copyLastEntryToToday({ subcategory: "cardiac" }, "2026-03-02");
    const store = trackerStore(TRACKERS.cardiac);
    const [copy] = await store.loadDay("2026-03-02");
    expect(copy.ecgStripImages).toEqual([key]);

    // The copy loses its photo, then goes: the original still shows it.
    const withoutPhoto = { ...copy, ecgStripImages: [] };
    await store.update(copy, withoutPhoto);
    await deleteAttachments(droppedKeys(copy.ecgStripImages, withoutPhoto.ecgStripImages));
    await store.remove(withoutPhoto);
    expect(await loadAttachment(key)).toBeDefined();

    // The last entry that shows it goes: so does the file.
    await store.remove(original);
    await deleteAttachments(droppedKeys(original.ecgStripImages, []));
    expect(await loadAttachment(key)).toBeUndefined();
  });
});
