// The food-reactions page: the layer's tracker page with the reaction
// definition, its form and symptom rules, its own item views and analytics,
// and a fourth tab holding the registry of known allergens, whose names the
// reaction dialog offers under "What food / substance?".
import { useMemo } from "react";
import * as def from "@/lib/trackers/definitions/food-allergens";
import { foodAllergensForm } from "@/lib/trackers/forms/food-allergens";
import type { FormState } from "@/lib/trackers/forms/schema";
import { foodAllergenRules, withReactionDefaults } from "@/lib/trackers/food-allergens-log";
import { suggestionsOf } from "@/lib/trackers/known-allergens";
import { TRACKERS } from "@/lib/trackers/registry";
import type { TrackerEntry } from "@/lib/trackers/storage";
import type { SectionSlot } from "../SchemaForm";
import { TrackerPage, type TrackerPageConfig } from "../TrackerPage";
import { KnownAllergens } from "./KnownAllergens";
import { ReactionAnalytics, ReactionHistorySummary } from "./ReactionAnalytics";
import { ReactionDayItem, ReactionHistoryItem } from "./ReactionEntry";
import { useAllergenRegistry } from "./useAllergenRegistry";
import { failure } from "@/components/trackers/useEntryEditor";

/** The severity section's title reads the chosen severity and score. */
function slots(values: FormState): Record<string, SectionSlot> {
  const score = typeof values.reactionSeverityScore === "number" ? ` (${values.reactionSeverityScore}/10)` : "";
  return { severity: { title: `Severity: ${String(values.reactionSeverity ?? "Mild")}${score}` } };
}

const normalize = (entry: TrackerEntry) => withReactionDefaults(entry);

const PAGE: Omit<TrackerPageConfig, "form" | "extraTab"> = {
  record: TRACKERS["food-allergens"],
  definition: def,
  rules: foodAllergenRules,
  normalize,
  newId: (now) => `food-allergen-${now.getTime()}`,
  redFlags: {
    input: (values) => values,
    heading: "🚨 Anaphylaxis pattern detected",
    nowLabel: "If happening RIGHT NOW:",
    nowText: " EpiPen first if prescribed, THEN call 911. Don't hesitate — under-using epinephrine is the #1 cause of anaphylaxis death.",
    pastLabel: "If in PAST and resolved:",
    pastText: " document carefully — even resolved anaphylaxis warrants follow-up + an allergy/immunology referral.",
    actionsHeading: "💪 Action steps:",
    footer: "Automated heuristic, not a diagnosis. When in doubt, EpiPen + 911.",
  },
  slots,
  texts: {
    title: "🍽️🚫 Food Drama",
    subtitle: "IgE allergy, celiac/autoimmune, intolerance — different patterns, different red flags, all logged",
    loading: "Loading food reactions tracker...",
    emergencyFooter:
      "Anaphylaxis kills via airway / circulatory collapse. EpiPen first if prescribed, THEN 911. Under-using epinephrine is the #1 cause of anaphylaxis death.",
    tabsLabel: "Food reactions",
    tabs: { add: "Log", history: "History", analytics: "Analytics" },
    typeCard: { title: "What did food do this time?", text: "Pick the closest vibe — we'll dig into details inside." },
    dayHeading: "Today's Reactions",
    dialog: { title: "🍽️ Food Reaction", saveLabel: "Save Reaction", updateLabel: "Update Reaction" },
  },
  messages: {
    loadFailed: { logLine: "Food-allergens load fail:" },
    saved: () => ({ title: "🍽️ Reaction Logged", description: "Documented for your allergist / GI doc" }),
    updated: { title: "Reaction Updated" },
    deleted: { title: "Reaction Deleted" },
    saveFailed: failure("Save fail:", "Save Error"),
    updateFailed: failure("Update fail:", "Update Error"),
    deleteFailed: failure("Delete fail:", "Delete Error"),
  },
  DayItem: ReactionDayItem,
  history: {
    defaultWindow: 90,
    typeFilterLabels: { label: "Reaction type", all: "All types" },
    search: {
      label: "Filter by allergen",
      placeholder: "e.g., gluten",
      keeps: (entry, text) => String(entry.allergenName ?? "").toLowerCase().includes(text.toLowerCase()),
    },
    heading: () => "Reaction History",
    empty: { title: "No reactions logged yet", text: "Track reactions to spot patterns + cross-contamination sources.", button: "Log First Reaction" },
    noMatch: "No reactions match the filters.",
    Summary: ReactionHistorySummary,
    Item: ReactionHistoryItem,
  },
  analytics: {
    defaultWindow: 90,
    empty: "No data yet. Log a reaction to see analytics.",
    noneInWindow: "No reactions in selected window.",
    Body: ReactionAnalytics,
  },
};

export function FoodAllergensTracker() {
  const registry = useAllergenRegistry();
  const names = suggestionsOf(registry.registry);
  const key = names.join("\n");
  // A new form only when the names change, so an open dialog keeps its schema.
  const form = useMemo(() => foodAllergensForm(key ? key.split("\n") : []), [key]);
  const config: TrackerPageConfig = {
    ...PAGE,
    form,
    // The registry may have changed elsewhere (another device, an AI client): read it again after each reaction saved.
    afterSave: registry.reload,
    extraTab: { value: "allergens", label: "Known", content: <KnownAllergens registry={registry} /> },
  };
  return <TrackerPage config={config} />;
}
