// A profile's deletion records of one kind (rows, tags, pictures), kept in
// local storage under a prefix and the profile's namespace. What cannot be
// read counts as none; a refused write is logged and loses only the records.
// Records older than a year are dropped as the list is written, so it stays
// small: a device away for longer may bring what they deleted back.
import { timeOf } from "@/lib/store/editClock";

const KEEP_MS = 365 * 86_400_000;

export type DeletionRecords<T> = {
  read(namespace: string): T[];
  write(namespace: string, records: Iterable<T>): void;
  clear(namespace: string): void;
};

/** `readList` keeps the readable records of a stored list; `what` names them in the log. */
export function deletionRecords<T extends { deleted_at: string }>(
  prefix: string,
  readList: (list: readonly unknown[]) => T[],
  what: string,
): DeletionRecords<T> {
  return {
    read(namespace) {
      try {
        const parsed: unknown = JSON.parse(localStorage.getItem(prefix + namespace) ?? "[]");
        return Array.isArray(parsed) ? readList(parsed) : [];
      } catch {
        return [];
      }
    },
    write(namespace, records) {
      const cutoff = Date.now() - KEEP_MS;
      try {
        localStorage.setItem(prefix + namespace, JSON.stringify([...records].filter((r) => timeOf(r.deleted_at) >= cutoff)));
      } catch (error) {
        console.warn(`Could not keep ${what}:`, error);
      }
    },
    clear(namespace) {
      try {
        localStorage.removeItem(prefix + namespace);
      } catch {
        // A storage that refuses removal keeps a list nothing reads any more.
      }
    },
  };
}
