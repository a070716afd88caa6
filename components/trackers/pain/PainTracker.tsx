// The pain page: the layer's tracker page with the pain definition, its form
// and type rules, the cards that send chest, head and joint pain elsewhere,
// and its own item views and analytics.
import { Link } from "react-router";
import { Card } from "@/components/ui/Card";
import * as def from "@/lib/trackers/definitions/pain";
import { PAIN_FORM } from "@/lib/trackers/forms/pain";
import type { FormState } from "@/lib/trackers/forms/schema";
import { painRules, withPainAliases } from "@/lib/trackers/pain-log";
import { TRACKERS } from "@/lib/trackers/registry";
import type { SectionSlot } from "../SchemaForm";
import { TrackerPage, type TrackerPageConfig } from "../TrackerPage";
import { PainAnalytics, PainHistorySummary } from "./PainAnalytics";
import { PainHistoryItem, PainTodayItem } from "./PainEntry";
import { failure } from "@/components/trackers/useEntryEditor";

/** The level section's title and clinical line read the chosen level. */
function slots(values: FormState): Record<string, SectionSlot> {
  const level = typeof values.painLevel === "number" ? values.painLevel : undefined;
  if (level === undefined) return {};
  return {
    level: {
      title: `${def.getGremlinEmoji(level)} Pain level: ${level}/10 — ${def.getGremlinLabel(level)}`,
      after: (
        <p className="text-sm">
          Clinical: {def.getSeverityLabel(level)} ({level}/10)
        </p>
      ),
    },
  };
}

function SpecificTrackers() {
  return (
    <Card className="space-y-3 p-4">
      <h2 className="text-lg font-semibold">Use a more specific tracker?</h2>
      <p className="text-sm text-muted-foreground">These body systems have richer fields elsewhere:</p>
      <div className="grid gap-2 sm:grid-cols-3">
        {def.SPECIFIC_TRACKERS.map((t) => (
          <Link key={t.id} to={t.path} className="group block min-h-11 rounded-md border border-border p-3 hover:bg-accent hover:text-accent-foreground focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring">
            <span className="font-medium">
              {t.icon} {t.name}
            </span>
            <span className="block text-xs text-muted-foreground">{t.description}</span>
            <span className="mt-1 block text-sm text-primary group-hover:!text-accent-foreground">{t.cta}</span>
          </Link>
        ))}
      </div>
    </Card>
  );
}

export const PAIN_PAGE: TrackerPageConfig = {
  record: TRACKERS.pain,
  definition: def,
  form: PAIN_FORM,
  rules: painRules,
  normalize: withPainAliases,
  newId: (now) => `pain-${now.getTime()}`,
  redFlags: {
    input: (values) => values,
    pastLabel: "If in the PAST and resolved:",
    pastText: " these patterns are emergency-level. Document carefully here for your medical team and follow up urgently.",
    actionsHeading: "💪 While waiting for EMS:",
  },
  slots,
  extraCards: <SpecificTrackers />,
  texts: {
    title: "🔥 Owie HQ",
    subtitle: "Acute, chronic, post-surgical — we track it, your other trackers chip in when needed",
    loading: "Loading pain tracker...",
    emergencyFooter: "Pain tracker covers MI / AAA / cauda equina / dissection / SAH red flags. When in doubt, call 911.",
    tabsLabel: "Pain",
    tabs: { add: "Add Episode", history: "History", analytics: "Analytics" },
    typeCard: { title: "What's hurting?", text: "Pick the closest vibe — we'll dig into details inside." },
    dayHeading: "Today's Episodes",
    dialog: { title: "🔥 Pain Episode", saveLabel: "Save Pain Episode", updateLabel: "Update Pain" },
  },
  messages: {
    loadFailed: { logLine: "Pain load fail:", description: "Failed to load pain history" },
    saved: () => ({ title: "🔥 Pain Episode Saved", description: def.randomSaveMessage() }),
    updated: { title: "Pain Updated" },
    deleted: { title: "Pain Episode Deleted", description: "Pain entry banished to the void 🗑️" },
    saveFailed: failure("Pain save fail:", "Save Error", "Failed to save pain entry"),
    updateFailed: failure("Pain update fail:", "Update Error"),
    deleteFailed: failure("Pain delete fail:", "Delete Error"),
  },
  DayItem: PainTodayItem,
  history: {
    defaultWindow: 30,
    levelFilter: {
      label: "Min severity",
      field: "painLevel",
      options: [
        { value: null, label: "All levels" },
        { value: 4, label: "≥ 4 (moderate)" },
        { value: 7, label: "≥ 7 (severe)" },
        { value: 9, label: "≥ 9 (extreme)" },
      ],
    },
    empty: { title: "No pain episodes yet", text: "Start tracking to spot patterns.", button: "Add First Episode" },
    noMatch: "No episodes match the filters.",
    Summary: PainHistorySummary,
    Item: PainHistoryItem,
  },
  analytics: {
    defaultWindow: 90,
    empty: "No data yet. Log a pain episode to see analytics.",
    noneInWindow: "No episodes in selected window.",
    Body: PainAnalytics,
  },
};

export function PainTracker() {
  return <TrackerPage config={PAIN_PAGE} />;
}
