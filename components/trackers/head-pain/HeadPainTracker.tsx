// The head pain page: the layer's tracker page with the head-pain definition,
// its form and couplings, and its own item views and analytics.
import * as def from "@/lib/trackers/definitions/head-pain";
import { HEAD_PAIN_FORM } from "@/lib/trackers/forms/head-pain";
import type { FormState } from "@/lib/trackers/forms/schema";
import { headPainRedFlagInput, headPainRules, withHeadPainType } from "@/lib/trackers/head-pain-log";
import { TRACKERS } from "@/lib/trackers/registry";
import type { SectionSlot } from "../SchemaForm";
import { TrackerPage, type TrackerPageConfig } from "../TrackerPage";
import { HeadPainAnalytics, HeadPainHistorySummary } from "./HeadPainAnalytics";
import { HeadPainHistoryItem, HeadPainTodayItem } from "./HeadPainEntry";
import { failure } from "@/components/trackers/useEntryEditor";

/** The intensity section's title and clinical line read the chosen level. */
function slots(values: FormState): Record<string, SectionSlot> {
  const level = typeof values.painIntensity === "number" ? values.painIntensity : undefined;
  if (level === undefined) return {};
  return {
    intensity: {
      title: `${def.getPainLevelEmoji(level)} Pain: ${level}/10 — ${def.getPainLevelLabel(level)}`,
      after: (
        <p className="text-sm">
          Clinical: {def.getClinicalLabel(level)} ({level}/10)
        </p>
      ),
    },
  };
}

export const HEAD_PAIN_PAGE: TrackerPageConfig = {
  record: TRACKERS["head-pain"],
  definition: def,
  form: HEAD_PAIN_FORM,
  rules: headPainRules,
  normalize: withHeadPainType,
  newId: (now) => `head-pain-${now.getTime()}`,
  redFlags: {
    input: headPainRedFlagInput,
    pastLabel: "If in the PAST and resolved:",
    pastText: " these are emergency-level patterns. Document carefully here for your neurologist and follow up urgently.",
    actionsHeading: "💪 While waiting for help:",
  },
  slots,
  texts: {
    title: "🧠 Skull Says No",
    subtitle: 'Migraines, tension, cluster, sinus — and the "worst headache ever" that needs eyes on it',
    loading: "Loading head pain tracker...",
    emergencyFooter: "When in doubt, especially for sudden severe head pain, call 911.",
    tabsLabel: "Head pain",
    tabs: { add: "Add Episode", history: "History", analytics: "Analytics" },
    typeCard: { title: "What's the skull doing?", text: "Pick the closest vibe — we'll dig into details inside." },
    dayHeading: "Today's Episodes",
    dialog: { title: "🧠 Head Pain Episode", saveLabel: "Save Head Pain Episode", updateLabel: "Update Episode" },
  },
  messages: {
    loadFailed: { logLine: "Head pain load fail:" },
    saved: () => ({ title: "🧠 Head Pain Logged", description: "Episode recorded for your neurologist" }),
    updated: { title: "Episode Updated" },
    deleted: { title: "Episode Deleted" },
    saveFailed: failure("Head pain save fail:", "Save Error"),
    updateFailed: failure("Head pain update fail:", "Update Error"),
    deleteFailed: failure("Head pain delete fail:", "Delete Error"),
  },
  DayItem: HeadPainTodayItem,
  history: {
    defaultWindow: 30,
    empty: { title: "No head pain episodes yet", text: "Start tracking to spot triggers + treatment patterns.", button: "Add First Episode" },
    noMatch: "No episodes match the filters.",
    Summary: HeadPainHistorySummary,
    Item: HeadPainHistoryItem,
  },
  analytics: {
    defaultWindow: 90,
    empty: "No data yet. Log a head pain episode to see analytics.",
    noneInWindow: "No episodes in selected window.",
    Body: HeadPainAnalytics,
  },
};

export function HeadPainTracker() {
  return <TrackerPage config={HEAD_PAIN_PAGE} />;
}
