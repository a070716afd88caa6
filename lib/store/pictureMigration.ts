// Profiles written before pictures were sealed hold their files and file
// names in clear. At unlock each such row is written again in place through
// the encryption layer, which seals both; nothing else of it changes. A run
// cut short leaves every row whole, sealed or not, and the next unlock goes on.
import { isEncryptedValue } from "@/lib/session/crypto";
import type { ProfileDatabase } from "./database";
import { isPlainBlob } from "./sealedBlob";

type StoredPicture = { blob_data?: unknown; filename?: unknown };

const inClear = (row: StoredPicture) => isPlainBlob(row.blob_data) || (row.filename !== undefined && !isEncryptedValue(row.filename));

// The ids of the rows still in clear, read past the layer one row at a time.
function idsInClear(idb: IDBDatabase): Promise<IDBValidKey[]> {
  return new Promise((resolve, reject) => {
    const ids: IDBValidKey[] = [];
    const request = idb.transaction("image_blobs", "readonly").objectStore("image_blobs").openCursor();
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const cursor = request.result;
      if (!cursor) return resolve(ids);
      if (inClear(cursor.value as StoredPicture)) ids.push(cursor.primaryKey);
      cursor.continue();
    };
  });
}

/** Seals every picture row still in clear; returns how many were sealed. */
export async function sealPlainPictures(profile: ProfileDatabase): Promise<number> {
  if (!profile.isOpen()) await profile.open();
  let sealed = 0;
  for (const id of await idsInClear(profile.backendDB())) {
    // Read and written in one transaction: a row changed or deleted since the scan is taken as it now is.
    const done = await profile.transaction("rw", profile.image_blobs, async () => {
      const row = await profile.image_blobs.get(id as number);
      if (!row) return false;
      await profile.image_blobs.put(row);
      return true;
    });
    if (done) sealed++;
  }
  return sealed;
}
