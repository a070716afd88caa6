import { describe, expect, it } from "vitest";
import { mergedDescription } from "./mergeSummary";

const counts = (entries_added: number, entries_updated: number, unreadable = 0, entries_removed = 0, both_changed = 0, kept_over_deletion = 0) => ({
  added: 0,
  updated: 0,
  skipped: 0,
  skipped_encrypted: 0,
  skipped_deleted: 0,
  unreadable,
  entries_added,
  entries_updated,
  entries_removed,
  both_changed,
  kept_over_deletion,
});

describe("what a merge brought, in words", () => {
  it.each([
    [counts(3, 1), "3 entries added, 1 updated. 9.2 KB pulled."],
    [counts(1, 0), "1 entry added, 0 updated. 9.2 KB pulled."],
    [counts(0, 0), "No new or changed entries. 9.2 KB pulled."],
    [counts(2, 0, 1), "2 entries added, 0 updated. 1 entry could not be read and was left out. 9.2 KB pulled."],
    [counts(0, 0, 3), "No new or changed entries. 3 entries could not be read and were left out. 9.2 KB pulled."],
    [counts(3, 1, 0, 2), "3 entries added, 1 updated, 2 removed. 9.2 KB pulled."],
    [counts(0, 0, 0, 1), "1 entry removed. 9.2 KB pulled."],
    [counts(0, 1, 0, 0, 1), "0 entries added, 1 updated. 1 entry was changed on both devices; both changes kept. 9.2 KB pulled."],
    [counts(0, 2, 0, 0, 2), "0 entries added, 2 updated. 2 entries were changed on both devices; both changes kept. 9.2 KB pulled."],
    [counts(0, 1, 0, 0, 0, 1), "0 entries added, 1 updated. 1 entry deleted on one device was edited on another, so it was kept. 9.2 KB pulled."],
    [counts(1, 0, 0, 0, 0, 2), "1 entry added, 0 updated. 2 entries deleted on one device were edited on another, so they were kept. 9.2 KB pulled."],
  ])("%o", (merged, text) => {
    expect(mergedDescription(merged, "9.2 KB pulled.")).toBe(text);
  });
});
