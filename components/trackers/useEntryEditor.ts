// The life of one entry dialog: open for a new or an edited entry, edit,
// save (create or update), delete, attachments stored meanwhile, the
// celebration and every toast. The dialog keeps what was typed until its save
// has succeeded; a failure is never shown as success. Dismissed with typing
// in it (Escape, a click outside, Close), it keeps that as a draft that its
// next open for the same entry starts from; Cancel throws the typing away.
import { useEffect, useRef, useState } from "react";
import { confirmDialog, toast, type ConfirmOptions, type ToastOptions } from "@/components/feedback";
import { useUser } from "@/components/AppWrapper/UserProvider";
import { useBirthDate } from "./useBirthDate";
import { useDraft } from "@/components/ui/useDraft";
import { deleteAttachments, droppedKeys } from "@/lib/trackers/attachments";
import { celebrateSave } from "@/lib/trackers/celebrate";
import { saveProblems, type FormCheck } from "@/lib/trackers/forms/checks";
import { draftKey, formIdOf } from "@/lib/drafts";
import { changeValues, editorFormOf, entryOfForm, newEditorForm, type EditorForm, type FormRules } from "@/lib/trackers/forms/editorForm";
import { attachmentFieldOf, type EntryFormSchema, type FormState } from "@/lib/trackers/forms/schema";
import type { TrackerRecord } from "@/lib/trackers/registry";
import { RowNotFoundError, type TrackerEntry, type TrackerStore } from "@/lib/trackers/storage";
import { changedRecord } from "@/lib/daily-data/recordChange";
import { canonicalJson } from "@/lib/store/crdt";
import { onDataChanged } from "@/lib/store/changes";

/** A console line and the destructive toast of a failed step. */
export type Failure = { logLine: string; title: string; description?: string };

export const failure = (logLine: string, title: string, description?: string): Failure => ({ logLine, title, ...(description ? { description } : {}) });

export type EditorMessages = {
  saved: (entry: TrackerEntry) => ToastOptions;
  /** A fixed toast, or one made for the entry. */
  updated: ToastOptions | ((entry: TrackerEntry) => ToastOptions);
  deleted: ToastOptions;
  saveFailed: Failure;
  updateFailed: Failure;
  deleteFailed: Failure;
};

/** One entry dialog's form: its schema, couplings, and whether it asks when the event happened. */
export type EditorDialog = { schema: EntryFormSchema; rules?: FormRules; withWhen?: boolean };

export type EditorConfig = {
  schema: EntryFormSchema;
  rules?: FormRules;
  /** Pages with a dialog per episode type: the dialog of a type (else the schema and rules above). */
  dialogFor?: (episodeType: string) => EditorDialog | undefined;
  /** The id of a new entry at its creation time. */
  newId: (now: Date) => string;
  messages: EditorMessages;
  store: TrackerStore;
  /** False while the history could not be read (see useTrackerEntries). */
  canWrite: () => boolean;
  reload: () => void;
  /** The date a new entry starts on (the page's selected day); today when absent. */
  newEntryDate?: string;
  /** The tracker's last touch on an entry about to be stored (its own time stamps, say); `now` is the save's moment. */
  finish?: (entry: TrackerEntry, previous: TrackerEntry | null, now: Date) => TrackerEntry;
  /** A missing value that stops the save: the toast to show, or null to go on. */
  check?: (values: FormState) => ToastOptions | null;
  /** The page's own save-time checks, run after the shared ones (see `saveProblems`). */
  checks?: readonly FormCheck[];
  /** Asked before a delete; absent, entries are deleted at once. */
  confirmDelete?: ConfirmOptions;
  /** Celebrate edits as well as new entries. */
  celebrateEdits?: boolean;
  /** Runs once an entry (new or edited) is stored. */
  afterSave?: (entry: TrackerEntry) => void;
};

/** A dismissed dialog's typing, with the attachments stored for it meanwhile. */
type EditorDraft = { form: EditorForm; added: string[] };

function fail(failure: Failure, error: unknown) {
  console.error(failure.logLine, error);
  toast({ title: failure.title, ...(failure.description ? { description: failure.description } : {}), variant: "destructive" });
}

/** Writes a new or edited entry and shows its toast; false (with the failure toast) when the store refused. */
export async function storeEntry(store: TrackerStore, previous: TrackerEntry | null, entry: TrackerEntry, messages: EditorMessages): Promise<boolean> {
  try {
    if (previous) await store.update(previous, entry);
    else await store.create(entry);
  } catch (error) {
    fail(previous ? messages.updateFailed : messages.saveFailed, error);
    return false;
  }
  const updated = typeof messages.updated === "function" ? messages.updated(entry) : messages.updated;
  toast(previous ? updated : messages.saved(entry));
  return true;
}

export function useEntryEditor(record: TrackerRecord, config: EditorConfig) {
  const { messages, store } = config;
  const { userPin } = useUser();
  const main: EditorDialog = { schema: config.schema, rules: config.rules };
  const dialogOf = (type: unknown) => config.dialogFor?.(typeof type === "string" ? type : "") ?? main;
  const [dialog, setDialog] = useState<EditorDialog>(main);
  const { schema, rules } = dialog;
  const [open, setOpen] = useState(false);
  const [editing, setEditing] = useState<TrackerEntry | null>(null);
  const [form, setForm] = useState<EditorForm>(() => newEditorForm(schema, {}, rules, config.newEntryDate));
  const [saving, setSaving] = useState(false);
  // Once a save was refused, what stops it is shown, and follows every change until it is mended.
  const [refused, setRefused] = useState(false);
  const birth = useBirthDate(open);
  const problems = refused ? saveProblems(schema, { ...form, birthDate: birth.birthDate }, config.checks) : [];
  // Attachments stored while the dialog is open; a dialog left without saving removes them again.
  const added = useRef<string[]>([]);
  const keysField = attachmentFieldOf(schema);

  const drafts = useDraft<EditorForm, EditorDraft>();
  const keyOf = (chosen: EditorDialog, entry: TrackerEntry | null) => draftKey(`${record.id}:${formIdOf(chosen.schema)}`, entry?.id);

  const start = (entry: TrackerEntry | null, fresh: EditorForm, chosen: EditorDialog, fromDraft = (draft: EditorForm) => draft) => {
    const draft = drafts.open(keyOf(chosen, entry), fresh);
    setDialog(chosen);
    setEditing(entry);
    setForm(draft ? fromDraft(draft.form) : fresh);
    added.current = draft ? [...draft.added] : [];
    setRefused(false);
    setOpen(true);
  };
  const openNew = (preset: FormState = {}) => {
    const chosen = dialogOf(preset.episodeType);
    // A draft opened from another type's button takes that type.
    start(null, newEditorForm(chosen.schema, preset, chosen.rules, config.newEntryDate), chosen, (draft) => ({
      ...draft,
      values: changeValues(chosen.schema, chosen.rules, draft.values, preset),
    }));
  };
  const openEdit = (entry: TrackerEntry) => {
    const chosen = dialogOf(entry.episodeType);
    start(entry, editorFormOf(chosen.schema, entry), chosen);
  };

  const close = (saved = false) => {
    drafts.drop(keyOf(dialog, editing));
    if (!saved) void deleteAttachments(droppedKeys(added.current, editing?.[keysField]));
    shut();
  };
  /** Closes without saving and keeps what was typed for the next open. */
  const dismiss = () => {
    if (!drafts.dismiss(keyOf(dialog, editing), form, { form, added: [...added.current] })) return close();
    shut();
  };
  const shut = () => {
    added.current = [];
    setRefused(false);
    setOpen(false);
    setEditing(null);
    setForm(newEditorForm(schema, {}, rules, config.newEntryDate));
  };

  // A merge that changes the entry being edited shows in the dialog at once:
  // what the person changed stays (a text merged with the one that came in),
  // the rest follows the entry as stored, which the save then starts from.
  useEffect(() => {
    if (!open || !editing) return;
    return onDataChanged((row) => {
      if (row && row.date !== undefined && row.date !== editing.date) return;
      store
        .loadDay(editing.date)
        .then((entries) => {
          const stored = entries.find((e) => e.id === editing.id);
          if (!stored || canonicalJson(stored) === canonicalJson(editing)) return;
          const [loaded, merged] = [editorFormOf(schema, editing).values, editorFormOf(schema, stored).values];
          setForm((shown) => ({ ...shown, values: changedRecord(merged, loaded, shown.values) }));
          setEditing(stored);
        })
        .catch((error) => console.error("Failed to show the merged entry:", error));
    });
  }, [open, editing, store, schema]);

  const change = (patch: FormState) => setForm((f) => ({ ...f, values: changeValues(schema, rules, f.values, patch) }));
  const setWhen = (date: string, time: string) => setForm((f) => ({ ...f, when: { date, time } }));

  const save = async () => {
    if (!config.canWrite()) return;
    const missing = config.check?.(form.values);
    if (missing) {
      toast({ ...missing, variant: "destructive" });
      return;
    }
    if (saveProblems(schema, { ...form, birthDate: await birth.settled() }, config.checks).length > 0) {
      setRefused(true);
      return;
    }
    const now = new Date();
    const formed = entryOfForm(schema, form, editing, config.newId, now, dialog.withWhen !== false);
    const entry = config.finish ? config.finish(formed, editing, now) : formed;
    setSaving(true);
    const stored = await storeEntry(store, editing, entry, messages).finally(() => setSaving(false));
    if (!stored) return;
    if (editing) void deleteAttachments(droppedKeys(editing[keysField], entry[keysField]));
    if (!editing || config.celebrateEdits) celebrateSave(record.celebrationId, userPin);
    config.afterSave?.(entry);
    close(true);
    config.reload();
  };

  const remove = async (entry: TrackerEntry) => {
    if (!config.canWrite()) return;
    if (config.confirmDelete && !(await confirmDialog(config.confirmDelete))) return;
    try {
      await store.remove(entry);
    } catch (error) {
      // Already gone (another device, a second tap): nothing to report as deleted; show what is stored.
      if (error instanceof RowNotFoundError) {
        console.warn(messages.deleteFailed.logLine, error);
        config.reload();
      } else fail(messages.deleteFailed, error);
      return;
    }
    void deleteAttachments(droppedKeys(entry[attachmentFieldOf(dialogOf(entry.episodeType).schema)], []));
    toast(messages.deleted);
    config.reload();
  };

  return {
    open,
    dialog,
    editing,
    form,
    saving,
    problems,
    openNew,
    openEdit,
    close,
    dismiss,
    change,
    setWhen,
    save,
    remove,
    attachmentsAdded: (keys: string[]) => added.current.push(...keys),
  };
}

export type EntryEditor = ReturnType<typeof useEntryEditor>;
