// Food-reaction definition: symptoms by body system, exposure lists and the
// anaphylaxis red flags.
import { FOOD_ALLERGEN_TYPES } from "./episode-types";
import {
  type FormValues,
  type Option,
  type RelatedTracker,
  episodeTypeLookup,
  listOf,
} from "./shape";

export const EPISODE_TYPES = FOOD_ALLERGEN_TYPES;
export const getEpisodeType = episodeTypeLookup(EPISODE_TYPES);
const GENERAL_HEX = "#78716c";

/** An unlisted id gives the unknown grey; a missing one the "general" colour. */
export function getEpisodeColor(id?: string | null): string {
  if (!id) return GENERAL_HEX;
  return EPISODE_TYPES.find((t) => t.id === id)?.hex ?? "#6b7280";
}

export const SYMPTOM_GROUPS = {
  skin: ["Hives / Wheals", "Itching (no rash)", "Rash", "Eczema flare", "Flushing", "Pale/clammy"],
  airway: ["Throat tightness", "Difficulty swallowing", "Voice change / hoarseness", "Tongue swelling"],
  breathing: ["Shortness of Breath", "Wheezing", "Cough", "Chest tightness"],
  swelling: ["Face swelling", "Lip swelling", "Eye swelling", "Hand/foot swelling"],
  gi: ["Nausea", "Vomiting", "Stomach cramps", "Diarrhea", "Bloating", "Heartburn"],
  cardiovascular: ["Rapid heartbeat", "Dizziness", "Lightheadedness", "Loss of consciousness", "Hypotension (low BP)"],
  "celiac-autoimmune": ["Brain fog", "Joint pain", "Profound fatigue", "Headache", "Mood changes / irritability", "Mouth ulcers", "Tingling/numbness"],
  other: ["Runny / stuffy nose", "Watery eyes", "Red itchy eyes", "Sense of doom"],
} as const;

const G = SYMPTOM_GROUPS;
const SYMPTOMS_BY_TYPE: Readonly<Record<string, readonly string[]>> = {
  mild: [...G.skin, ...G.gi.slice(0, 3), ...G.other],
  moderate: [...G.skin, ...G.swelling, ...G.gi, ...G.other],
  "severe-anaphylaxis": [...G.skin, ...G.airway, ...G.breathing, ...G.swelling, ...G.gi, ...G.cardiovascular],
  "celiac-autoimmune": [...G.gi, ...G["celiac-autoimmune"], ...G.other],
  intolerance: [...G.gi, "Brain fog", "Profound fatigue", "Headache", ...G.other.slice(0, 2)],
};

/** Symptoms offered for a reaction type, each once; other types get every group. */
export function getReactionSymptoms(typeId?: string | null): string[] {
  return [...new Set(SYMPTOMS_BY_TYPE[typeId ?? ""] ?? Object.values(SYMPTOM_GROUPS).flat())];
}

export const EXPOSURE_SOURCES = [
  "Restaurant meal", "School / cafeteria meal", "Home cooking — same kitchen as allergen",
  "Home cooking — dedicated GF/allergen-free", "Packaged food (label issue)", "Cross-contamination suspected",
  "Shared utensils / surfaces", "New food tried", "Medication", "Supplement", "Unknown source",
] as const;

export const EXPOSURE_ROUTES: readonly Option[] = [
  { value: "ingested", label: "Ingested (ate / drank)" },
  { value: "cross-contamination", label: "Cross-contamination" },
  { value: "airborne", label: "Airborne (steam / flour dust)" },
  { value: "topical", label: "Topical (skin contact)" },
  { value: "unknown", label: "Unknown" },
];

export const TREATMENTS = [
  "Antihistamine — Benadryl (diphenhydramine)", "Antihistamine — Zyrtec / Claritin / Allegra",
  "EpiPen / Epinephrine auto-injector", "Inhaler / Bronchodilator", "Steroid medication (oral)",
  "Steroid medication (IV)", "IV fluids", "Oxygen therapy", "Emergency room visit", "Called 911",
  "Rest and monitoring", "Activated charcoal", "Zofran (ondansetron)", "Pepcid / Famotidine",
] as const;

export const REACTION_SEVERITIES: readonly Option[] = [
  { value: "Mild", label: "Mild" },
  { value: "Moderate", label: "Moderate", color: "text-warning" },
  { value: "Severe", label: "Severe" },
  { value: "Life-threatening", label: "Life-threatening", color: "text-destructive" },
];

export const RELATED_TRACKERS: readonly RelatedTracker[] = [
  { id: "medications", name: "Medications", icon: "💊", description: "Track antihistamines, EpiPen Rx", path: "/medications" },
  { id: "upper-digestive", name: "Upper Digestive", icon: "🤢", description: "GI symptom timeline", path: "/upper-digestive" },
  { id: "bathroom", name: "Bathroom", icon: "🚽", description: "Track bowel changes (celiac/IBS)", path: "/bathroom" },
  { id: "skin", name: "Skin", icon: "✨", description: "Photo-track hives, eczema", path: "/skin" },
  { id: "respiratory", name: "Respiratory", icon: "🫁", description: "Track airway / breathing reactions", path: "/respiratory" },
];

/** The celiac / intolerance aftermath boxes and the words that name them in lists. */
export const AFTERMATH = [
  ["brainFogAfter", "brain fog"],
  ["jointPainAfter", "joint pain"],
  ["fatigueAfter", "fatigue"],
  ["moodChangesAfter", "mood changes"],
] as const;

export const EMERGENCY_CRITERIA = [
  "Throat tightness, difficulty swallowing, or hoarseness — airway involvement, anaphylaxis until proven otherwise",
  "Difficulty breathing, wheezing, or chest tightness — give EpiPen and call 911",
  "Skin reaction (hives, swelling) PLUS any breathing, GI, or cardiovascular symptom — anaphylaxis pattern",
  "Loss of consciousness, severe dizziness, pale/clammy — possible anaphylactic shock",
  "Tongue or face swelling — airway can close fast, EpiPen + 911",
  "Severe persistent vomiting or diarrhea after known allergen — escalating reaction",
  "No improvement 5-10 minutes after EpiPen — second dose + 911",
  "Reaction to a never-before-eaten food (especially nuts, shellfish, sesame) — get evaluated",
  "Anything that feels different, scarier, or worse than previous reactions",
] as const;

/** Whether any chosen symptom contains one of the texts, ignoring case. */
function symptomMatcher(v: FormValues) {
  const symptoms = listOf(v.symptoms)
    .filter((s): s is string => typeof s === "string")
    .map((s) => s.toLowerCase());
  return {
    any: (...texts: string[]) => symptoms.some((s) => texts.some((t) => s.includes(t))),
    severeDiarrhea: symptoms.some((s) => /severe.*diarrhea/.test(s)),
  };
}

export function getRedFlags(v: FormValues): string[] {
  const { any, severeDiarrhea } = symptomMatcher(v);
  const skin = v.hivesPresent === true || v.swellingPresent === true || any("hives", "wheals", "swelling", "flushing");
  const airway =
    v.throatTightness === true || v.difficultySwallowing === true || v.voiceChange === true ||
    any("throat tightness", "swallowing", "tongue swelling", "hoarseness");
  const breathing = v.difficultyBreathing === true || any("shortness of breath", "wheezing", "chest tight");
  const cardiovascular =
    v.hypotension === true || v.lossOfConsciousness === true || any("loss of consciousness", "hypotension", "pale/clammy", "sense of doom");
  const gi = v.giSymptoms === true || any("vomit", "stomach cramp") || severeDiarrhea;

  const flags: string[] = [];
  if (airway) {
    flags.push("Airway involvement (throat tightness / swallowing / voice change / tongue swelling) — anaphylaxis until proven otherwise. Use EpiPen if prescribed and call 911.");
  }
  if (breathing) flags.push("Breathing involvement (SOB / wheezing / chest tightness) — anaphylaxis pattern. Use EpiPen and call 911.");
  if (skin && (cardiovascular || gi) && !airway && !breathing) {
    flags.push(`Skin + ${cardiovascular ? "cardiovascular" : "GI"} symptoms — meets anaphylaxis criteria. Use EpiPen if prescribed and call 911.`);
  }
  if (cardiovascular) flags.push("Cardiovascular involvement (LOC / hypotension / pale clammy) — possible anaphylactic shock. EpiPen + 911 NOW.");
  if (v.reactionSeverity === "Life-threatening" && flags.length === 0) flags.push("Severity flagged life-threatening — call 911.");
  return flags;
}

export function getImmediateActions(v: FormValues): string[] {
  const { any } = symptomMatcher(v);
  const throat = v.throatTightness === true || any("throat", "swallow", "hoarseness");
  const breath = v.difficultyBreathing === true || any("breath", "wheez");
  const skin = v.hivesPresent === true || v.swellingPresent === true;
  const epipen = v.epipenUsed === true;
  const actions: string[] = [];
  if ((throat || breath) && !epipen) {
    actions.push(
      "If you have an EpiPen prescribed: USE IT NOW. Do not wait. Anaphylaxis kills via airway/circulatory collapse, and epinephrine is the only first-line treatment. Lay flat with legs elevated unless breathing is harder lying down (then sit upright).",
    );
  }
  if (epipen) {
    actions.push(
      "After EpiPen: call 911 even if symptoms improve — biphasic reactions can occur 4-12 hours later. Bring used EpiPen to the ER. A second EpiPen dose is OK if no improvement after 5-10 min.",
    );
  }
  if (skin && !throat && !breath) {
    actions.push(
      "For skin-only reactions: oral antihistamine (Benadryl 25-50mg adult, weight-based for kids). Watch for airway/breathing changes — if any develop, EpiPen + 911.",
    );
  }
  if (v.episodeType === "celiac-autoimmune") {
    actions.push(
      "Celiac / autoimmune reactions don't respond to EpiPen. Hydrate, rest, and document the cross-contamination source for the next 7-14 days as inflammation subsides. Track GI / brain fog / joint symptoms over time.",
    );
  }
  return actions;
}
