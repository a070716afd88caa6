// @vitest-environment happy-dom
import { afterEach, describe, expect, it } from "vitest";
import { GOBLIN_PREF } from "@/lib/goblinMode";
import { SAVE_MESSAGES } from "@/lib/trackers/definitions/upper-digestive";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { UPPER_DIGESTIVE_PAGE } from "./UpperDigestiveTracker";

afterEach(() => localStorage.clear());

describe("upper digestive toasts", () => {
  const entry = { id: "1", date: "2026-03-01", timestamp: "2026-03-01T08:00:00.000Z" } as TrackerEntry;
  const toastOf = (kind: "saved" | "updated") => {
    const message = UPPER_DIGESTIVE_PAGE.messages[kind];
    return typeof message === "function" ? message(entry) : message;
  };

  it.each(["saved", "updated"] as const)("a %s entry speaks playfully while that wording is on, and plainly when it is off", (kind) => {
    localStorage.setItem(GOBLIN_PREF, "true");
    expect(SAVE_MESSAGES).toContain(toastOf(kind).description);
    localStorage.setItem(GOBLIN_PREF, "false");
    expect(toastOf(kind)).toEqual({ title: "Entry Saved!", description: "Upper digestive entry saved successfully." });
  });
});
