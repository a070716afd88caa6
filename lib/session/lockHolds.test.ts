// The lock and the writes it holds for: a page's last words reach the store
// under the profile they were typed in, then the key goes; the next unlock
// waits for that, so a lock ending late never wipes the profile opened next.
// The desktop host's close waits for the same writes.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { getSpecificData, saveData } from "@/lib/daily-data";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { currentNamespace, hasSessionKey, namespaceForPin } from "./crypto";
import { holdLock } from "./lockHolds";
import { logIn, logOut } from "./login";

const DAY = "2026-03-05";
const noop = () => {};
let releases: (() => void)[] = [];
const hold = (...args: Parameters<typeof holdLock>) => releases.push(holdLock(...args));

beforeEach(async () => {
  resetBrowserStorage();
  vi.spyOn(console, "log").mockImplementation(noop);
  await logIn("4321", noop);
});
afterEach(() => {
  releases.forEach((release) => release());
  releases = [];
  logOut(noop);
  vi.restoreAllMocks();
});

describe("the lock", () => {
  it("shows the PIN screen at once and wipes the key once the held write is stored in the profile it was typed in", async () => {
    hold(() => saveData(DAY, "journal", "main", "last words").then(noop));
    let lockedScreen = false;
    logOut(() => (lockedScreen = true));
    expect(lockedScreen).toBe(true);
    expect(hasSessionKey()).toBe(true);
    await logIn("4321", noop);
    expect((await getSpecificData(DAY, "journal", "main"))?.content).toBe("last words");
  });

  it("lets the next unlock begin only once the old key is wiped, so the profile opened next keeps its key", async () => {
    let endWrite!: () => void;
    hold(() => new Promise<void>((resolve) => (endWrite = resolve)));
    logOut(noop);
    // The unlock's first step imports the PIN: whether the old key was still held then.
    const oldKeyHeld: boolean[] = [];
    const importKey = crypto.subtle.importKey.bind(crypto.subtle) as (...args: unknown[]) => Promise<CryptoKey>;
    vi.spyOn(crypto.subtle, "importKey").mockImplementation((...args: unknown[]) => {
      oldKeyHeld.push(hasSessionKey());
      return importKey(...args);
    });
    const unlocking = logIn("8765", noop);
    endWrite();
    await unlocking;
    expect(oldKeyHeld[0]).toBe(false);
    expect(hasSessionKey()).toBe(true);
    expect(currentNamespace()).toBe(await namespaceForPin("8765"));
  });

  it.each([
    ["nothing waits", () => undefined],
    ["the held write failed", () => Promise.reject(new Error("disk full"))],
  ])("wipes the key when %s", async (_, write: () => Promise<void> | undefined) => {
    hold(write);
    logOut(noop);
    await vi.waitFor(() => expect(hasSessionKey()).toBe(false));
  });

  it("is awaited by the desktop host's close as well, a failed write included", async () => {
    const ended: string[] = [];
    hold(() => saveData(DAY, "journal", "main", "last words").then(() => void ended.push("saved")));
    hold(() => Promise.reject(new Error("disk full")).finally(() => ended.push("failed")));
    const beforeClose = (globalThis as { __QUORV_BEFORE_CLOSE__?: () => Promise<unknown> }).__QUORV_BEFORE_CLOSE__;
    await beforeClose!();
    expect(ended.sort()).toEqual(["failed", "saved"]);
    expect((await getSpecificData(DAY, "journal", "main"))?.content).toBe("last words");
  });
});
