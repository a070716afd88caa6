// The add tab of a measurement log: the entry form drawn on the page rather
// than in a dialog, with a mode button per form when the page has several
// (a quick reading or a session report). Entries are only added: a save builds
// a new entry on the day shown, refuses one that holds nothing, and clears the
// form (but for the fields the form keeps, like a unit) once it is stored.
import { useState } from "react";
import { toast, type ToastOptions } from "@/components/feedback";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { useUser } from "@/components/AppWrapper/UserProvider";
import { Card } from "@/components/ui/Card";
import { celebrateSave } from "@/lib/trackers/celebrate";
import { saveProblems } from "@/lib/trackers/forms/checks";
import { changeValues } from "@/lib/trackers/forms/editorForm";
import { emptyForm, entryFieldsFromForm, settleForm, type EntryFormSchema, type FormState } from "@/lib/trackers/forms/schema";
import type { TrackerRecord } from "@/lib/trackers/registry";
import type { TrackerEntry, TrackerStore } from "@/lib/trackers/storage";
import type { WindowOption } from "@/lib/trackers/entry-log";
import type { AnalyticsConfig } from "./AnalyticsCards";
import type { HistoryConfig } from "./EntryHistory";
import { FormProblems } from "./FormControls";
import { SchemaForm, type SectionSlot } from "./SchemaForm";
import { useBirthDate } from "./useBirthDate";
import { storeEntry, type EditorMessages } from "./useEntryEditor";

export type InlineForm = {
  id: string;
  /** The mode button's label and line (pages with more than one form). */
  button?: { label: string; text: string };
  /** The form card's heading. */
  title: string;
  form: EntryFormSchema;
  saveLabel: string;
  saved: ToastOptions;
  /** Why the entry holds nothing worth saving (the "Nothing to save" toast's line), or null. */
  refusal: (entry: TrackerEntry) => string | null;
  /** Fields a successful save leaves as they were (a context, a unit). */
  keep?: readonly string[];
  /** Fields drawn by the page itself (two inputs on one line, a unit button). */
  slots?: (values: FormState, change: (patch: FormState) => void) => Record<string, SectionSlot>;
};

export type InlineConfig = {
  forms: readonly InlineForm[];
  /** The mode buttons' group name. */
  modesLabel?: string;
};

type Props = InlineConfig & {
  record: TrackerRecord;
  store: TrackerStore;
  /** The day a new entry is dated on. */
  day: string;
  newId: (now: Date) => string;
  messages: EditorMessages;
  canWrite: () => boolean;
  reload: () => void;
};

/** The entry a form describes: a new one on `day`, stamped with the moment of saving. */
export function inlineEntry(form: EntryFormSchema, values: FormState, day: string, newId: (now: Date) => string, now: Date = new Date()): TrackerEntry {
  return { id: newId(now), timestamp: now.toISOString(), date: day, ...entryFieldsFromForm(form, settleForm(form, values)) };
}

/** The form after a save: blank, but for the fields it keeps. */
export function clearedForm(form: InlineForm, values: FormState): FormState {
  const kept = Object.fromEntries((form.keep ?? []).map((name) => [name, values[name]]));
  return { ...emptyForm(form.form), ...kept };
}

export function InlineEntryForm({ forms, modesLabel, record, store, day, newId, messages, canWrite, reload }: Props) {
  const { userPin } = useUser();
  const birth = useBirthDate(true);
  const [mode, setMode] = useState(forms[0].id);
  // Each form keeps what was typed while another mode is shown.
  const [values, setValues] = useState<Record<string, FormState>>(() => Object.fromEntries(forms.map((f) => [f.id, emptyForm(f.form)])));
  const [saving, setSaving] = useState(false);
  // The form whose save was refused: its problems follow each change until mended.
  const [refused, setRefused] = useState<string | null>(null);
  const shown = forms.find((f) => f.id === mode) ?? forms[0];
  const current = values[shown.id];
  const checked = (birthDate: string | undefined) => ({ values: current, when: { date: day, time: "" }, birthDate });
  const problems = refused === shown.id ? saveProblems(shown.form, checked(birth.birthDate)) : [];
  const change = (patch: FormState) => setValues((all) => ({ ...all, [shown.id]: changeValues(shown.form, undefined, all[shown.id], patch) }));

  async function save() {
    if (saveProblems(shown.form, checked(await birth.settled())).length > 0) return setRefused(shown.id);
    setRefused(null);
    const entry = inlineEntry(shown.form, current, day, newId);
    const why = shown.refusal(entry);
    if (why) return toast({ title: "Nothing to save", description: why, variant: "destructive" });
    if (!canWrite()) return;
    setSaving(true);
    const stored = await storeEntry(store, null, entry, { ...messages, saved: () => shown.saved }).finally(() => setSaving(false));
    if (!stored) return;
    setValues((all) => ({ ...all, [shown.id]: clearedForm(shown, all[shown.id]) }));
    celebrateSave(record.celebrationId, userPin);
    reload();
  }

  return (
    <>
      {forms.length > 1 && (
        <div className="flex gap-2" role="group" aria-label={modesLabel}>
          {forms.map((f) => (
            <button
              key={f.id}
              type="button"
              aria-pressed={f.id === shown.id}
              className={`${f.id === shown.id ? buttonStyles.default : buttonStyles.outline} h-auto flex-1 flex-col py-2`}
              onClick={() => setMode(f.id)}
            >
              <span>{f.button?.label ?? f.title}</span>
              {f.button && <span className="text-xs font-normal">{f.button.text}</span>}
            </button>
          ))}
        </div>
      )}
      <Card className="p-4">
        <form
          className="space-y-4"
          aria-label={shown.title}
          noValidate
          onSubmit={(e) => {
            e.preventDefault();
            void save();
          }}
        >
          <h2 className="text-lg font-semibold">{shown.title}</h2>
          <SchemaForm schema={shown.form} values={current} onChange={change} slots={shown.slots?.(current, change)} />
          <FormProblems problems={problems} />
          <button type="submit" className={`${buttonStyles.default} w-full`} disabled={saving}>
            {shown.saveLabel}
          </button>
        </form>
      </Card>
    </>
  );
}

const HISTORY_WINDOWS: readonly WindowOption[] = [
  { value: 30, label: "Last 30 days" },
  { value: 90, label: "Last 90 days" },
  { value: 180, label: "Last 6 months" },
  { value: 365, label: "Last 12 months" },
];
const ANALYTICS_WINDOWS: readonly WindowOption[] = [{ value: 7, label: "Last 7 days" }, ...HISTORY_WINDOWS];

type EmptyTexts = { empty: string; text: string };

/** The history and analytics tabs of a measurement log: windows from a month (a week) to a year, 90 days at first, readings by date. */
export function measurementWindows(texts: { history: EmptyTexts; analytics: EmptyTexts }): {
  history: Omit<HistoryConfig, "Item">;
  analytics: Omit<AnalyticsConfig, "Body">;
} {
  return {
    history: {
      defaultWindow: 90,
      windows: HISTORY_WINDOWS,
      typeFilter: false,
      groupByDate: true,
      heading: () => "History",
      empty: { title: texts.history.empty, text: texts.history.text },
      noMatch: texts.history.empty,
    },
    analytics: {
      defaultWindow: 90,
      windows: ANALYTICS_WINDOWS,
      noneInWindow: (
        <>
          <span className="block font-medium text-foreground">{texts.analytics.empty}</span>
          {texts.analytics.text}
        </>
      ),
    },
  };
}
