import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { clearSessionKey, unlockProfile } from "@/lib/session/crypto";
import { closeProfileDb, db, getProfileDb } from "@/lib/store";
import { bindOpenProfile } from "@/lib/store/openProfile";
import { wholeText, type TextInPieces } from "@/lib/host";
import { storePastedImage } from "@/lib/trackers/journal-store";
import { deleteAttachments, storeAttachments } from "@/lib/trackers/attachments";
import { saveRow } from "@/lib/store/rows";
import { exportAllData, exportInPieces, importData } from "./exportImport";
import { PIECE_BYTES, SNAPSHOT_PICTURE_BYTES } from "./pictures";

// Devices of one person: one profile each, named by its pairing id.
type Device = { pin: string; id: string };
const devices = (n: number): Device[] => Array.from({ length: n }, (_, i) => ({ pin: `70${i}1`, id: `peer-${i}` }));

let current: string | undefined;
async function on(dev: Device): Promise<void> {
  if (current === dev.pin) return;
  closeProfileDb();
  clearSessionKey();
  await unlockProfile(dev.pin);
  current = dev.pin;
}

beforeEach(() => {
  resetBrowserStorage();
  current = undefined;
  vi.spyOn(console, "log").mockImplementation(() => {});
});
afterEach(() => vi.restoreAllMocks());

// A small seeded generator, so that a failing seed can be run again.
function random(seed: number): () => number {
  let state = seed >>> 0 || 1;
  return () => {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    return (state >>> 0) / 2 ** 32;
  };
}

// Sizes at the edges of a piece, and others.
const SIZES = [0, 1, 2, 3, PIECE_BYTES - 1, PIECE_BYTES, PIECE_BYTES + 1, 3 * PIECE_BYTES + 5];
function bytesOf(size: number, next: () => number): Uint8Array<ArrayBuffer> {
  const bytes = new Uint8Array(size);
  for (let at = 0; at < size; at += 65536) crypto.getRandomValues(bytes.subarray(at, Math.min(size, at + 65536)));
  if (size > 0) bytes[0] = Math.floor(next() * 256);
  return bytes;
}

type Original = { name: string; type: string; bytes: Uint8Array };

// A picture made the ways people make them: pasted into the journal, or attached to an entry.
async function addPicture(next: () => number, at: number, originals: Map<string, Original>): Promise<void> {
  const size = next() < 0.6 ? SIZES[Math.floor(next() * SIZES.length)] : Math.floor(next() * 90_000);
  const original = { name: `photo ${at} é.png`, type: next() < 0.5 ? "image/png" : "application/pdf", bytes: bytesOf(size, next) };
  const file = new File([original.bytes], original.name, { type: original.type });
  const key = next() < 0.5 ? await storePastedImage({ date: "2026-04-02", kind: "main" }, file, 1_770_000_000_000 + at) : (await storeAttachments([file], "cardiac"))[0];
  originals.set(key, original);
}

// Each device's snapshot as its host offers it to a peer: the last one published.
const published = new Map<string, TextInPieces>();
async function publish(dev: Device): Promise<void> {
  await on(dev);
  published.set(dev.id, await exportInPieces(bindOpenProfile()));
}

// "Sync now" on a: a's snapshot for b goes to b's inbox, b's published one comes back and is merged on a; b drains its inbox and publishes again.
async function syncNow(a: Device, b: Device): Promise<void> {
  await on(a);
  const sent = await exportInPieces(bindOpenProfile(), [b.id]);
  published.set(a.id, sent);
  await importData(published.get(b.id)!, { peerId: b.id });
  await on(b);
  await importData(sent, { peerId: a.id });
  await publish(b);
}

async function picturesHere(): Promise<Map<string, { name: string; type: string; bytes: Uint8Array | undefined }[]>> {
  const held = new Map<string, { name: string; type: string; bytes: Uint8Array | undefined }[]>();
  for (const row of await db.image_blobs.toArray()) {
    const file = row.blob_data instanceof Blob ? new Uint8Array(await row.blob_data.arrayBuffer()) : undefined;
    held.set(row.blob_key, [...(held.get(row.blob_key) ?? []), { name: row.filename, type: row.mime_type, bytes: file }]);
  }
  return held;
}

describe("pictures between devices", () => {
  it.each([
    [1, 2],
    [2, 3],
    [3, 4],
    [4, 3],
  ])("seed %i, %i devices: every picture reaches every device whole and once, and then stops travelling", { timeout: 120_000 }, async (seed, count) => {
    const next = random(seed * 7919);
    const devs = devices(count);
    const originals = new Map<string, Original>();
    for (const dev of devs) await publish(dev);
    for (let step = 0; step < 10; step++) {
      const dev = devs[Math.floor(next() * count)];
      if (next() < 0.5) {
        await on(dev);
        await addPicture(next, step, originals);
        if (next() < 0.5) await publish(dev);
      } else {
        const other = devs.filter((d) => d !== dev)[Math.floor(next() * (count - 1))];
        await syncNow(dev, other);
      }
    }
    // Nobody adds anything: the publisher runs, and everyone syncs with everyone, twice.
    for (let round = 0; round < 2; round++) {
      for (const dev of devs) await publish(dev);
      for (const a of devs) for (const b of devs) if (a !== b) await syncNow(a, b);
    }
    for (const dev of devs) {
      await on(dev);
      const held = await picturesHere();
      expect([...held.keys()].sort()).toEqual([...originals.keys()].sort());
      for (const [key, original] of originals) {
        const rows = held.get(key)!;
        expect(rows, `${key} on ${dev.id}`).toHaveLength(1);
        expect(rows[0]).toMatchObject({ name: original.name, type: original.type });
        expect(rows[0].bytes && Buffer.from(rows[0].bytes).equals(Buffer.from(original.bytes)), `bytes of ${key} on ${dev.id}`).toBe(true);
      }
      // Every device holds every picture, and knows it of the others: no bytes travel any more.
      const snapshot = JSON.parse(wholeText(await exportInPieces(bindOpenProfile(), devs.filter((d) => d !== dev).map((d) => d.id))));
      expect(snapshot.image_blobs.filter((entry: { bytes?: unknown }) => entry.bytes !== undefined)).toEqual([]);
    }
  });

  it("carries a file in pieces the bridge takes whole, beside the members a plain reader keeps", async () => {
    const [a] = devices(1);
    await on(a);
    const bytes = bytesOf(2 * PIECE_BYTES + 7, random(3));
    const [key] = await storeAttachments([new File([bytes], "ecg.png", { type: "image/png" })], "cardiac");
    const snapshot = JSON.parse(wholeText(await exportInPieces(bindOpenProfile(), ["peer-new"])));
    const [entry] = snapshot.image_blobs;
    expect(entry).toMatchObject({ blob_key: key, filename: "ecg.png", mime_type: "image/png", size: bytes.length, blob_data: {}, has_bytes: true });
    expect(entry.bytes).toHaveLength(3);
    for (const piece of entry.bytes) expect(piece.length).toBeLessThanOrEqual(Math.ceil(PIECE_BYTES / 3) * 4);
    expect(Buffer.concat(entry.bytes.map((piece: string) => Buffer.from(piece, "base64"))).equals(Buffer.from(bytes))).toBe(true);
    // A backup keeps its form: no bytes, no added members.
    const backup = JSON.parse(await exportAllData());
    expect(Object.keys(backup.image_blobs[0]).sort()).toEqual(["blob_data", "blob_key", "created_at", "filename", "id", "linked_records", "mime_type", "size"]);
    // Without a device to send them to, a published snapshot carries none.
    expect(JSON.parse(wholeText(await exportInPieces(bindOpenProfile()))).image_blobs[0].bytes).toBeUndefined();
  });

  it("sends a snapshot whole when one sealed file cannot be opened, that file without its bytes", async () => {
    const [a] = devices(1);
    await on(a);
    const [good, spoilt] = await storeAttachments(
      ["good.png", "spoilt.png"].map((name) => new File([bytesOf(100, random(11))], name, { type: "image/png" })),
      "cardiac",
    );
    const idb = getProfileDb().backendDB();
    const store = () => idb.transaction("image_blobs", "readwrite").objectStore("image_blobs");
    const rows = await new Promise<Record<string, unknown>[]>((resolve) => {
      const all = store().getAll();
      all.onsuccess = () => resolve(all.result);
    });
    const row = rows.find((r) => r.blob_key === spoilt)!;
    await new Promise((resolve) => (store().put({ ...row, blob_data: { sealed: "aes-gcm:v1", bytes: new Blob([new Uint8Array(200)]) } }).onsuccess = resolve));
    vi.spyOn(console, "warn").mockImplementation(() => {});
    const snapshot = JSON.parse(wholeText(await exportInPieces(bindOpenProfile(), ["peer-new"])));
    const carried = Object.fromEntries(snapshot.image_blobs.map((entry: { blob_key: string; bytes?: unknown }) => [entry.blob_key, entry.bytes !== undefined]));
    expect(carried).toEqual({ [good]: true, [spoilt]: false });
  });

  it("gives a row that came without its file the file a later snapshot carries, and never replaces a file held", async () => {
    const [a, b] = devices(2);
    await on(a);
    const bytes = bytesOf(5000, random(5));
    const [key] = await storeAttachments([new File([bytes], "lab.pdf", { type: "application/pdf" })], "cardiac");
    const withBytes = wholeText(await exportInPieces(bindOpenProfile(), [b.id]));
    const entry = JSON.parse(withBytes).image_blobs[0];
    const { bytes: _bytes, has_bytes: _held, id: _id, ...plain } = entry;
    await on(b);
    // An earlier version stored a synced row with an empty object for its file.
    await db.image_blobs.add({ ...plain, blob_data: {} });
    const [id] = await db.image_blobs.toCollection().primaryKeys();
    const spoilt = (bytesField: unknown, size = entry.size) => JSON.stringify({ image_blobs: [{ ...entry, size, bytes: bytesField }] });
    vi.spyOn(console, "warn").mockImplementation(() => {});
    for (const bad of [spoilt(["not base64!"]), spoilt("AAAA"), spoilt([1, 2]), spoilt(entry.bytes, entry.size + 1), spoilt([entry.bytes[0].slice(0, -4)])]) {
      expect((await importData(bad)).image_blobs).toEqual({ added: 0, updated: 0, skipped: 1 });
    }
    expect((await db.image_blobs.get(id))?.blob_data).toEqual({});
    expect((await importData(withBytes)).image_blobs).toEqual({ added: 0, updated: 1, skipped: 0 });
    const row = await db.image_blobs.get(id);
    expect(Buffer.from(await row!.blob_data!.arrayBuffer()).equals(Buffer.from(bytes))).toBe(true);
    expect(row).toMatchObject({ blob_key: key, filename: "lab.pdf" });
    expect(row).not.toHaveProperty("has_bytes");
    // Other bytes under the same key never replace the file held.
    const other = Buffer.from(bytesOf(5000, random(6))).toString("base64");
    expect((await importData(spoilt([other]))).image_blobs).toEqual({ added: 0, updated: 0, skipped: 1 });
    expect(Buffer.from(await (await db.image_blobs.get(id))!.blob_data!.arrayBuffer()).equals(Buffer.from(bytes))).toBe(true);
    expect(await db.image_blobs.count()).toBe(1);
  });

  it("sends no bytes to a device whose snapshots say nothing of them, and all of them to one that lacks them", async () => {
    const [a] = devices(1);
    await on(a);
    const [key] = await storeAttachments([new File([bytesOf(10, random(9))], "x.png", { type: "image/png" })], "cardiac");
    const namespace = getProfileDb().namespace!;
    const plainPeer = JSON.stringify({ image_blobs: [{ blob_key: key, blob_data: {} }] });
    await importData(plainPeer, { peerId: "plain" });
    await importData(JSON.stringify({ image_blobs: [{ blob_key: key, blob_data: {}, has_bytes: false }] }), { peerId: "lacking" });
    const carried = async () => JSON.parse(wholeText(await exportInPieces(bindOpenProfile()))).image_blobs[0].bytes !== undefined;
    expect(await carried()).toBe(true);
    await importData(JSON.stringify({ image_blobs: [{ blob_key: key, blob_data: {}, has_bytes: true }] }), { peerId: "lacking" });
    expect(await carried()).toBe(false);
    expect(localStorage.getItem("quorv-picture-holds-" + namespace)).not.toContain("x.png");
  });

  it("sends no more than a snapshot's share of bytes at once, newest first, the rest with later ones, and never a larger file", { timeout: 60_000 }, async () => {
    const [a, b] = devices(2);
    const share = Math.floor(SNAPSHOT_PICTURE_BYTES / 3) + 1;
    await on(a);
    const keys: string[] = [];
    for (let at = 0; at < 3; at++) keys.push(await storePastedImage({ date: "2026-04-02", kind: "main" }, new File([bytesOf(share, random(at + 1))], `p${at}.png`, { type: "image/png" }), 1_770_000_000_000 + at));
    await publish(b);
    await syncNow(a, b);
    await on(b);
    const first = (await db.image_blobs.toArray()).filter((row) => row.blob_data instanceof Blob).map((row) => row.blob_key);
    expect(first.sort()).toEqual([keys[1], keys[2]].sort());
    // The next snapshot is made before b's answer shows what arrived, so the last goes with the one after.
    await syncNow(a, b);
    await syncNow(a, b);
    await on(b);
    expect((await db.image_blobs.toArray()).filter((row) => row.blob_data instanceof Blob)).toHaveLength(3);
    // A file larger than a snapshot's share stays where it is; its row travels.
    await on(a);
    const [large] = await storeAttachments([new File([bytesOf(SNAPSHOT_PICTURE_BYTES + 1, random(4))], "scan.pdf", { type: "application/pdf" })], "cardiac");
    await syncNow(a, b);
    await syncNow(a, b);
    await on(b);
    expect(await db.image_blobs.where("blob_key").equals(large).first()).toMatchObject({ filename: "scan.pdf" });
    expect((await db.image_blobs.where("blob_key").equals(large).first())?.blob_data).toBeUndefined();
  });

  // An entry with a photo, on both devices; then the entry and its photo deleted on A.
  it.each([
    ["and nothing else happens: the photo is gone on both, and stays gone", "none", false],
    ["while B edits the entry, not having seen that: the entry and its photo stay on both", "edit", true],
    ["and A restores a backup made before: the photo is back on both", "restore", true],
  ])("a photo deleted with its entry on A %s", async (_, then, kept) => {
    const [a, b] = devices(2);
    const day = { date: "2026-04-02", category: "tracker", subcategory: "cardiac" };
    const entry = (key: string, notes: string) => ({ entries: [{ id: "e1", notes, attachments: [key] }] });
    await on(a);
    const [key] = await storeAttachments([new File([new Uint8Array([1, 2, 3])], "ecg.png", { type: "image/png" })], "cardiac");
    await saveRow(day, entry(key, "Racing."));
    for (const dev of [a, b]) await publish(dev);
    await syncNow(a, b);
    await on(a);
    const backup = await exportAllData();
    await saveRow(day, { entries: [] });
    await deleteAttachments([key]);
    if (then === "edit") {
      await on(b);
      await saveRow(day, entry(key, "Racing, then dizzy."));
      await publish(b);
    }
    if (then === "restore") {
      await on(a);
      await importData(backup, { mode: "restore" });
    }
    for (let round = 0; round < 2; round++) {
      await syncNow(a, b);
      await syncNow(b, a);
    }
    for (const dev of [a, b]) {
      await on(dev);
      expect([...(await picturesHere()).keys()], dev.id).toEqual(kept ? [key] : []);
    }
  });
});
