import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setPref } from "@/lib/prefs";
import { memoryStorage } from "@/tests/support/memoryStorage";
import { BODY_GROUPS, BODY_TRACKERS } from "./bodyTrackers";
import { CHOICE_TRACKERS, MANAGE_ITEMS, MIND_TRACKERS } from "./otherHubs";
import { sectionById, TRACKER_SECTIONS } from "./sections";
import { hiddenCountText, readIdList, toggleId, visibleBodyGroups, writeIdList } from "./visibility";

const BODY_KEY = "quorv-body-hidden-trackers";
const asProfile = (namespace: string) => localStorage.setItem("qv.ns", namespace);

beforeEach(() => vi.stubGlobal("localStorage", memoryStorage()));
afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe("hub tables", () => {
  it("every Body tracker sits in exactly one group, and the registry names the same trackers", () => {
    const grouped = BODY_GROUPS.flatMap((group) => group.trackers);
    expect([...grouped].sort()).toEqual(BODY_TRACKERS.map((t) => t.id).sort());
    expect(new Set(grouped).size).toBe(21);
    expect(sectionById("body")!.trackers.map((t) => t.id).sort()).toEqual([...grouped].sort());
  });

  it("the registry leaves journal out of Mind and holds no Manage trackers of its own", () => {
    expect(TRACKER_SECTIONS.map((s) => s.id)).toEqual(["body", "mind", "choice", "manage"]);
    expect(sectionById("mind")!.trackers).toHaveLength(6);
    expect(MIND_TRACKERS).toHaveLength(7);
    expect(sectionById("choice")!.trackers.map((t) => t.id)).toEqual(CHOICE_TRACKERS.map((t) => t.id));
    expect(sectionById("manage")!.trackers).toEqual([]);
    expect(MANAGE_ITEMS).toHaveLength(9);
    expect(sectionById("nope")).toBeUndefined();
  });
});

describe("hidden lists", () => {
  it("belong to the open profile", () => {
    asProfile("a".repeat(32));
    writeIdList(BODY_KEY, ["cardiac"], "x");
    asProfile("b".repeat(32));
    expect(readIdList(BODY_KEY, "x")).toEqual([]);
    writeIdList(BODY_KEY, ["skin", "joint"], "x");
    asProfile("a".repeat(32));
    expect(readIdList(BODY_KEY, "x")).toEqual(["cardiac"]);
  });

  it.each([
    ["not json", "{oops"],
    ["not a list", '{"cardiac":true}'],
  ])("an unreadable list (%s) is logged and counts as empty", (_, stored) => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    setPref(BODY_KEY, stored);
    expect(readIdList(BODY_KEY, "Failed to load hidden trackers:")).toEqual([]);
    expect(error.mock.calls[0][0]).toBe("Failed to load hidden trackers:");
  });

  it("toggles ids in and out and counts them", () => {
    expect(toggleId(toggleId(["a"], "b"), "a")).toEqual(["b"]);
    expect([hiddenCountText(1, "tracker"), hiddenCountText(3, "section")]).toEqual(["1 tracker hidden", "3 sections hidden"]);
  });
});

describe("Body groups", () => {
  const groupIds = (hidden: string[]) => visibleBodyGroups(hidden).map((g) => g.group.id);

  it("a group whose trackers are all hidden disappears, and one visible tracker brings it back", () => {
    expect(groupIds([])).toHaveLength(10);
    expect(groupIds(["cardiac", "respiratory", "pulse-oximetry"])).not.toContain("heart-lungs");
    const back = visibleBodyGroups(["cardiac", "pulse-oximetry"]).find((g) => g.group.id === "heart-lungs")!;
    expect(back.trackers.map((t) => t.id)).toEqual(["respiratory"]);
  });

  it("unknown ids in the hidden list change nothing", () => {
    expect(visibleBodyGroups(["no-such-tracker"])).toEqual(visibleBodyGroups([]));
  });
});

describe("hub entries from the tracker registry", () => {
  it("carry the tracker's name, description, help and route", async () => {
    const { TRACKERS } = await import("@/lib/trackers/registry");
    const seizure = BODY_TRACKERS.find((t) => t.id === "seizure-tracking")!;
    expect(seizure).toEqual({
      id: "seizure-tracking",
      name: TRACKERS.seizure.label,
      description: TRACKERS.seizure.description,
      route: "/seizure",
      helpContent: TRACKERS.seizure.help,
    });
    expect(sectionById("body")!.trackers.find((t) => t.id === "gu")!.name).toBe("Genitourinary (GU)");
    expect(CHOICE_TRACKERS.find((t) => t.id === "sleep")).toMatchObject({ name: TRACKERS.sleep.label, color: "indigo" });
  });
});
