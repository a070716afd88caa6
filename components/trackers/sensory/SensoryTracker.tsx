// The sensory processing page: two cards to start from, the layer's entry
// dialog, and its own history and patterns tabs.
import { useMemo } from "react";
import { Card } from "@/components/ui/Card";
import { randomMessage } from "@/lib/trackers/definitions/shape";
import type { FormState } from "@/lib/trackers/forms/schema";
import { SENSORY_FORM } from "@/lib/trackers/forms/sensory";
import { TRACKERS } from "@/lib/trackers/registry";
import { normalizeSensory, SENSORY_SAVE_MESSAGES, sensoryNewestFirst, stampSensory } from "@/lib/trackers/sensory-log";
import { Badge } from "../parts";
import type { SectionSlot } from "../SchemaForm";
import { TabbedPage } from "../TabbedPage";
import { TrackerDialog } from "../TrackerDialog";
import { useEntryEditor, type EditorMessages } from "../useEntryEditor";
import { useTrackerEntries } from "../useTrackerEntries";
import { SensoryHistory } from "./SensoryHistory";
import { SensoryPatterns } from "./SensoryPatterns";

const record = TRACKERS["sensory-tracker"];

const saved = () => ({ title: "Sensory entry saved with love! 🌈", description: randomMessage(SENSORY_SAVE_MESSAGES) });
const saveFailed = { logLine: "Error saving sensory entry:", title: "Error saving entry", description: "Please try again. Your sensory experiences matter! 💜" };

const MESSAGES: EditorMessages = {
  saved,
  updated: saved,
  deleted: { title: "Entry deleted", description: "Your sensory tracking continues with care! 🌈" },
  saveFailed,
  updateFailed: saveFailed,
  deleteFailed: { logLine: "Error deleting sensory entry:", title: "Error deleting entry", description: "Please try again" },
};
const LOAD_FAILED = { logLine: "Error loading sensory entries:" };

const START_CARDS = [
  { emoji: "🌪️", label: "Sensory Overload", text: "Track overwhelming sensory experiences, triggers, and recovery" },
  { emoji: "🧰", label: "Sensory Toolkit", text: "Document your tools, preferences & safe spaces" },
] as const;

/** A folding list's title with the number chosen, its "Other" text counting as one. */
function counted(title: string, values: FormState, list: string, other: string) {
  const chosen = (Array.isArray(values[list]) ? values[list].length : 0) + (String(values[other] ?? "").trim() ? 1 : 0);
  return (
    <span className="flex flex-wrap items-center gap-2">
      {title}
      <Badge>{chosen} selected</Badge>
    </span>
  );
}

/** Titles of the folding lists; an overload's own lists only while the entry is an overload (a slot would draw a hidden section). */
function slots(values: FormState): Record<string, SectionSlot> {
  const toolkit = values.entryType === "toolkit";
  const tools = { title: counted(toolkit ? "Your Sensory Tools" : "Which sensory tools did you use?", values, "sensoryTools", "otherTool") };
  if (values.entryType !== "overload") return { tools };
  return {
    triggers: { title: counted("What triggered the overload?", values, "overloadTriggers", "otherTrigger") },
    effects: { title: counted("How did it affect you?", values, "overloadSymptoms", "otherSymptom") },
    recovery: { title: counted("What helped you recover?", values, "recoveryStrategies", "otherStrategy") },
    tools,
  };
}

export function SensoryTracker() {
  const { store, entries, unreadable, loading, canWrite, reload } = useTrackerEntries(record, normalizeSensory, LOAD_FAILED);
  const sorted = useMemo(() => sensoryNewestFirst(entries), [entries]);
  const editor = useEntryEditor(record, {
    schema: SENSORY_FORM,
    newId: (now) => `sensory-${now.getTime()}`,
    messages: MESSAGES,
    store,
    canWrite,
    reload,
    finish: stampSensory,
    celebrateEdits: true,
  });
  const track = (
    <div className="grid gap-3 sm:grid-cols-2">
      {START_CARDS.map((c) => (
        // Both cards open the form on an overload; the type is chosen inside.
        <button
          key={c.label}
          type="button"
          className="min-h-11 space-y-1 rounded-lg border border-border bg-card p-6 text-center hover:bg-accent focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring"
          onClick={() => editor.openNew()}
        >
          <span aria-hidden className="block text-4xl">
            {c.emoji}
          </span>
          <span className="block text-lg font-semibold">{c.label}</span>
          <span className="block text-sm text-muted-foreground">{c.text}</span>
        </button>
      ))}
    </div>
  );
  const tabs = [
    { value: "track", label: "Track", content: <Card className="p-4">{track}</Card> },
    {
      value: "history",
      label: "History",
      content: <SensoryHistory entries={sorted} loading={loading} onEdit={editor.openEdit} onDelete={(e) => void editor.remove(e)} />,
    },
    { value: "patterns", label: "Patterns", content: <SensoryPatterns entries={sorted} loading={loading} /> },
  ];
  return (
    <TabbedPage
      icon="🌈"
      title="Sensory Processing Tracker"
      subtitle="Track sensory overload, preferences, and comfort needs with understanding. Your sensory experiences are valid and deserve gentle attention."
      tabsLabel="Sensory processing"
      tabs={tabs}
      unreadable={unreadable}
    >
      <TrackerDialog
        editor={editor}
        schema={SENSORY_FORM}
        slots={slots}
        texts={{
          title: "Track Sensory Experience",
          editTitle: "Edit Sensory Entry",
          description: "Your sensory experiences are valid and important. Take your time documenting with care. 🌈",
          saveLabel: "Save Entry",
          updateLabel: "Update Entry",
        }}
      />
    </TabbedPage>
  );
}
