import { afterEach, describe, expect, it, vi } from "vitest";
import { fetchUpdateManifest, isWebAddress, updateErrorMessage } from "./updateCheck";

const URL_ = "https://quorvane.app/version.json";
const UNREACHED = "Could not reach quorvane.app. Check your internet connection and try again.";

afterEach(() => vi.unstubAllGlobals());

const answer = (status: number, body: unknown) =>
  vi.stubGlobal("fetch", vi.fn(async () => new Response(JSON.stringify(body), { status })));

describe("manual update check", () => {
  it.each([
    [503, { version: "1.2.0" }, "Update server responded with 503"],
    [200, { version: 2 }, "Update manifest is malformed"],
    [200, ["1.2.0"], "Update manifest is malformed"],
  ])("refuses status %d with body %j", async (status, body, message) => {
    answer(status, body);
    await expect(fetchUpdateManifest(URL_)).rejects.toThrow(message);
  });

  it("keeps only the text fields of the manifest", async () => {
    answer(200, { version: "1.2.0", notes: "Fixes", url: 7 });
    await expect(fetchUpdateManifest(URL_)).resolves.toEqual({ version: "1.2.0", notes: "Fixes" });
  });

  it.each([
    [new TypeError("Failed to fetch"), UNREACHED],
    [new TypeError("Load failed"), UNREACHED],
    [new TypeError("some other web view wording"), UNREACHED],
    [new Error("NetworkError when attempting to fetch resource."), UNREACHED],
    [new DOMException("signal timed out", "TimeoutError"), UNREACHED],
    [new Error("Update server responded with 404"), "Update server responded with 404"],
    [new Error(""), "Could not reach the update server"],
  ])("words %s for the user", (error, message) => {
    expect(updateErrorMessage(error, URL_)).toBe(message);
  });

  it.each([
    ["https://quorvane.app/download", true],
    ["http://example.org/x", true],
    ["javascript:alert(1)", false],
    ["file:///etc/passwd", false],
    ["not a url", false],
  ])("opens %s: %s", (url, allowed) => {
    expect(isWebAddress(url)).toBe(allowed);
  });
});
