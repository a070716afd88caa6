// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from "vitest";
import { act, cleanup, renderHook, waitFor } from "@testing-library/react";
import { DATA_CHANGED_EVENT } from "@/lib/store/changes";
import { TRACKERS } from "@/lib/trackers/registry";
import { useTrackerEntries } from "./useTrackerEntries";

const readRange = vi.fn(async () => ({ records: [], unreadable: 0 }));
vi.mock("@/lib/trackers/storage", () => ({ trackerStore: () => ({ readRange }) }));

afterEach(() => {
  cleanup();
  readRange.mockClear();
});

const same = <T,>(entry: T) => entry;
const failure = { logLine: "load fail:" };

describe("reading again after an AI client wrote", () => {
  it.each([
    ["this tracker's row", { subcategory: "bathroom" }, true],
    ["an event naming no row", null, true],
    ["another tracker's row", { subcategory: "pain" }, false],
  ])("a change to %s reads again: %s", async (_, detail, reloads) => {
    renderHook(() => useTrackerEntries(TRACKERS.bathroom, same, failure, true));
    await waitFor(() => expect(readRange).toHaveBeenCalledTimes(1));
    act(() => {
      window.dispatchEvent(new CustomEvent(DATA_CHANGED_EVENT, { detail }));
    });
    await waitFor(() => expect(readRange).toHaveBeenCalledTimes(reloads ? 2 : 1));
  });

  it("leaves pages that do not ask for it alone", async () => {
    renderHook(() => useTrackerEntries(TRACKERS.bathroom, same, failure));
    await waitFor(() => expect(readRange).toHaveBeenCalledTimes(1));
    act(() => {
      window.dispatchEvent(new CustomEvent(DATA_CHANGED_EVENT, { detail: { subcategory: "bathroom" } }));
    });
    expect(readRange).toHaveBeenCalledTimes(1);
  });
});
