// The self-care page: a category to start from, the layer's entry dialog, and
// its own history and insights tabs.
import { useMemo } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { Card } from "@/components/ui/Card";
import { SELF_CARE_FORM, selfCareRules } from "@/lib/trackers/forms/self-care";
import { TRACKERS } from "@/lib/trackers/registry";
import { normalizeSelfCare, SELF_CARE_CATEGORIES, SELF_CARE_SAVE_MESSAGES, selfCareNewestFirst, stampSelfCare } from "@/lib/trackers/self-care-log";
import { TabbedPage } from "../TabbedPage";
import { TrackerDialog } from "../TrackerDialog";
import { useEntryEditor, type EditorMessages } from "../useEntryEditor";
import { useTrackerEntries } from "../useTrackerEntries";
import { SelfCareHistory } from "./SelfCareHistory";
import { SelfCareInsights } from "./SelfCareInsights";

const record = TRACKERS["self-care-tracker"];

const saved = () => ({
  title: "Self-care entry saved with love! 💖",
  description: SELF_CARE_SAVE_MESSAGES[Math.floor(Math.random() * SELF_CARE_SAVE_MESSAGES.length)],
});
const saveFailed = { logLine: "Error saving self-care entry:", title: "Error saving entry", description: "Please try again. Your self-care matters! 💜" };

const MESSAGES: EditorMessages = {
  saved,
  updated: saved(),
  deleted: { title: "Entry deleted", description: "Your self-care journey continues with compassion! 💜" },
  saveFailed,
  updateFailed: saveFailed,
  deleteFailed: { logLine: "Error deleting self-care entry:", title: "Error deleting entry", description: "Please try again" },
};
const LOAD_FAILED = { logLine: "Error loading self-care entries:" };

export function SelfCareTracker() {
  const { store, entries, unreadable, loading, canWrite, reload } = useTrackerEntries(record, normalizeSelfCare, LOAD_FAILED);
  const sorted = useMemo(() => selfCareNewestFirst(entries), [entries]);
  const editor = useEntryEditor(record, {
    schema: SELF_CARE_FORM,
    rules: selfCareRules,
    newId: (now) => `selfcare-${now.getTime()}`,
    messages: MESSAGES,
    store,
    canWrite,
    reload,
    finish: stampSelfCare,
    celebrateEdits: true,
  });
  const tabs = [
    {
      value: "track",
      label: "Track",
      content: (
        <Card className="space-y-4 p-4">
          <div className="space-y-1 text-center">
            <h2 className="text-lg font-semibold">What kind of self-care calls to you today?</h2>
            <p className="text-sm text-muted-foreground">Choose a category that resonates with what you need right now. Trust your instincts. 💜</p>
          </div>
          <div className="grid gap-3 sm:grid-cols-2">
            {SELF_CARE_CATEGORIES.map((c) => (
              <button
                key={c.value}
                type="button"
                className="min-h-11 space-y-1 rounded-md border border-border p-3 text-left hover:bg-accent focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring"
                onClick={() => editor.openNew({ category: c.value })}
              >
                <span className="block font-medium">
                  <span aria-hidden>{c.emoji}</span> {c.label}
                </span>
                <span className="block text-xs text-muted-foreground">{c.description}</span>
                <span className="block text-xs text-muted-foreground">Examples: {c.examples.join(", ")}</span>
              </button>
            ))}
          </div>
          <div className="text-center">
            <button type="button" className={buttonStyles.outline} onClick={() => editor.openNew({ category: "physical" })}>
              Or create a custom self-care entry
            </button>
          </div>
        </Card>
      ),
    },
    {
      value: "history",
      label: "History",
      content: <SelfCareHistory entries={sorted} loading={loading} onEdit={editor.openEdit} onDelete={(e) => void editor.remove(e)} />,
    },
    { value: "insights", label: "Insights", content: <SelfCareInsights entries={sorted} loading={loading} /> },
  ];
  return (
    <TabbedPage
      icon="💖"
      title="Self-Care Tracker"
      subtitle="Track your self-care journey with compassion. Every act of kindness to yourself matters, no matter how small. You deserve care and nurturing."
      tabsLabel="Self-care"
      tabs={tabs}
      unreadable={unreadable}
    >
      <TrackerDialog
        editor={editor}
        schema={SELF_CARE_FORM}
        texts={{
          title: "Track Your Self-Care",
          editTitle: "Edit Self-Care Entry",
          description: "Every act of self-care is valuable. Be gentle with yourself as you reflect. 💜",
          saveLabel: "Save Self-Care",
          updateLabel: "Update Entry",
        }}
      />
    </TabbedPage>
  );
}
