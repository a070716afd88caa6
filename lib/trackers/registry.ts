// The one tracker registry: for every tracker, each id it appears under (route,
// stored rows, hub and celebration, onboarding, the two engines, the emergency
// card), how its rows are laid out, and its definition. Pages, storage adapters,
// the engines and the AI-access handler look trackers up here.
import type { DefinitionKey } from "./definitions";
import type { EntryFormSchema } from "./forms/schema";
import { ANXIETY_FORM } from "./forms/anxiety";
import { AUTOIMMUNE_FORM } from "./forms/autoimmune";
import { BATHROOM_FORM } from "./forms/bathroom";
import { BRAIN_FOG_FORM } from "./forms/brain-fog";
import { ARRHYTHMIA_FORM, CARDIAC_FORM } from "./forms/cardiac";
import { ADRENAL_FORM } from "./forms/adrenal";
import { ENT_FORM } from "./forms/ent";
import { CRISIS_FORM } from "./forms/crisis";
import { GU_FORM } from "./forms/gu";
import { THYROID_FORM } from "./forms/thyroid";
import { DIABETES_FORM } from "./forms/diabetes";
import { BLOOD_PRESSURE_FORM, GENERAL_FORM as DYSAUTONOMIA_GENERAL_FORM, GI_FORM, POTS_FORM, SPO2_FORM, TEMPERATURE_FORM } from "./forms/dysautonomia";
import { HEAD_PAIN_FORM } from "./forms/head-pain";
import { FOOD_ALLERGENS_FORM } from "./forms/food-allergens";
import { DETAILED_FOOD_FORM, QUICK_FOOD_FORM } from "./forms/food-choice";
import { HYDRATION_FORM } from "./forms/hydration";
import { KNOWN_ALLERGEN_FORM } from "./forms/known-allergen";
import { JOINT_FORM } from "./forms/joint";
import { LINES_TUBES_FORM } from "./forms/lines-tubes";
import { MENTAL_HEALTH_FORM } from "./forms/mental-health";
import { NEURO_FORM } from "./forms/neuro";
import { ASTHMA_FORM, RESPIRATORY_FORM } from "./forms/respiratory";
import { PAIN_FORM } from "./forms/pain";
import { POSTPARTUM_FORM } from "./forms/postpartum";
import { UPPER_DIGESTIVE_FORM } from "./forms/upper-digestive";
import { SEIZURE_FORM } from "./forms/seizure";
import { SELF_CARE_FORM } from "./forms/self-care";
import { SENSORY_FORM } from "./forms/sensory";
import { SKIN_FORM } from "./forms/skin";
import { SUBSTANCE_FORM } from "./forms/substance";
import { SLEEP_FORM } from "./forms/sleep";
import { VITALS_FORM } from "./forms/vitals";
import { SESSION_FORM, SPOT_FORM } from "./forms/pulse-oximetry";
import { TRACKER_IDENTITY, type TrackerIdentity } from "./identity";

export const TRACKER_IDS = [
  "dysautonomia", "cardiac", "seizure", "head-pain", "respiratory", "pulse-oximetry", "neuro", "brain-fog",
  "vitals", "food-allergens", "bathroom", "upper-digestive", "autoimmune", "pain", "joint", "skin", "substance",
  "mental-health", "anxiety-tracker", "gu", "adrenal", "thyroid", "ent", "lines-tubes", "postpartum", "hydration",
  "sleep", "movement", "sensory-tracker", "self-care-tracker", "crisis-support", "work-disability", "energy",
  "reproductive-health", "food-choice", "weather-environment", "diabetes", "coping-regulation", "journal",
] as const;
export type TrackerId = (typeof TRACKER_IDS)[number];

/** How a tracker lays its entries into rows: a list per day, a row per entry (soft or hard delete), a record per day, or rows of its own. */
export type StorageModel = TrackerStorage["model"];

/** Rows a page keeps beside its entries (goals, plans) under fixed keys. */
export interface FixedRows {
  category: string;
  subcategories: readonly string[];
}

/** How a tracker lays its entries into `daily_data` rows, by storage model. */
export type TrackerStorage =
  | {
      /** Day list: one row per date whose `entries` holds the day's entries. */
      model: "dayList";
      category: "tracker";
      subcategory: string;
      /** Older subcategories that are read as well. */
      alsoReads?: readonly string[];
      /** The tracker whose day lists carry copies of cross-listed entries. */
      crossListedWith?: TrackerId;
      /** "keep": saves leave the row's tags as they are (else the row takes the saved entry's tags). */
      rowTags?: "keep";
      /** A day whose last entry goes loses its row. */
      dropsEmptyRow?: boolean;
    }
  | {
      /** One row per entry, subcategory route "-" id, soft delete. */
      model: "softDeleteRow";
      category: "tracker";
      prefix: string;
    }
  | {
      /** One row per entry, subcategory prefix "-" id where the id repeats its own prefix; hard delete. */
      model: "entryRow";
      category: string;
      kinds: readonly { prefix: string; idPrefix: string }[];
      /** The entry is stored as JSON text rather than as an object. */
      contentAsText: boolean;
      extraRows?: FixedRows;
    }
  | {
      /** One record (or list) per day under fixed keys. */
      model: "dayRecord";
      category: string;
      subcategories: readonly string[];
      /** The day's row is a list of entries rather than one record. */
      holdsList?: boolean;
      /** With `holdsList`: a day whose last entry goes loses its row. */
      dropsEmptyRow?: boolean;
    }
  | ({ model: "ownRows"; /** Lists are stored as JSON text. */ asText?: boolean } & FixedRows);

export type TrackerRecord = TrackerIdentity & {
  id: TrackerId;
  route: `/${string}`;
  storage: TrackerStorage;
  /** Id in the section hubs' registry, which also switches celebrations off; null when not listed. */
  hubId: string | null;
  /** Id under which celebrations are asked about after a save; null when the tracker never celebrates. */
  celebrationId: string | null;
  /** Key under which the onboarding questionnaire suggests the tracker. */
  onboardingKey: string | null;
  /** Tracker keys that the analytics engine gives this tracker's rows. */
  analyticsKeys: readonly string[];
  /** Tracker keys that the pattern engine gives this tracker's rows. */
  patternKeys: readonly string[];
  /** Per-profile preference behind the emergency card. */
  emergencyKey: string | null;
  definition: DefinitionKey | null;
  /** The fields of the entry dialog, for the pages assembled from it. */
  entryForm?: EntryFormSchema;
  /** The forms of the page's other dialogs (one per episode type or group of types). */
  otherForms?: readonly EntryFormSchema[];
};

type Spec = Omit<TrackerRecord, "id" | "route" | keyof TrackerIdentity>;

const dayList = (
  subcategory: string,
  extra: { alsoReads?: readonly string[]; crossListedWith?: TrackerId; rowTags?: "keep"; dropsEmptyRow?: boolean } = {},
): TrackerStorage => ({
  model: "dayList",
  category: "tracker",
  subcategory,
  ...extra,
});

/** A day-list tracker whose ids all equal its route key. */
function dayListTracker(
  key: string,
  ids: { celebration?: string; hub?: string; onboarding?: string | null; emergency?: boolean; definition?: DefinitionKey | null; rowTags?: "keep" },
): Spec {
  return {
    storage: dayList(key, ids.rowTags ? { rowTags: ids.rowTags } : {}),
    hubId: ids.hub ?? ids.celebration ?? key,
    celebrationId: ids.celebration ?? key,
    onboardingKey: ids.onboarding === undefined ? key : ids.onboarding,
    analyticsKeys: [key],
    patternKeys: [key],
    emergencyKey: ids.emergency ? `${key}-911-acknowledged` : null,
    definition: ids.definition === undefined ? (key as DefinitionKey) : ids.definition,
  };
}

function templateTracker(key: string, hubId: string | null, onboardingKey: string | null, definition: DefinitionKey | null): Spec {
  return {
    storage: { model: "softDeleteRow", category: "tracker", prefix: key },
    hubId,
    celebrationId: null,
    onboardingKey,
    analyticsKeys: [key],
    patternKeys: [key],
    emergencyKey: null,
    definition,
  };
}

function entryRowTracker(
  prefix: string,
  ids: { celebration: string; onboarding: string; analytics: string; contentAsText?: boolean; extraRows?: FixedRows },
): Spec {
  return {
    storage: {
      model: "entryRow",
      category: "tracker",
      kinds: [{ prefix, idPrefix: prefix }],
      contentAsText: ids.contentAsText ?? true,
      ...(ids.extraRows ? { extraRows: ids.extraRows } : {}),
    },
    hubId: ids.celebration,
    celebrationId: ids.celebration,
    onboardingKey: ids.onboarding,
    analyticsKeys: [ids.analytics],
    patternKeys: [prefix],
    emergencyKey: null,
    definition: null,
  };
}

function dayRecordTracker(
  category: string,
  subcategories: readonly string[],
  ids: { celebration: string; hub?: string; onboarding: string; holdsList?: boolean; dropsEmptyRow?: boolean },
): Spec {
  return {
    storage: {
      model: "dayRecord",
      category,
      subcategories,
      ...(ids.holdsList ? { holdsList: true } : {}),
      ...(ids.dropsEmptyRow ? { dropsEmptyRow: true } : {}),
    },
    hubId: ids.hub ?? ids.celebration,
    celebrationId: ids.celebration,
    onboardingKey: ids.onboarding,
    analyticsKeys: subcategories,
    patternKeys: subcategories,
    emergencyKey: null,
    definition: null,
  };
}

const SPECS = {
  dysautonomia: {
    ...dayListTracker("dysautonomia", { rowTags: "keep" }),
    entryForm: DYSAUTONOMIA_GENERAL_FORM,
    otherForms: [POTS_FORM, BLOOD_PRESSURE_FORM, GI_FORM, TEMPERATURE_FORM, SPO2_FORM],
  },
  cardiac: { ...dayListTracker("cardiac", { emergency: true, rowTags: "keep" }), entryForm: CARDIAC_FORM, otherForms: [ARRHYTHMIA_FORM] },
  seizure: { ...dayListTracker("seizure", { celebration: "seizure-tracking", emergency: true }), entryForm: SEIZURE_FORM },
  "head-pain": { ...dayListTracker("head-pain", { emergency: true }), entryForm: HEAD_PAIN_FORM },
  respiratory: { ...dayListTracker("respiratory", { emergency: true, rowTags: "keep" }), entryForm: RESPIRATORY_FORM, otherForms: [ASTHMA_FORM] },
  "pulse-oximetry": { ...dayListTracker("pulse-oximetry", { definition: null, rowTags: "keep" }), entryForm: SPOT_FORM, otherForms: [SESSION_FORM] },
  neuro: { ...dayListTracker("neuro", { emergency: true }), storage: dayList("neuro", { crossListedWith: "joint", rowTags: "keep" }), entryForm: NEURO_FORM },
  "brain-fog": { ...dayListTracker("brain-fog", { definition: null }), storage: dayList("brain-fog", { dropsEmptyRow: true, rowTags: "keep" }), entryForm: BRAIN_FOG_FORM },
  vitals: { ...dayListTracker("vitals", { definition: null, rowTags: "keep" }), entryForm: VITALS_FORM },
  "food-allergens": { ...dayListTracker("food-allergens", { emergency: true }), entryForm: FOOD_ALLERGENS_FORM, otherForms: [KNOWN_ALLERGEN_FORM] },
  bathroom: { ...dayListTracker("bathroom", { celebration: "digestive-health", emergency: true }), entryForm: BATHROOM_FORM },
  "upper-digestive": { ...dayListTracker("upper-digestive", {}), storage: dayList("upper-digestive", { dropsEmptyRow: true, rowTags: "keep" }), entryForm: UPPER_DIGESTIVE_FORM },
  autoimmune: { ...dayListTracker("autoimmune", { emergency: true, rowTags: "keep" }), entryForm: AUTOIMMUNE_FORM },
  pain: { ...dayListTracker("pain", { celebration: "pain-tracking", emergency: true }), entryForm: PAIN_FORM },
  joint: { ...dayListTracker("joint", {}), storage: dayList("joint", { crossListedWith: "neuro", rowTags: "keep" }), entryForm: JOINT_FORM },
  skin: { ...dayListTracker("skin", { emergency: true, rowTags: "keep" }), entryForm: SKIN_FORM },
  substance: { ...dayListTracker("substance", { definition: null }), entryForm: SUBSTANCE_FORM },
  "mental-health": {
    ...dayListTracker("mental-health", { celebration: "mental-health-general" }),
    storage: dayList("mental-health", { alsoReads: ["mind-mood"] }),
    patternKeys: ["mental-health", "mind-mood"],
    emergencyKey: "mind-mood-988-acknowledged",
    entryForm: MENTAL_HEALTH_FORM,
  },
  "anxiety-tracker": {
    ...dayListTracker("anxiety", { celebration: "anxiety-tracker", onboarding: "anxiety", definition: "anxiety" }),
    emergencyKey: "anxiety-988-acknowledged",
    entryForm: ANXIETY_FORM,
  },
  gu: { ...templateTracker("gu", "gu", "gu", "gu"), entryForm: GU_FORM },
  adrenal: { ...templateTracker("adrenal", "endocrine", "adrenal", "adrenal"), entryForm: ADRENAL_FORM },
  thyroid: { ...templateTracker("thyroid", "endocrine", "thyroid", "thyroid"), entryForm: THYROID_FORM },
  ent: { ...templateTracker("ent", "ent", "ent", "ent"), entryForm: ENT_FORM },
  "lines-tubes": { ...templateTracker("lines-tubes", null, null, "lines-tubes"), entryForm: LINES_TUBES_FORM },
  postpartum: { ...templateTracker("postpartum", "postpartum", "postpartum", "postpartum"), entryForm: POSTPARTUM_FORM },
  hydration: {
    ...entryRowTracker("hydration", {
      celebration: "hydration",
      onboarding: "hydration",
      analytics: "hydration",
      extraRows: { category: "settings", subcategories: ["hydration-goal"] },
    }),
    entryForm: HYDRATION_FORM,
  },
  sleep: { ...entryRowTracker("sleep", { celebration: "sleep", onboarding: "sleep", analytics: "sleep" }), entryForm: SLEEP_FORM },
  movement: entryRowTracker("movement", { celebration: "movement", onboarding: "movement", analytics: "movement" }),
  "sensory-tracker": {
    ...entryRowTracker("sensory", { celebration: "sensory-tracker", onboarding: "sensory", analytics: "sensory" }),
    entryForm: SENSORY_FORM,
  },
  "self-care-tracker": {
    ...entryRowTracker("selfcare", {
      celebration: "self-care-tracker",
      onboarding: "self-care",
      analytics: "self-care",
      contentAsText: false,
    }),
    entryForm: SELF_CARE_FORM,
  },
  "crisis-support": {
    ...entryRowTracker("crisis", {
      celebration: "crisis-support",
      onboarding: "crisis",
      analytics: "crisis-support",
      extraRows: { category: "tracker", subcategories: ["safety-plan", "hope-reminders"] },
    }),
    entryForm: CRISIS_FORM,
  },
  "work-disability": {
    storage: {
      model: "entryRow",
      category: "user",
      kinds: [
        { prefix: "missed-work", idPrefix: "missed" },
        { prefix: "employment-history", idPrefix: "emp" },
        { prefix: "disability-application", idPrefix: "app" },
      ],
      contentAsText: true,
    },
    hubId: null,
    celebrationId: null,
    onboardingKey: null,
    analyticsKeys: ["missed-work-missed", "employment-history-emp", "disability-application-app"],
    patternKeys: ["missed-work-missed", "employment-history-emp", "disability-application-app"],
    emergencyKey: null,
    definition: null,
  },
  energy: dayRecordTracker("tracker", ["energy"], { celebration: "energy", onboarding: "energy" }),
  "reproductive-health": dayRecordTracker("tracker", ["reproductive-health"], { celebration: "reproductive-health", onboarding: "reproductive" }),
  "food-choice": {
    ...dayRecordTracker("tracker", ["food-choice"], { celebration: "food-choice", onboarding: "food-choice" }),
    entryForm: QUICK_FOOD_FORM,
    otherForms: [DETAILED_FOOD_FORM],
  },
  "weather-environment": dayRecordTracker("tracker", ["weather", "environmental-allergens"], {
    celebration: "weather-environment",
    onboarding: "weather",
    holdsList: true,
  }),
  diabetes: {
    ...dayRecordTracker("health", ["diabetes"], { celebration: "endocrine", onboarding: "diabetes", holdsList: true, dropsEmptyRow: true }),
    entryForm: DIABETES_FORM,
  },
  "coping-regulation": {
    storage: { model: "ownRows", category: "user", subcategories: ["coping-sessions", "coping-custom-techniques"], asText: true },
    hubId: "coping-regulation",
    celebrationId: "coping-regulation",
    onboardingKey: "coping",
    analyticsKeys: [],
    patternKeys: [],
    emergencyKey: null,
    definition: null,
  },
  journal: {
    storage: { model: "ownRows", category: "journal", subcategories: ["main", "brain-dump", "therapy", "gratitude-wins", "creative"] },
    hubId: null,
    celebrationId: null,
    onboardingKey: null,
    analyticsKeys: [],
    patternKeys: [],
    emergencyKey: null,
    definition: null,
  },
} satisfies Record<TrackerId, Spec>;

function withIds(specs: Record<TrackerId, Spec>): Record<TrackerId, TrackerRecord> {
  const out = {} as Record<TrackerId, TrackerRecord>;
  for (const id of TRACKER_IDS) out[id] = { id, route: `/${id}`, ...TRACKER_IDENTITY[id], ...specs[id] };
  return out;
}

export const TRACKERS: Readonly<Record<TrackerId, TrackerRecord>> = withIds(SPECS);

/** Every entry form of a tracker's page: the main dialog's first. */
export const entryFormsOf = (record: TrackerRecord): EntryFormSchema[] => (record.entryForm ? [record.entryForm, ...(record.otherForms ?? [])] : []);

/** The id a tracker has in the hubs: its hub registry id, else its route key. */
export const hubEntryId = (record: TrackerRecord) => record.hubId ?? record.id;

export function getTracker(id: string): TrackerRecord | undefined {
  return Object.hasOwn(TRACKERS, id) ? TRACKERS[id as TrackerId] : undefined;
}

/** The id of a new entry: the creation milliseconds, behind the kind's own prefix on entry-row trackers. */
export function newEntryId(kind: { idPrefix: string } | null, now: number = Date.now()): string {
  return kind ? `${kind.idPrefix}-${now}` : String(now);
}

/** The subcategory of the row that holds an entry (day-list and day-record rows ignore the id). */
export function rowSubcategory(storage: TrackerStorage, entryId: string, kindIndex = 0): string {
  switch (storage.model) {
    case "dayList":
      return storage.subcategory;
    case "softDeleteRow":
      return `${storage.prefix}-${entryId}`;
    case "entryRow":
      return `${storage.kinds[kindIndex].prefix}-${entryId}`;
    case "dayRecord":
    case "ownRows":
      return storage.subcategories[kindIndex];
  }
}
