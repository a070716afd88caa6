// The sleep page: a night per row, logged for the selected date through the
// layer's entry editor and dialog, with its own history and analytics tabs.
import { useState } from "react";
import { Link } from "react-router";
import { Tabs } from "radix-ui";
import { Card } from "@/components/ui/Card";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { useShownDay } from "@/components/shell/useToday";
import { DREAM_TYPES, SLEEP_SAVE_MESSAGES, WAKE_FEELINGS, findOption } from "@/lib/trackers/definitions/sleep";
import { SLEEP_FORM } from "@/lib/trackers/forms/sleep";
import type { FormState } from "@/lib/trackers/forms/schema";
import { TRACKERS } from "@/lib/trackers/registry";
import { chosenCount, normalizeSleep, sleepRules, stampSleep } from "@/lib/trackers/sleep-log";
import { TextField } from "../FormControls";
import type { SectionSlot } from "../SchemaForm";
import { TrackerDialog } from "../TrackerDialog";
import { useEntryEditor, type EditorMessages } from "../useEntryEditor";
import { useTrackerEntries } from "../useTrackerEntries";
import { SleepAnalytics } from "./SleepAnalytics";
import { SleepHistory } from "./SleepHistory";
import { UnreadableRowsNote } from "@/components/ui/UnreadableRowsNote";

const record = TRACKERS.sleep;
const TAB = "min-h-11 flex-1 rounded-md px-3 text-sm font-medium data-[state=active]:bg-background data-[state=active]:shadow";

const savedToast = () => ({ title: "Sleep entry saved! 😴", description: SLEEP_SAVE_MESSAGES[Math.floor(Math.random() * SLEEP_SAVE_MESSAGES.length)] });
const saveFailed = { logLine: "Failed to save sleep entry:", title: "Error saving entry", description: "The dream goblins are confused and can't find the save button!" };

export const SLEEP_MESSAGES: EditorMessages = {
  saved: savedToast,
  updated: savedToast,
  deleted: { title: "Entry Deleted 🗑️", description: "Sleep entry has been banished to the void. Sweet dreams!" },
  saveFailed,
  updateFailed: saveFailed,
  deleteFailed: { logLine: "Failed to delete sleep entry:", title: "Error deleting entry", description: "Failed to delete sleep entry" },
};
const LOAD_FAILED = { logLine: "Failed to load sleep history:" };

const labelUnless = (value: unknown, skip: string, options: typeof WAKE_FEELINGS) => {
  if (typeof value !== "string" || value === skip) return "";
  return ` · ${findOption(options, value)?.label ?? value}`;
};
const counted = (title: string, value: unknown) => `${title} (${chosenCount(value)} selected)`;

/** Section titles with the badge of what is chosen inside. */
function slots(values: FormState): Record<string, SectionSlot> {
  return {
    wake: { title: `How did you feel when you woke up?${labelUnless(values.wakeFeeling, "okay", WAKE_FEELINGS)}` },
    waking: { title: counted("Woke up during the night?", values.disruptions) },
    dreams: { title: `Dreams${labelUnless(values.dreamType, "none", DREAM_TYPES)}` },
    preSleep: { title: counted("Pre-sleep factors", values.preSleepFactors) },
    aids: { title: counted("Sleep aids used", values.sleepAids) },
    environment: { title: counted("Environment issues", values.environmentIssues) },
    nap: { title: values.hadNap === true ? `Napped during the day? · ${String(values.napDuration || 30)} min nap` : "Napped during the day?" },
  };
}

export function SleepTracker() {
  const { today, day: date, setDay: setDate } = useShownDay();
  const [tab, setTab] = useState("entry");
  const { store, entries, unreadable, loading, canWrite, reload } = useTrackerEntries(record, normalizeSleep, LOAD_FAILED);
  const editor = useEntryEditor(record, {
    schema: SLEEP_FORM,
    rules: sleepRules,
    newId: (now) => `sleep-${now.getTime()}`,
    messages: SLEEP_MESSAGES,
    store,
    canWrite,
    reload,
    newEntryDate: date || today,
    finish: (entry, previous) => stampSleep(entry, previous),
    celebrateEdits: true,
  });
  return (
    <div className="space-y-4">
      <header className="space-y-1">
        <h1 className="text-2xl font-bold">Sleep Tracker</h1>
        <p className="text-muted-foreground">Track your slumber adventures with the dream goblins</p>
      </header>
      <Card className="p-4">
        <h2 className="mb-2 font-semibold">Select Date</h2>
        <TextField label="Date" type="date" value={date} onChange={setDate} />
      </Card>
      <Tabs.Root value={tab} onValueChange={setTab}>
        <Tabs.List aria-label="Sleep" className="flex flex-wrap gap-1 rounded-lg bg-muted p-1">
          <Tabs.Trigger value="entry" className={TAB}>Sleep Entry</Tabs.Trigger>
          <Tabs.Trigger value="history" className={TAB}>Sleep History</Tabs.Trigger>
          <Tabs.Trigger value="analytics" className={TAB}>Analytics</Tabs.Trigger>
        </Tabs.List>
        <UnreadableRowsNote count={unreadable} className="mt-3" />
        <Tabs.Content value="entry" className="mt-4">
          <Card className="space-y-3 p-8 text-center">
            <p aria-hidden className="text-5xl">😴</p>
            <h2 className="text-xl font-semibold">Log Your Sleep</h2>
            <p className="text-muted-foreground">Track your slumber adventures with the dream goblins and pillow pixies</p>
            <button type="button" className={buttonStyles.default} onClick={() => editor.openNew()}>
              Log Sleep
            </button>
          </Card>
        </Tabs.Content>
        <Tabs.Content value="history" className="mt-4">
          <SleepHistory entries={entries} loading={loading} onEdit={editor.openEdit} onDelete={(e) => void editor.remove(e)} />
        </Tabs.Content>
        <Tabs.Content value="analytics" className="mt-4">
          <SleepAnalytics entries={entries} loading={loading} />
        </Tabs.Content>
      </Tabs.Root>
      <TrackerDialog
        editor={editor}
        schema={SLEEP_FORM}
        texts={{ title: "Log Your Sleep", saveLabel: "Save Sleep Entry", updateLabel: "Update Sleep Entry" }}
        slots={slots}
        withWhen={false}
      />
      <div className="flex justify-center">
        <Link to="/choice" className={buttonStyles.outline}>
          ← Back to Choice
        </Link>
      </div>
    </div>
  );
}
