// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { cleanup, render, screen } from "@testing-library/react";
import { unlockProfile } from "@/lib/session/crypto";
import { db } from "@/lib/store";
import { announceDataChanged } from "@/lib/store/changes";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import TagManager from "./TagManager";

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("4321");
  vi.spyOn(console, "log").mockImplementation(() => {});
});
afterEach(cleanup);

const merged = { color: "#EF4444", category_restrictions: [], is_hidden: false, is_system: false, behavior: "none" as const, created_at: "2024-05-01T08:00:00.000Z", updated_at: "2024-05-01T08:00:00.000Z" };

describe("the tag manager open while a merge changes the tags", () => {
  it("lists a tag the merge added and drops one it removed", async () => {
    await db.user_tags.add({ ...merged, tag_name: "Work" });
    render(<TagManager open onClose={() => {}} />);
    await screen.findByText("Work");
    await db.user_tags.add({ ...merged, tag_name: "Flare" });
    await db.user_tags.where("tag_name").equals("Work").delete();
    announceDataChanged();
    await screen.findByText("Flare");
    expect(screen.queryByText("Work")).toBeNull();
  });
});
