// The vitals page: one reading of whatever was measured, logged from the form on
// the page for the day shown; readings by date in the history, and the trends.
import { Stethoscope } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { TEMP_UNITS, VITALS_FORM, WEIGHT_UNITS } from "@/lib/trackers/forms/vitals";
import type { FormState } from "@/lib/trackers/forms/schema";
import { TRACKERS } from "@/lib/trackers/registry";
import { refusal, summary } from "@/lib/trackers/vitals-log";
import type { EntryItemProps } from "../EntryHistory";
import { NumberField, NumberInput } from "../FormControls";
import { measurementWindows } from "../InlineEntryForm";
import { ReadingRow } from "../parts";
import { TrackerPage, type TrackerPageConfig } from "../TrackerPage";
import { VitalsAnalytics } from "./VitalsAnalytics";

type Change = (patch: FormState) => void;
const text = (values: FormState, name: string) => String(values[name] ?? "");

function BloodPressure({ values, change }: { values: FormState; change: Change }) {
  return (
    <fieldset className="space-y-1 text-sm">
      <legend className="font-medium">Blood pressure</legend>
      <div className="flex items-center gap-1">
        <NumberInput aria-label="Systolic" placeholder="sys" value={text(values, "systolic")} onChange={(systolic) => change({ systolic })} />
        <span aria-hidden>/</span>
        <NumberInput aria-label="Diastolic" placeholder="dia" value={text(values, "diastolic")} onChange={(diastolic) => change({ diastolic })} />
      </div>
    </fieldset>
  );
}

type Units = readonly { value: string; label: string }[];

/** A number with the button that shows its unit and switches to the other one. */
function WithUnit({ field, unitField, label, unitName, units, values, change }: { field: string; unitField: string; label: string; unitName: string; units: Units; values: FormState; change: Change }) {
  const current = units.find((u) => u.value === values[unitField]) ?? units[0];
  const other = units.find((u) => u !== current) ?? current;
  return (
    <div className="flex items-end gap-1">
      <div className="min-w-0 flex-1">
        <NumberField label={label} placeholder="—" value={text(values, field)} onChange={(v) => change({ [field]: v })} />
      </div>
      <button type="button" className={buttonStyles.outline} aria-label={`${unitName} ${current.label}, switch to ${other.label}`} onClick={() => change({ [unitField]: other.value })}>
        {current.label}
      </button>
    </div>
  );
}

const slots = (values: FormState, change: Change) => ({
  reading: {
    fields: {
      systolic: <BloodPressure values={values} change={change} />,
      diastolic: null,
      temperature: <WithUnit field="temperature" unitField="tempUnit" label="Temp" unitName="Temperature unit" units={TEMP_UNITS} values={values} change={change} />,
      tempUnit: null,
      weight: <WithUnit field="weight" unitField="weightUnit" label="Weight" unitName="Weight unit" units={WEIGHT_UNITS} values={values} change={change} />,
      weightUnit: null,
    },
  },
});

function VitalsItem({ entry, onDelete }: EntryItemProps) {
  return <ReadingRow icon={<Stethoscope className="h-4 w-4" />} line={summary(entry)} entry={entry} onDelete={onDelete} />;
}

const failed = (logLine: string, title: string) => ({ logLine, title });
const windows = measurementWindows({
  history: { empty: "No readings in this window.", text: "Log a reading to start building history." },
  analytics: { empty: "No readings in the selected window.", text: "Log some vitals to see your trends." },
});

export const VITALS_PAGE: TrackerPageConfig = {
  record: TRACKERS.vitals,
  form: VITALS_FORM,
  newId: (now) => String(now.getTime()),
  dayView: "date-bar",
  inline: {
    forms: [
      {
        id: "reading",
        title: "Log a reading",
        form: VITALS_FORM,
        saveLabel: "Save reading",
        saved: { title: "🩺 Vitals saved" },
        refusal,
        keep: ["tempUnit", "weightUnit"],
        slots,
      },
    ],
  },
  texts: {
    title: "Vitals",
    subtitle: "Your objective baseline measurements — the numbers a clinician scans first. Log whatever you measured; leave the rest blank.",
    loading: "Loading history…",
    tabsLabel: "Vitals",
    tabs: { add: "Log", history: "History", analytics: "Analytics" },
    tabsNote: (
      <>
        <span aria-hidden>📄</span> These readings save to your record and appear on your doctor PDF export.
      </>
    ),
    dayHeading: "Today's readings",
    dialog: { title: "Log a reading", saveLabel: "Save reading", updateLabel: "Save reading" },
  },
  messages: {
    loadFailed: { logLine: "Failed to load vitals:" },
    saved: () => ({ title: "🩺 Vitals saved" }),
    updated: { title: "🩺 Vitals saved" },
    deleted: { title: "Reading deleted" },
    saveFailed: failed("Failed to save vitals:", "Save Error"),
    updateFailed: failed("Failed to save vitals:", "Save Error"),
    deleteFailed: failed("Failed to delete a vitals reading:", "Delete failed"),
  },
  DayItem: VitalsItem,
  history: { ...windows.history, Item: VitalsItem },
  analytics: { ...windows.analytics, Body: VitalsAnalytics },
};

export function VitalsTracker() {
  return <TrackerPage config={VITALS_PAGE} />;
}
