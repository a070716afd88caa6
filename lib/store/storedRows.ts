// Every daily_data row as it is stored: keys and metadata in clear, contents
// still sealed. Read straight from IndexedDB, past the encryption layer, for
// work that compares rows without reading them (the merge of a backup):
// decrypting a whole profile only to compare times would cost as much as
// exporting it.
import type { ProfileDatabase } from "./database";
import type { DailyDataRecord } from "./types";

export async function readStoredRows(profile: ProfileDatabase): Promise<DailyDataRecord[]> {
  if (!profile.isOpen()) await profile.open();
  const idb = profile.backendDB();
  return new Promise((resolve, reject) => {
    const request = idb.transaction("daily_data", "readonly").objectStore("daily_data").getAll();
    request.onsuccess = () => resolve(request.result as DailyDataRecord[]);
    request.onerror = () => reject(request.error);
  });
}
