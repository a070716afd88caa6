// Devices of one person in tests of sync: each a profile under its own PIN,
// reading the one real time through its own clock (`skew`), and named as its
// pairing names it. `real.now` is that real time; `on` opens a device.
import { vi } from "vitest";
import { clearSessionKey, unlockProfile } from "@/lib/session/crypto";
import { closeProfileDb } from "@/lib/store";
import { exportAllData, importData, type ImportResult } from "@/lib/backup/exportImport";

export type Device = { pin: string; skew: number; name?: string };

export const real = { now: 0 };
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
