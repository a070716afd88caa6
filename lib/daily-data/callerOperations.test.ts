import { beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { clearSessionKey, unlockProfile } from "@/lib/session/crypto";
import { callerOperations } from "./callerOperations";

beforeEach(async () => {
  resetBrowserStorage();
  vi.spyOn(console, "error").mockImplementation(() => {});
  await unlockProfile("4321");
});

function caller() {
  const state = { error: null as string | null, running: 0, peak: 0 };
  const operations = callerOperations(
    (error) => (state.error = error),
    (change) => {
      state.running = change(state.running);
      state.peak = Math.max(state.peak, state.running);
    },
  );
  return { state, operations };
}

describe("caller operations", () => {
  it("read softly while locked, and tell the failure apart through error and strict", async () => {
    const { state, operations } = caller();
    await operations.saveData("2024-05-02", "tracker", "pain", { entries: [1] });
    clearSessionKey();
    expect(await operations.getDateRange("2024-05-01", "2024-05-03")).toEqual([]);
    expect(state.error).toBe("session-crypto: no key — cannot decrypt");
    expect(await operations.getSpecificData("2024-05-02", "tracker", "pain")).toBeUndefined();
    await expect(operations.strict.getSpecificData("2024-05-02", "tracker", "pain")).rejects.toThrow("cannot decrypt");
    await unlockProfile("4321");
    await operations.getDateData("2024-05-02");
    expect(state.error).toBeNull();
  });

  it("fail writes loudly and keep isLoading up while any of them runs", async () => {
    const { state, operations } = caller();
    await Promise.all([
      operations.saveData("2024-05-02", "tracker", "pain", {}),
      operations.saveData("2024-05-03", "tracker", "pain", {}),
    ]);
    expect([state.peak, state.running]).toEqual([2, 0]);
    await expect(operations.updateData(404, {})).rejects.toThrow("Record not found");
    expect(state.error).toBe("Record not found");
    clearSessionKey();
    await expect(operations.saveData("2024-05-04", "tracker", "pain", {})).rejects.toThrow("refusing to write");
    await expect(operations.saveBulkData([{ date: "2024-05-05", category: "t", subcategory: "s", content: 1 }])).rejects.toThrow(
      "refusing to write",
    );
    expect(state.running).toBe(0);
  });
});
