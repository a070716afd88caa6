// One page for every one-row-per-entry tracker: a `TemplateSpec` (the tracker's
// registry record, definition, dialog, rules and texts) becomes the layer's
// page config. The six trackers differ only in their specs.
import type { ComponentType, ReactNode } from "react";
import type { FormValues, TrackerDefinition } from "@/lib/trackers/definitions/shape";
import type { FormRules } from "@/lib/trackers/forms/editorForm";
import { isShown, type EntryFormSchema, type FormState } from "@/lib/trackers/forms/schema";
import type { TrackerRecord } from "@/lib/trackers/registry";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { severityLevel, typeOfEntry, type TemplateRules } from "@/lib/trackers/template-log";
import type { SectionSlot } from "../SchemaForm";
import { TrackerPage, type TrackerPageConfig } from "../TrackerPage";
import { templateAnalytics, templateItems, WarningBoxes, type TypeLabel } from "./TemplateViews";

/** Titles and descriptions of the toasts, in the tracker's words. */
export type TemplateMessages = {
  /** The tracker's name in console lines ("GU" → "Error saving GU entry:"). */
  logName: string;
  /** "Event" or "Entry": the saved toast reads icon + " Event Saved". */
  word: "Event" | "Entry";
  saved?: (entry: TrackerEntry) => { title: string; description: string };
  updated: string;
  deleted: string;
  loadFailed: string;
  saveFailed: string;
  updateFailed: string;
  deleteFailed: string;
};

/** The toasts of the trackers that log "events": `lower` inside sentences ("adrenal"), `capital` at their start ("Adrenal"). */
export function eventMessages(lower: string, capital: string): TemplateMessages {
  return {
    logName: lower,
    word: "Event",
    updated: `${capital} event updated successfully`,
    deleted: `${capital} event removed`,
    loadFailed: `Failed to load ${lower} events`,
    saveFailed: `Failed to save ${lower} event`,
    updateFailed: `Failed to update ${lower} event`,
    deleteFailed: `Failed to delete ${lower} event`,
  };
}

export type TemplateTexts = {
  icon: ReactNode;
  title: string;
  subtitle: string;
  /** Drawn after the tracker's icon. */
  dialogTitle: string;
  newButton: string;
  /** The texts the event trackers share (see EVENT_TEXTS). */
  logCard?: string;
  today?: string;
  historyTitle?: string;
  emptyWindow?: string;
  noEntries: { title: string; text: string; icon?: string };
  filterLabel?: string;
  allLabel?: string;
  analyticsEmpty: string;
  analyticsHint?: string;
  byTypeTitle?: string;
  /** The line above the overall severity ("Overall severity:"); none for a tracker that shows none. */
  severityLabel?: string;
};

export type TemplateSpec = {
  record: TrackerRecord;
  definition: TrackerDefinition;
  form: EntryFormSchema;
  rules: TemplateRules;
  formRules?: FormRules;
  texts: TemplateTexts;
  messages: TemplateMessages;
  /** The type badge, for a tracker that names more than the type. */
  TypeName?: TypeLabel;
  /** Charts in place of the severity chart and distribution, or extra ones between them. */
  Charts?: ComponentType<{ entries: TrackerEntry[] }>;
  ExtraChart?: ComponentType<{ entries: TrackerEntry[] }>;
  /** An Analytics tab of the tracker's own (with its own window). */
  analytics?: TrackerPageConfig["analytics"];
  /** More section slots of the tracker's own. */
  slots?: (values: FormState) => Record<string, SectionSlot>;
};

/** What the trackers that log "events" call their lists. */
const EVENT_TEXTS = { logCard: "What's going on?", today: "Today's Events", historyTitle: "Episode History", emptyWindow: "No episodes in selected window." };

const HISTORY_WINDOWS = [
  { value: 7, label: "Last 7 days" },
  { value: 30, label: "Last 30 days" },
  { value: 90, label: "Last 90 days" },
  { value: null, label: "All time" },
] as const;

const ANALYTICS_WINDOWS = [
  { value: 7, label: "Last 7 days" },
  { value: 30, label: "Last 30 days" },
  { value: 90, label: "Last 90 days" },
  { value: 180, label: "Last 6 months" },
  { value: 365, label: "Last 12 months" },
] as const;

function SeverityLine({ label, value }: { label?: string; value: FormState[string] }) {
  if (label === undefined) return null;
  const level = typeof value === "number" ? severityLevel(value) : null;
  return (
    <p className="text-sm font-medium">
      {label}
      {level && (
        <span className={level.color}>
          {" "}
          {level.level}/10 — {level.label}
        </span>
      )}
    </p>
  );
}

function messagesOf(spec: TemplateSpec): TrackerPageConfig["messages"] {
  const m = spec.messages;
  const failure = (verb: string, description: string, title: string) => ({ logLine: `Error ${verb} ${m.logName} entry:`, title, description });
  const savedOf = (entry: TrackerEntry) => {
    const type = typeOfEntry(spec.rules, entry);
    const { icon, name } = type.known ? type : spec.rules.fallback;
    return { title: `${icon} ${m.word} Saved`, description: `${name} recorded successfully` };
  };
  return {
    loadFailed: { logLine: `Error loading ${m.logName} entries:`, description: m.loadFailed },
    saved: m.saved ?? savedOf,
    updated: { title: `${m.word} Updated`, description: m.updated },
    deleted: { title: `${m.word} Deleted`, description: m.deleted },
    saveFailed: failure("saving", m.saveFailed, "Save Error"),
    updateFailed: failure("updating", m.updateFailed, "Update Error"),
    deleteFailed: failure("deleting", m.deleteFailed, "Delete Error"),
  };
}

export function templatePage(spec: TemplateSpec): TrackerPageConfig {
  const { rules, definition: def } = spec;
  const texts = { ...EVENT_TEXTS, ...spec.texts };
  const items = templateItems(rules, spec.TypeName);
  const warningsOf = (values: FormState) => def.getWarnings?.(values as FormValues) ?? [];
  const severity = spec.form.fields.find((f) => f.name === "severity");
  const severityShown = (values: FormState) => severity !== undefined && isShown(severity, values);
  return {
    record: spec.record,
    definition: def,
    form: spec.form,
    rules: spec.formRules,
    typeField: rules.typeField,
    dayNewestFirst: true,
    newId: (now) => String(now.getTime()),
    slots: (values) => ({
      ...spec.slots?.(values),
      type: { after: <WarningBoxes warnings={warningsOf(values)} /> },
      // Only while the severity shows (postpartum asks it of recovery entries only).
      ...(severityShown(values) ? { severity: { before: <SeverityLine label={texts.severityLabel} value={values.severity} /> } } : {}),
    }),
    texts: {
      icon: texts.icon,
      title: texts.title,
      subtitle: texts.subtitle,
      loading: "Loading…",
      tabsLabel: texts.title,
      tabs: { add: "Log", history: "History", analytics: "Analytics" },
      typeCard: { title: texts.logCard },
      newButton: texts.newButton,
      dayHeading: texts.today,
      dialog: {
        title: (
          <span className="flex items-center gap-2">
            {texts.icon}
            {texts.dialogTitle}
          </span>
        ),
        saveLabel: "Save",
        updateLabel: "Save",
      },
    },
    messages: messagesOf(spec),
    DayItem: items.DayItem,
    history: {
      defaultWindow: 30,
      windows: HISTORY_WINDOWS,
      empty: { ...texts.noEntries, onlyAllTime: true },
      noMatch: texts.emptyWindow,
      typeFilterLabels: { label: texts.filterLabel ?? "Episode type", all: texts.allLabel ?? "All types" },
      heading: () => texts.historyTitle,
      Summary: items.Summary,
      Item: items.HistoryItem,
    },
    analytics: spec.analytics ?? {
      defaultWindow: 90,
      windows: ANALYTICS_WINDOWS,
      windowLabel: "Time Window",
      noneInWindow: (
        <>
          <p>{texts.analyticsEmpty}</p>
          <p className="text-sm">{texts.analyticsHint ?? "Log some events to start seeing patterns."}</p>
        </>
      ),
      Body: templateAnalytics(rules, { byTypeTitle: texts.byTypeTitle ?? "Events by Type" }, spec.Charts, spec.ExtraChart),
    },
  };
}

export function TemplateTracker({ config }: { config: TrackerPageConfig }) {
  return <TrackerPage config={config} />;
}
