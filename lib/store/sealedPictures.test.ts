import { beforeEach, describe, expect, it } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { clearSessionKey, unlockProfile } from "@/lib/session/crypto";
import { closeProfileDb, db, getProfileDb, type ImageBlob } from "@/lib/store";
import { exportAllData } from "@/lib/backup/exportImport";
import { storePastedImage } from "@/lib/trackers/journal-store";
import { storeAttachments } from "@/lib/trackers/attachments";
import { NO_KEY_WRITE } from "./encryption";
import { sealPlainPictures } from "./pictureMigration";

const PIN = "5813";
const MARKER = "qzpicturemarker";
const marker = new TextEncoder().encode(MARKER);

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile(PIN);
});

// Bytes of several sizes around the marker: random bytes before and after,
// so that a leak anywhere in the stored form is found.
function pictureBytes(seed: number): Uint8Array<ArrayBuffer> {
  const before = (seed * 7919) % 3000;
  const after = (seed * 104729) % 70000;
  const bytes = new Uint8Array(before + marker.length + after);
  crypto.getRandomValues(bytes.subarray(0, before));
  bytes.set(marker, before);
  for (let at = before + marker.length; at < bytes.length; at += 65536) crypto.getRandomValues(bytes.subarray(at, Math.min(bytes.length, at + 65536)));
  return bytes;
}

const picture = (key: string, bytes: Uint8Array<ArrayBuffer>, name = `${MARKER}-${key}.png`): ImageBlob => ({
  blob_key: key,
  blob_data: new File([bytes], name, { type: "image/png" }),
  filename: name,
  mime_type: "image/png",
  size: bytes.length,
  created_at: "2026-03-01T10:00:00.000Z",
  linked_records: ["journal-2026-03-01-main"],
});

// The profile's stored rows as IndexedDB holds them, past Dexie and the layer.
async function storedRows(): Promise<Record<string, unknown>[]> {
  const handle = getProfileDb();
  if (!handle.isOpen()) await handle.open();
  const request = handle.backendDB().transaction("image_blobs").objectStore("image_blobs").getAll();
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

async function writeInClear(rows: object[]): Promise<void> {
  const handle = getProfileDb();
  if (!handle.isOpen()) await handle.open();
  const tx = handle.backendDB().transaction("image_blobs", "readwrite");
  for (const row of rows) tx.objectStore("image_blobs").put(row);
  await new Promise<void>((resolve, reject) => {
    tx.oncomplete = () => resolve();
    tx.onerror = () => reject(tx.error);
  });
}

const holds = (haystack: Uint8Array, needle: Uint8Array) => Buffer.from(haystack).includes(Buffer.from(needle));

// Every place a stored value can keep the marker: texts, byte arrays, files.
async function leaksMarker(value: unknown): Promise<boolean> {
  if (typeof value === "string") return value.includes(MARKER);
  if (value instanceof Blob) return holds(new Uint8Array(await value.arrayBuffer()), marker);
  if (value instanceof Uint8Array) return holds(value, marker);
  if (Array.isArray(value)) return (await Promise.all(value.map(leaksMarker))).some(Boolean);
  if (typeof value === "object" && value !== null) return (await Promise.all(Object.values(value).map(leaksMarker))).some(Boolean);
  return false;
}

async function expectNothingInClear(): Promise<void> {
  const rows = await storedRows();
  expect(rows.length).toBeGreaterThan(0);
  for (const row of rows) expect(await leaksMarker(row), `stored row ${String(row.blob_key)}`).toBe(false);
}

async function bytesRead(key: string): Promise<Uint8Array> {
  const row = await db.image_blobs.where("blob_key").equals(key).first();
  return new Uint8Array(await row!.blob_data!.arrayBuffer());
}

describe("pictures at rest", () => {
  it("are sealed with their file names on every write path and read back byte for byte", async () => {
    const written = Array.from({ length: 6 }, (_, seed) => pictureBytes(seed + 1));
    await db.image_blobs.add(picture("added", written[0]));
    await db.image_blobs.bulkAdd([picture("bulk-1", written[1]), picture("bulk-2", written[2])]);
    await db.image_blobs.put(picture("put", written[3]));
    const [pasted] = [await storePastedImage({ date: "2026-03-01", kind: "main" }, new File([written[4]], `${MARKER}.png`, { type: "image/png" }))];
    const [attached] = await storeAttachments([new File([written[5]], `${MARKER}-ecg.png`, { type: "image/png" })], "cardiac");
    // A change of another field writes the row again, still sealed.
    await db.image_blobs.where("blob_key").equals("put").modify({ linked_records: ["cardiac"] });

    await expectNothingInClear();
    for (const row of await storedRows()) expect(row.filename).toMatch(/^enc:v1:/);
    const keys = ["added", "bulk-1", "bulk-2", "put", pasted, attached];
    for (const [at, key] of keys.entries()) expect(Buffer.from(await bytesRead(key)).equals(Buffer.from(written[at]))).toBe(true);
    const read = await db.image_blobs.where("blob_key").equals("put").first();
    expect(read).toMatchObject({ filename: `${MARKER}-put.png`, mime_type: "image/png", linked_records: ["cardiac"] });
    expect(read!.blob_data!.type).toBe("image/png");
  });

  it("cannot be written or read without the profile's key", async () => {
    await db.image_blobs.add(picture("k", pictureBytes(3)));
    clearSessionKey();
    await expect(db.image_blobs.add(picture("k2", pictureBytes(4)))).rejects.toThrow(NO_KEY_WRITE);
    await expect(db.image_blobs.toArray()).rejects.toThrow(/no key/);
    // Another PIN's key opens another database; this one's rows stay closed to it.
    closeProfileDb();
    const namespace = getProfileDb().namespace!;
    await unlockProfile("9999");
    await expect(getProfileDb(namespace).image_blobs.toArray()).rejects.toThrow();
  });

  it("written in clear by an earlier version are sealed at the next unlock, byteless rows kept as they are", async () => {
    const bytes = [pictureBytes(5), pictureBytes(6)];
    await writeInClear([
      { ...picture("old-1", bytes[0]), id: 1 },
      { ...picture("old-2", bytes[1]), id: 2 },
      // A row that came from another device without its file.
      { blob_key: "elsewhere", blob_data: {}, filename: `${MARKER}-far.png`, mime_type: "image/png", size: 3, created_at: "t", linked_records: [], id: 3 },
    ]);
    expect(await sealPlainPictures(getProfileDb())).toBe(3);
    await expectNothingInClear();
    expect(await sealPlainPictures(getProfileDb())).toBe(0);
    expect(Buffer.from(await bytesRead("old-2")).equals(Buffer.from(bytes[1]))).toBe(true);
    const far = await db.image_blobs.where("blob_key").equals("elsewhere").first();
    expect(far).toMatchObject({ filename: `${MARKER}-far.png`, blob_data: {} });
  });

  it("leave the export in its form: file names in clear, no sealed text", async () => {
    await db.image_blobs.add(picture("k", pictureBytes(7), "ecg strip.png"));
    const exported = JSON.parse(await exportAllData());
    expect(exported.image_blobs).toHaveLength(1);
    expect(exported.image_blobs[0]).toMatchObject({ blob_key: "k", filename: "ecg strip.png", mime_type: "image/png", blob_data: {} });
    expect(JSON.stringify(exported)).not.toMatch(/enc:v1:|aes-gcm/);
  });
});
