// The crisis log's data: every documented crisis (reloaded on the page's
// refresh counter), and the form that records or edits one. What was typed
// stays in the form until its save has succeeded.
import { useEffect, useMemo, useState } from "react";
import { toast } from "@/components/feedback";
import { useUser } from "@/components/AppWrapper/UserProvider";
import { getAllCategoryData } from "@/lib/daily-data";
import { celebrateSave } from "@/lib/trackers/celebrate";
import { CRISIS_SAVE_MESSAGES, readCrisisRows, type CrisisEntry } from "@/lib/trackers/crisis-log";
import { changeValues } from "@/lib/trackers/forms/editorForm";
import { CRISIS_FORM } from "@/lib/trackers/forms/crisis";
import { emptyForm, entryFieldsFromForm, formFromEntry, overlayEntry, type FormState } from "@/lib/trackers/forms/schema";
import { TRACKERS } from "@/lib/trackers/registry";
import { trackerStore } from "@/lib/trackers/storage";
import { nowTime, todayDate } from "@/lib/trackers/when";
import { saveProblems } from "@/lib/trackers/forms/checks";

const RECORD = TRACKERS["crisis-support"];

export function useCrisisEntries(refresh: number) {
  const [entries, setEntries] = useState<CrisisEntry[]>([]);
  const [unreadable, setUnreadable] = useState(0);
  const [loading, setLoading] = useState(true);
  useEffect(() => {
    let live = true;
    getAllCategoryData("tracker")
      .then((rows) => {
        const { entries: list, collapsed, unreadable: skipped } = readCrisisRows(rows);
        if (collapsed > 0) console.warn(`[crisis] ${collapsed} duplicate records collapsed`);
        if (!live) return;
        setEntries(list);
        setUnreadable(skipped);
      })
      .catch((error: unknown) => {
        console.error("Error loading crisis entries:", error);
        if (live) setEntries([]);
      })
      .finally(() => live && setLoading(false));
    return () => {
      live = false;
    };
  }, [refresh]);
  return { entries, loading, unreadable };
}

const newForm = (): FormState => ({ ...emptyForm(CRISIS_FORM), date: todayDate(), time: nowTime() });

/** The entry the form describes: the edited one overlaid with the form (id and creation kept), or a new one. */
export function crisisEntryOf(values: FormState, editing: CrisisEntry | null, now: Date = new Date()): CrisisEntry {
  const fields = entryFieldsFromForm(CRISIS_FORM, values);
  const base = editing ? overlayEntry(CRISIS_FORM, editing, fields) : fields;
  return {
    ...base,
    id: editing?.id ?? `crisis-${now.getTime()}`,
    createdAt: editing?.createdAt ?? now.toISOString(),
    updatedAt: now.toISOString(),
  } as CrisisEntry;
}

const pickMessage = () => CRISIS_SAVE_MESSAGES[Math.floor(Math.random() * CRISIS_SAVE_MESSAGES.length)];

export function useCrisisForm(onChanged: () => void) {
  const { userPin } = useUser();
  const store = useMemo(() => trackerStore(RECORD), []);
  const [open, setOpen] = useState(false);
  const [editing, setEditing] = useState<CrisisEntry | null>(null);
  const [values, setValues] = useState<FormState>(newForm);
  const [saving, setSaving] = useState(false);

  const start = (entry: CrisisEntry | null) => {
    setEditing(entry);
    setValues(entry ? formFromEntry(CRISIS_FORM, entry) : newForm());
    setOpen(true);
  };
  const close = () => {
    setOpen(false);
    setEditing(null);
    setValues(newForm());
  };

  async function save() {
    if (saving) return;
    if (!values.date || !values.time || !values.crisisType) {
      toast({ title: "Not saved yet", description: "Add the date, the time and the type of crisis, then save.", variant: "destructive" });
      return;
    }
    const problems = saveProblems(CRISIS_FORM, { values, when: { date: String(values.date), time: String(values.time) } });
    if (problems.length > 0) {
      toast({ title: "Not saved yet", description: problems.join(" "), variant: "destructive" });
      return;
    }
    const entry = crisisEntryOf(values, editing);
    setSaving(true);
    try {
      await store.create(entry);
    } catch (error) {
      console.error("Error saving crisis entry:", error);
      toast({ title: "Error saving entry", description: "Please try again. Your courage in documenting this matters. 💜", variant: "destructive" });
      return;
    } finally {
      setSaving(false);
    }
    if (editing && editing.date !== entry.date)
      await store.remove(editing).catch((error: unknown) => console.error("Could not remove the pre-edit crisis record:", error));
    close();
    onChanged();
    celebrateSave(RECORD.celebrationId, userPin);
    toast({ title: "Crisis entry saved with courage 💜", description: pickMessage() });
  }

  async function remove(entry: CrisisEntry) {
    try {
      await store.remove(entry);
    } catch (error) {
      console.error("Error deleting crisis entry:", error);
      toast({ title: "Error deleting entry", description: "Please try again", variant: "destructive" });
      return;
    }
    onChanged();
    toast({ title: "Entry deleted", description: "Your healing journey continues with compassion. 💜" });
  }

  const change = (patch: FormState) => setValues((v) => changeValues(CRISIS_FORM, undefined, v, patch));
  return { open, editing, values, saving, openNew: () => start(null), openEdit: start, close, change, save, remove };
}

export type CrisisForm = ReturnType<typeof useCrisisForm>;
