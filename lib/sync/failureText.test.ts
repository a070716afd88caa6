import { describe, expect, it } from "vitest";
import { reasonCode } from "@/lib/host";
import { cameraErrorText, pairingErrorText, syncErrorText, syncFailureText } from "./failureText";

describe("sync failure texts", () => {
  it.each([
    ["peer_not_found", "This device is no longer paired with Kitchen Laptop — pair again."],
    ["unreachable:Empty reply from server", "The other device did not answer; is it on and on the same network?"],
    ["unreachable_cleared:Connection refused", "Kitchen Laptop has not answered for three days, so this device forgot the pairing"],
    ["http_413", "Kitchen Laptop refused the data as too large — update the app"],
    ["http_500", "Kitchen Laptop answered with an error (HTTP 500) — update the app"],
    ["bad_body:expected value at line 1 column 1", "Kitchen Laptop could not read what this device sent"],
    ["clock_skew", "The clocks of this device and Kitchen Laptop are more than 5 minutes apart"],
    ["snapshot_missing", "Kitchen Laptop has nothing to share yet"],
    ["something_new", "Kitchen Laptop did not complete the sync (something_new) — try again."],
    [null, "Unknown reason — check both devices are on the same WiFi."],
  ])("%j reads as a sentence", (reason, text) => {
    const sentence = syncFailureText(reason, "Kitchen Laptop");
    expect(sentence.startsWith(text)).toBe(true);
    expect(sentence).toMatch(/[.?]$/);
  });

  it("turns the host's rejections into sentences and leaves other texts alone", () => {
    expect(syncErrorText("Failed to parse sync response: error decoding response body", "Den")).toMatch(/^Den sent an answer this device could not read/);
    expect(syncErrorText("Unknown peer: 00ff", "Den")).toBe("This device is no longer paired with Den — pair again.");
    expect(syncErrorText("The backup could not be read.", "Den")).toBe("The backup could not be read.");
  });

  it("takes the code before a cause", () => {
    expect(reasonCode("unreachable_cleared: gone")).toBe("unreachable_cleared");
    expect(reasonCode("pin_mismatch")).toBe("pin_mismatch");
    expect(reasonCode(null)).toBeUndefined();
  });
});

describe("pairing and camera failure texts", () => {
  it.each([
    ["Failed to reach pairing host: Connection refused", "The other device did not answer; is it on and on the same network?"],
    ["Invalid QR: expected value at line 1 column 1", 'That is not a pairing code of this app — scan the code that "Show QR Code" shows on the other device.'],
    ["Failed to parse pair response: error decoding response body", "Failed to parse pair response: error decoding response body"],
    ["Sync server isn't running yet — can't pair", "Sync server isn't running yet — can't pair"],
  ])("%j", (error, text) => {
    expect(pairingErrorText(error)).toBe(text);
  });

  it.each([
    ["NotAllowedError", "The camera was not allowed"],
    ["OverconstrainedError", "This device has no camera that can scan"],
    ["NotFoundError", "This device has no camera that can scan"],
    ["NotReadableError", "The camera is busy or could not start"],
  ])("a camera %s", (name, text) => {
    expect(cameraErrorText(new DOMException("Invalid constraint", name))).toMatch(new RegExp("^" + text));
  });
});
