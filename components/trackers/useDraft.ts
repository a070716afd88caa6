// The draft side of an entry dialog (see lib/trackers/forms/drafts): the form
// it opens with, and what dismissing it keeps.
import { useMemo, useRef } from "react";
import { dropDraft, keepDraftIfTyped, readDraft } from "@/lib/trackers/forms/drafts";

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
