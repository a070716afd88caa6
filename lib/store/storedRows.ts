// Every daily_data row as it is stored: keys and metadata in clear, contents
// still sealed. Read straight from IndexedDB, past the encryption layer, for
// work that compares rows without reading them (the merge of a backup):
// decrypting a whole profile only to compare times would cost as much as
// exporting it. The rows are read a page at a time, each page its own
// request, so the page stays responsive while a large profile is read.
import type { ProfileDatabase } from "./database";
import type { DailyDataRecord } from "./types";

const PAGE = 2_000;

function readPage(idb: IDBDatabase, after: IDBValidKey | undefined): Promise<DailyDataRecord[]> {
  return new Promise((resolve, reject) => {
    const range = after === undefined ? undefined : IDBKeyRange.lowerBound(after, true);
    const request = idb.transaction("daily_data", "readonly").objectStore("daily_data").getAll(range, PAGE);
    request.onsuccess = () => resolve(request.result as DailyDataRecord[]);
    request.onerror = () => reject(request.error);
  });
}

export async function readStoredRows(profile: ProfileDatabase): Promise<DailyDataRecord[]> {
  if (!profile.isOpen()) await profile.open();
  const idb = profile.backendDB();
  const rows: DailyDataRecord[] = [];
  for (let after: IDBValidKey | undefined; ; ) {
    const page = await readPage(idb, after);
    rows.push(...page);
    if (page.length < PAGE) return rows;
    after = page[page.length - 1].id;
  }
}
