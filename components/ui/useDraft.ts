// The draft side of an entry dialog (see lib/drafts): the form
// it opens with, and what dismissing it keeps.
import { useEffect, useEffectEvent, useMemo, useRef, useState } from "react";
import { dropDraft, keepDraftIfTyped, readDraft } from "@/lib/drafts";

export function useDraft<Form, Draft = Form>() {
  // The form the dialog would open with without a draft, to tell typing from an untouched form.
  const fresh = useRef<Form | null>(null);
  return useMemo(
    () => ({
      /** The draft kept under `key`, else undefined; `freshForm` is what the dialog shows without one. */
      open(key: string, freshForm: Form): Draft | undefined {
        fresh.current = freshForm;
        return readDraft<Draft>(key);
      },
      /** Keeps `draft` when `current` holds typing; true when it did. */
      dismiss(key: string, current: Form, draft: Draft): boolean {
        return keepDraftIfTyped(key, fresh.current, current, draft);
      },
      drop: dropDraft,
    }),
    [],
  );
}

/**
 * The form of a dialog that is filled when it opens: from the draft kept under
 * `key` when there is one, else from `fresh()`. `dismiss` keeps what was typed
 * for the next open; `drop` (Cancel, a save) forgets it.
 */
export function useDraftedForm<Form>(open: boolean, key: string, fresh: () => Form) {
  const drafts = useDraft<Form>();
  const [values, setValues] = useState<Form>(fresh);
  const start = useEffectEvent(() => {
    const form = fresh();
    setValues(drafts.open(key, form) ?? form);
  });
  useEffect(() => {
    if (open) start();
  }, [open, key]);
  const dismiss = () => drafts.dismiss(key, values, values);
  return {
    values,
    setValues,
    dismiss,
    drop: () => drafts.drop(key),
    /** A dialog's `onOpenChange` that keeps the draft when the dialog is dismissed; ignored while `busy` (a save runs). */
    openChange: (onOpenChange: (open: boolean) => void, busy = false) => (next: boolean) => {
      if (busy) return;
      if (!next) dismiss();
      onOpenChange(next);
    },
  };
}
