import { beforeEach, describe, expect, it } from "vitest";
import { unlockProfile } from "@/lib/session/crypto";
import { resetBrowserStorage } from "@/lib/testing/fakeBrowser";
import { isAllowedAttachment, loadAttachment, storeAttachments } from "./attachments";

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
});
