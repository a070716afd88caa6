// The pulse-oximetry page: a day's quick readings and session reports logged
// from the forms on the page, the history by date and the trends.
import { Activity, Watch } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { DEVICES, SESSION_FORM, SPOT_FORM } from "@/lib/trackers/forms/pulse-oximetry";
import type { FormState } from "@/lib/trackers/forms/schema";
import { refusal, summary } from "@/lib/trackers/pulse-oximetry-log";
import { TRACKERS } from "@/lib/trackers/registry";
import type { TrackerEntry } from "@/lib/trackers/storage";
import type { EntryItemProps } from "../EntryHistory";
import { TextField } from "../FormControls";
import { measurementWindows } from "../InlineEntryForm";
import { ReadingRow } from "../parts";
import { TrackerPage, type TrackerPageConfig } from "../TrackerPage";
import { OximetryAnalytics } from "./OximetryAnalytics";

/** The listed devices as buttons (the chosen one again clears it) and a box for any other. */
function DevicePicker({ values, change }: { values: FormState; change: (patch: FormState) => void }) {
  const device = String(values.device ?? "");
  const listed = (DEVICES as readonly string[]).includes(device);
  return (
    <div className="space-y-2">
      <div role="group" aria-label="Device (optional)" className="space-y-1 text-sm">
        <p className="font-medium">Device (optional)</p>
        <div className="flex flex-wrap gap-2">
          {DEVICES.map((d) => (
            <button key={d} type="button" aria-pressed={device === d} className={device === d ? buttonStyles.default : buttonStyles.outline} onClick={() => change({ device: device === d ? "" : d })}>
              {d}
            </button>
          ))}
        </div>
      </div>
      <TextField label="Other device" value={listed ? "" : device} placeholder="or type another device" onChange={(v) => change({ device: v })} />
      <p className="text-xs text-muted-foreground">
        Recorded alongside the reading so a clinician can weigh it. Nothing is ever hidden or corrected because of the device it came from.
      </p>
    </div>
  );
}

const item = (withDevice: boolean) =>
  function OximetryItem({ entry, onDelete }: EntryItemProps) {
    const Icon = entry.kind === "session" ? Activity : Watch;
    return <ReadingRow icon={<Icon className="h-4 w-4" />} line={summary(entry, withDevice)} entry={entry} onDelete={onDelete} />;
  };

const failed = (logLine: string, title: string) => ({ logLine, title });
const saved = (entry: TrackerEntry) => ({ title: entry.kind === "session" ? "🫁 Session saved" : "🫁 Reading saved" });
const windows = measurementWindows({
  history: { empty: "No entries in this window.", text: "Log a reading or a session to start building history." },
  analytics: { empty: "No entries in the selected window.", text: "Log readings or sessions to see your trends." },
});

export const PULSE_OXIMETRY_PAGE: TrackerPageConfig = {
  record: TRACKERS["pulse-oximetry"],
  form: SPOT_FORM,
  newId: (now) => String(now.getTime()),
  dayView: "date-bar",
  inline: {
    modesLabel: "Kind of entry",
    forms: [
      {
        id: "spot",
        button: { label: "Quick reading", text: "Watch / ring / fingertip" },
        title: "Log a reading",
        form: SPOT_FORM,
        saveLabel: "Save reading",
        saved: { title: "🫁 Reading saved" },
        refusal,
        keep: ["context"],
        slots: (values, change) => ({ context: { fields: { device: <DevicePicker values={values} change={change} /> } } }),
      },
      {
        id: "session",
        button: { label: "Session report", text: "Recording pulse-ox" },
        title: "Log a session",
        form: SESSION_FORM,
        saveLabel: "Save session",
        saved: { title: "🫁 Session saved" },
        refusal,
      },
    ],
  },
  texts: {
    title: "Pulse Oximetry",
    subtitle:
      "Oxygen + pulse from any device — a smartwatch, ring, or fingertip clip. Log a quick reading, or a full recording-session report. Quorvane trends it over time.",
    loading: "Loading history…",
    tabsLabel: "Pulse oximetry",
    tabs: { add: "Log", history: "History", analytics: "Analytics" },
    tabsNote: (
      <>
        <span aria-hidden>📄</span> Entries save to your record and appear on your doctor PDF export.
      </>
    ),
    dayHeading: "Today's entries",
    dialog: { title: "Log a reading", saveLabel: "Save reading", updateLabel: "Save reading" },
  },
  messages: {
    loadFailed: { logLine: "Failed to load pulse oximetry entries:" },
    saved,
    updated: saved,
    deleted: { title: "Entry deleted" },
    saveFailed: failed("Failed to save pulse oximetry entry:", "Save Error"),
    updateFailed: failed("Failed to save pulse oximetry entry:", "Save Error"),
    deleteFailed: failed("Failed to delete pulse oximetry entry:", "Delete failed"),
  },
  DayItem: item(true),
  history: { ...windows.history, Item: item(false) },
  analytics: { ...windows.analytics, Body: OximetryAnalytics },
};

export function PulseOximetryTracker() {
  return <TrackerPage config={PULSE_OXIMETRY_PAGE} />;
}
