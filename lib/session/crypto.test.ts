import { beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import {
  NO_KEY_DECRYPT,
  NO_KEY_ENCRYPT,
  SALT_NOT_KEPT,
  SALT_UNREADABLE,
  clearSessionKey,
  currentNamespace,
  decryptValue,
  encryptValue,
  hasSessionKey,
  namespaceForPin,
  unlockProfile,
} from "./crypto";

let storage: Storage;
beforeEach(() => {
  storage = resetBrowserStorage();
});

describe("namespace", () => {
  it("is the same 32-hex text for one PIN and differs for a trailing blank", async () => {
    const first = await namespaceForPin("4321");
    expect(first).toMatch(/^[0-9a-f]{32}$/);
    expect(await namespaceForPin("4321")).toBe(first);
    expect(await namespaceForPin("4321 ")).not.toBe(first);
  });

  it("is a slow key derivation, not a fast hash of label and PIN", async () => {
    const fast = async (text: string) =>
      Buffer.from(await crypto.subtle.digest("SHA-256", new TextEncoder().encode(text))).toString("hex").slice(0, 32);
    const namespace = await namespaceForPin("4321");
    expect(namespace).not.toBe(await fast("qvns-v01:4321"));
    const material = await crypto.subtle.importKey("raw", new TextEncoder().encode("4321"), "PBKDF2", false, ["deriveBits"]);
    const bits = await crypto.subtle.deriveBits(
      { name: "PBKDF2", hash: "SHA-256", salt: new TextEncoder().encode("qvns-v01"), iterations: 210_000 },
      material,
      128,
    );
    expect(namespace).toBe(Buffer.from(bits).toString("hex"));
  });
});

describe("unlock", () => {
  it("stores a 16-byte salt once and reuses it, so a later unlock reads what was written", async () => {
    const namespace = await unlockProfile("4321");
    const salt = storage.getItem("qv.salt." + namespace);
    expect(salt).toHaveLength(24);
    expect(Buffer.from(salt!, "base64")).toHaveLength(16);
    expect(storage.getItem("qv.ns")).toBe(namespace);
    const sealed = await encryptValue({ a: [1, 2] });

    clearSessionKey();
    await unlockProfile("4321");
    expect(storage.getItem("qv.salt." + namespace)).toBe(salt);
    expect(await decryptValue(sealed)).toEqual({ a: [1, 2] });
  });

  it("refuses to open a profile when local storage cannot keep a new salt", async () => {
    vi.spyOn(storage, "setItem").mockImplementation(() => {
      throw new DOMException("full", "QuotaExceededError");
    });
    await expect(unlockProfile("4321")).rejects.toThrow(SALT_NOT_KEPT);
    expect(hasSessionKey()).toBe(false);
  });

  it("refuses to open a profile whose stored salt is damaged, and leaves it in place", async () => {
    const namespace = await namespaceForPin("4321");
    storage.setItem("qv.salt." + namespace, "not base64!");
    await expect(unlockProfile("4321")).rejects.toThrow(SALT_UNREADABLE);
    expect(storage.getItem("qv.salt." + namespace)).toBe("not base64!");
  });

  it("keeps naming the last profile from local storage after the key is gone", async () => {
    const namespace = await unlockProfile("4321");
    clearSessionKey();
    expect(hasSessionKey()).toBe(false);
    expect(currentNamespace()).toBe(namespace);
  });
});

describe("values", () => {
  it("round-trips JSON values with a fresh vector each time", async () => {
    await unlockProfile("4321");
    for (const value of [null, 0, "text", [1, [2, { b: 3 }]], { z: 1, a: { y: [true] } }]) {
      const once = await encryptValue(value);
      const twice = await encryptValue(value);
      expect(once.startsWith("enc:v1:")).toBe(true);
      expect(once).not.toBe(twice);
      expect(JSON.stringify(await decryptValue(once))).toBe(JSON.stringify(value));
      expect(await decryptValue(twice)).toEqual(value);
    }
  });

  it("seals every value under its own vector, past the thousands a pool of vectors holds", async () => {
    await unlockProfile("4321");
    const sealed = await Promise.all(Array.from({ length: 5000 }, () => encryptValue(1)));
    const vectors = sealed.map((text) => Buffer.from(text.slice("enc:v1:".length), "base64").subarray(0, 12).toString("hex"));
    expect(new Set(vectors).size).toBe(sealed.length);
    expect(await decryptValue(sealed[4999])).toBe(1);
  });

  it("passes values that are not encrypted texts through, with or without a key", async () => {
    const values = [{ a: 1 }, 5, "plain", "enc:v2:x"];
    for (const value of values) expect(await decryptValue(value)).toBe(value);
    await unlockProfile("4321");
    for (const value of values) expect(await decryptValue(value)).toBe(value);
  });

  it("fails without a key and under another profile's key", async () => {
    await expect(encryptValue(1)).rejects.toThrow(NO_KEY_ENCRYPT);
    await unlockProfile("4321");
    const sealed = await encryptValue({ secret: true });
    clearSessionKey();
    await expect(decryptValue(sealed)).rejects.toThrow(NO_KEY_DECRYPT);
    await unlockProfile("9876");
    await expect(decryptValue(sealed)).rejects.toThrow();
  });
});
