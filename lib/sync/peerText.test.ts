import { describe, expect, it } from "vitest";
import { reasonCode } from "@/lib/host";
import { syncFailureText } from "./peerText";

describe("sync failure texts", () => {
  it.each([
    ["stale_request", "the other device's clock is more than a day off"],
    ["replayed_request", "that request was already answered — try again"],
    ["bad_body:expected value at line 1 column 1", "bad_body:expected value at line 1 column 1"],
    [null, "Unknown reason — check both devices are on the same WiFi."],
  ])("%j reads %j", (reason, text) => {
    expect(syncFailureText(reason)).toBe(text);
  });

  it("takes the code before a cause", () => {
    expect(reasonCode("unreachable_cleared: gone")).toBe("unreachable_cleared");
    expect(reasonCode("pin_mismatch")).toBe("pin_mismatch");
    expect(reasonCode(null)).toBeUndefined();
  });
});
