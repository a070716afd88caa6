// A dialog editing a stored record while a merge from a paired device may
// change that record. When the page hands the open dialog a newer version of
// the record (read again after the merge), the dialog shows it at once: what
// the person changed stays, a text they changed keeps the merge's words beside
// theirs, and the rest follows the newer version (changedRecord). The page
// saves against that newer version, so nothing the merge brought is written
// over and nothing is merged twice.
import { useEffect, useRef } from "react";
import { changedRecord } from "@/lib/daily-data/recordChange";
import { canonicalJson } from "@/lib/store/crdt";

export function useFollowedRecord<R, F extends object>(
  open: boolean,
  record: R | undefined,
  setValues: (update: (shown: F) => F) => void,
  valuesOf: (record: R) => F,
): void {
  const seen = useRef<{ open: boolean; record?: R }>({ open: false });
  useEffect(() => {
    const before = seen.current;
    seen.current = { open, record };
    // Only a record replaced while the dialog stays open: opening starts from the record as it is.
    if (!open || !before.open || record === undefined || before.record === undefined || before.record === record) return;
    const [was, now] = [valuesOf(before.record), valuesOf(record)];
    if (canonicalJson(was) !== canonicalJson(now)) setValues((shown) => changedRecord(now, was, shown));
  }, [open, record, setValues, valuesOf]);
}
