// Which fields the analytics engine reads for each tracker.
import { dailyIntake } from "./hydration-log";
import { type Entry, SEVERITY_FIELDS } from "./values";

export type ListKind = "treatments" | "triggers" | "locations" | "character" | "patterns";

export interface SeriesSpec {
  field: string;
  label: string;
  higherIsBetter: boolean;
}

export interface TrackerProfile {
  key: string;
  severityFields: readonly string[];
  /**
   * Trackers measured by the day (the day's drinks add up to its intake): the
   * day's figure out of its entries, null for a day without one. The severity
   * mean, peak and trend then run over days, not over single entries.
   */
  dayTotal?: (dayEntries: readonly Entry[]) => number | null;
  /** Top bucket of the severity histogram. */
  severityMax: number;
  higherIsBetter: boolean;
  unit?: string;
  /** Subtracted from the severity to give the change against the user's baseline. */
  baselineField?: string;
  /** The user's own rating of a treatment. */
  responseField?: string;
  episodeTypeField?: string;
  listFields: Partial<Record<ListKind, readonly string[]>>;
  /** Display label to a yes/no field. */
  flagFields: Readonly<Record<string, string>>;
  ratioFields?: { numerator: string; denominator: string; label: string };
  /** List fields whose lengths count stored photos. */
  attachmentFields: readonly string[];
  series: readonly SeriesSpec[];
}

export const TREATMENT_FIELDS = ["treatments", "treatmentApplied", "medications", "interventions"] as const;
export const TRIGGER_FIELDS = ["triggers", "triggerActivity", "painTriggers", "suspectedTriggers"] as const;

const T = TREATMENT_FIELDS;
const G = TRIGGER_FIELDS;
const ER = { "ER visits": "erVisitRequired" } as const;

type ProfileSpec = Partial<Omit<TrackerProfile, "key">>;

function profile(key: string, spec: ProfileSpec): TrackerProfile {
  return {
    key,
    severityFields: SEVERITY_FIELDS,
    severityMax: 10,
    higherIsBetter: false,
    episodeTypeField: "episodeType",
    listFields: {},
    flagFields: {},
    attachmentFields: [],
    series: [],
    ...spec,
  };
}

const standardEpisode = (treatments: readonly string[], triggers: readonly string[], character: readonly string[]) =>
  ({ listFields: { treatments, triggers, character } }) satisfies ProfileSpec;

const SPECS: Record<string, ProfileSpec> = {
  autoimmune: {
    listFields: { treatments: T, triggers: G, locations: ["affectedAreas", "bodyAreas"], character: ["character"] },
    flagFields: ER,
  },
  joint: {
    responseField: "treatmentResponse",
    listFields: { treatments: T, triggers: G, locations: ["jointAffected", "musclesAffected"] },
    flagFields: {
      ...ER,
      Swelling: "swellingPresent",
      Bruising: "bruisingPresent",
      "Self-reduced": "selfReducedFlag",
    },
  },
  pain: {
    responseField: "effectiveness",
    baselineField: "baselinePainLevel",
    listFields: {
      treatments: T,
      triggers: G,
      locations: ["painLocations"],
      character: ["painCharacter", "painQuality", "painType"],
      patterns: ["painPattern"],
    },
    flagFields: { "Sudden onset": "suddenOnset" },
  },
  "head-pain": {
    severityFields: [...SEVERITY_FIELDS, "painIntensity"],
    responseField: "effectiveness",
    listFields: {
      treatments: T,
      triggers: G,
      locations: ["painLocations", "headLocations"],
      character: ["painCharacter", "painQuality"],
      patterns: ["painPattern"],
    },
  },
  seizure: {
    listFields: { triggers: G, character: ["seizureSymptoms", "symptoms", "auraSymptoms", "postSeizureSymptoms"] },
    flagFields: {
      Injuries: "injuriesOccurred",
      Witnessed: "witnessPresent",
      "Dose missed": "medicationMissed",
      "Aura present": "auraPresent",
    },
  },
  "mental-health": {
    severityFields: [],
    listFields: {
      treatments: ["copingStrategies", ...T],
      triggers: G,
      character: ["emotionalState", "cognitiveSymptoms", "cognitiveDomains"],
      patterns: ["moodSwingDirection", "mood"],
    },
    series: [
      { field: "depressionLevel", label: "Depression", higherIsBetter: false },
      { field: "anxietyLevel", label: "Anxiety", higherIsBetter: false },
      { field: "maniaLevel", label: "Mania", higherIsBetter: false },
      { field: "stressLevel", label: "Stress", higherIsBetter: false },
      { field: "brainFogSeverity", label: "Brain fog", higherIsBetter: false },
      { field: "regulationDifficulty", label: "Regulation difficulty", higherIsBetter: false },
      { field: "energyLevel", label: "Energy", higherIsBetter: true },
      { field: "motivationLevel", label: "Motivation", higherIsBetter: true },
      { field: "socialEngagementLevel", label: "Social engagement", higherIsBetter: true },
    ],
  },
  skin: {
    listFields: {
      treatments: T,
      triggers: ["suspectedTrigger", ...G],
      locations: ["bodyLocation", "affectedAreas", "bodyAreas"],
      character: ["character", "appearance"],
    },
    flagFields: { ...ER, "Epinephrine given": "epinephrineGiven" },
    attachmentFields: ["photos"],
  },
  neuro: {
    listFields: {
      treatments: T,
      triggers: G,
      locations: ["distribution", "affectedAreas", "bodyAreas"],
      character: ["symptoms"],
    },
    flagFields: ER,
  },
  anxiety: {
    severityFields: ["anxietyLevel", ...SEVERITY_FIELDS.filter((f) => f !== "anxietyLevel")],
    listFields: {
      treatments: ["copingStrategies", ...T],
      triggers: G,
      character: ["physicalSymptoms", "mentalSymptoms", "symptoms"],
    },
    series: [
      { field: "anxietyLevel", label: "Anxiety", higherIsBetter: false },
      { field: "panicLevel", label: "Panic", higherIsBetter: false },
    ],
  },
  "upper-digestive": { ...standardEpisode(T, G, ["symptoms"]), flagFields: { ...ER, "Red flag": "redFlag" } },
  dysautonomia: standardEpisode(T, G, ["symptoms"]),
  cardiac: { ...standardEpisode(T, G, ["symptoms"]), flagFields: ER },
  respiratory: { ...standardEpisode(T, G, ["symptoms"]), flagFields: ER },
  sleep: {
    severityFields: ["hoursSlept", "sleepHours", "hours"],
    severityMax: 14,
    higherIsBetter: true,
    unit: "h",
    episodeTypeField: undefined,
    listFields: {
      treatments: ["sleepAids", "preSleepFactors"],
      triggers: ["disruptions"],
      character: ["wakeFeeling", "quality", "dreamType"],
    },
    flagFields: { "Woke repeatedly": "wokeUpMultipleTimes" },
  },
  hydration: {
    severityFields: ["amount"],
    dayTotal: dailyIntake,
    severityMax: 0,
    higherIsBetter: true,
    unit: "oz",
    episodeTypeField: undefined,
    listFields: { character: ["drinkType"] },
  },
  energy: {
    severityFields: ["morningSpoons"],
    severityMax: 20,
    higherIsBetter: true,
    unit: "spoons",
    episodeTypeField: undefined,
    listFields: { triggers: ["activities"], treatments: ["restPeriods"] },
  },
  movement: {
    severityFields: ["energyAfter"],
    higherIsBetter: true,
    baselineField: "energyBefore",
    episodeTypeField: "type",
    listFields: { character: ["bodyFeel", "intensity"], locations: ["location"] },
  },
  bathroom: {
    severityFields: ["painScore", "painLevel"],
    listFields: { character: ["bristolScale"], triggers: G },
  },
  "medication-adherence": {
    severityFields: [],
    higherIsBetter: true,
    episodeTypeField: undefined,
    ratioFields: { numerator: "taken", denominator: "expected", label: "Doses taken" },
  },
  "self-care": {
    severityFields: [],
    higherIsBetter: true,
    episodeTypeField: undefined,
    ratioFields: { numerator: "completedCount", denominator: "totalCount", label: "Completed" },
  },
};

export const TRACKER_PROFILES: Readonly<Record<string, TrackerProfile>> = Object.fromEntries(
  Object.entries(SPECS).map(([key, spec]) => [key, profile(key, spec)]),
);

/** The profile of a tracker key; unknown keys read the standard fields. */
export function getTrackerProfile(key: string): TrackerProfile {
  return TRACKER_PROFILES[key] ?? profile(key, { listFields: { treatments: T, triggers: G } });
}
