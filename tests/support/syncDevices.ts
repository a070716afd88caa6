// Devices of one person in tests of sync: each a profile under its own PIN,
// reading the one real time through its own clock (`skew`), and named as its
// pairing names it. `real.now` is that real time; `on` opens a device.
import { vi } from "vitest";
import { clearSessionKey, unlockProfile } from "@/lib/session/crypto";
import { closeProfileDb } from "@/lib/store";
import { exportAllData, importData, type ImportResult } from "@/lib/backup/exportImport";

export type Device = { pin: string; skew: number; name?: string };

export const real = { now: 0 };

// Unlocking derives the profile's keys with many rounds of PBKDF2, and a
// device is opened afresh for every step; a test of sync derives each PIN's
// bits once per salt and then reads them back.
const pinBytes = new WeakMap<CryptoKey, string>();
const hexOf = (data: BufferSource) => Buffer.from(ArrayBuffer.isView(data) ? new Uint8Array(data.buffer, data.byteOffset, data.byteLength) : new Uint8Array(data)).toString("hex");
const derived = new Map<string, ArrayBuffer>();
const subtle = crypto.subtle;
const importKey = subtle.importKey.bind(subtle);
const deriveBits = subtle.deriveBits.bind(subtle);
vi.spyOn(subtle, "importKey").mockImplementation((async (...args: Parameters<SubtleCrypto["importKey"]>) => {
  const key = await importKey(...args);
  const [format, data, algorithm] = args;
  if (format === "raw" && algorithm === "PBKDF2") pinBytes.set(key, hexOf(data as BufferSource));
  return key;
}) as SubtleCrypto["importKey"]);
vi.spyOn(subtle, "deriveBits").mockImplementation(async (algorithm, key, length) => {
  const pin = pinBytes.get(key);
  const { name, salt, iterations, hash } = algorithm as Pbkdf2Params;
  if (pin === undefined || name !== "PBKDF2") return deriveBits(algorithm, key, length);
  const memo = [pin, hexOf(salt), iterations, String(hash), length].join("/");
  if (!derived.has(memo)) derived.set(memo, await deriveBits(algorithm, key, length));
  // A copy: the caller wipes the bits it was given.
  return derived.get(memo)!.slice(0);
});
export const pass = (ms = 60_000) => (real.now += ms);

export async function on(dev: Device): Promise<void> {
  vi.setSystemTime(new Date(real.now + dev.skew));
  closeProfileDb();
  clearSessionKey();
  await unlockProfile(dev.pin);
}

export async function snapshotOf(dev: Device): Promise<string> {
  await on(dev);
  return exportAllData();
}

// `from`'s snapshot merged into `to`, as a sync pull or an inbox item does.
export async function send(from: Device, to: Device, mode?: "restore"): Promise<ImportResult> {
  const text = await snapshotOf(from);
  await on(to);
  return importData(text, { from: from.name, ...(mode ? { mode } : {}) });
}

// One "Sync now" on a: a's snapshot goes to b, b's comes back to a.
export async function sync(a: Device, b: Device): Promise<{ intoA: ImportResult; intoB: ImportResult }> {
  pass();
  const fromA = await snapshotOf(a);
  const intoA = await send(b, a);
  await on(b);
  const intoB = await importData(fromA, { from: a.name });
  return { intoA, intoB };
}
