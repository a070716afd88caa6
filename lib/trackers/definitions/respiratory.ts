// Respiratory definition: symptom and trigger lists, peak-flow zones and the
// hypoxia / anaphylaxis red flags.
import { RESPIRATORY_TYPES } from "./episode-types";
import {
  type FormValues,
  type Option,
  type RelatedTracker,
  SEVERITY_SCALE,
  episodeTypeLookup,
  listOf,
  numeric,
  severityLookups,
} from "./shape";

export const EPISODE_TYPES = RESPIRATORY_TYPES;
export const getEpisodeType = episodeTypeLookup(EPISODE_TYPES);

export const SYMPTOMS = [
  "Wheezing", "Stridor (high-pitched on inspiration)", "Shortness of Breath", "Air Hunger / Cannot Get Enough Air",
  "Rapid Breathing", "Shallow Breathing", "Labored Breathing", "Using Accessory Muscles", "Tripod Position Needed",
  "Single-word Sentences (cannot complete phrases)", "Chest Tightness", "Chest Pressure",
  "Chest Pain on Inspiration (pleuritic)", "Burning Chest with Exertion", "Cough (dry)", "Cough (productive)",
  "Wheeze with cough", "Coughing up blood", "Hoarse Voice", "Throat Tightness", "Swallowing Difficulty", "Hives / Welts",
  "Lip / Face / Tongue Swelling", "Itchy mouth or throat", "Sense of Doom", "Blue Lips / Fingernails (cyanosis)",
  "Confusion / Restlessness", "Drowsiness", "Sneezing", "Runny Nose", "Watery Eyes", "Fatigue", "Nausea",
] as const;

export const TRIGGERS = [
  "Pollen", "Mold", "Pet Dander", "Dust Mites", "Cockroach", "Food Allergen (known)", "Food Allergen (unknown / new food)",
  "Insect Sting", "Insect Bite", "Cold Air", "Hot/Humid Air", "Smoke (cigarette)", "Smoke (wildfire / outdoor)",
  "Strong Perfume / Cleaning Products", "Air Quality (high AQI)", "Mowing / Grass Cutting", "Construction Dust",
  "Exercise / Exertion", "Laughing Hard", "Crying", "NSAID (aspirin/ibuprofen)", "Beta Blocker", "New Medication",
  "Missed Inhaler / Controller Med", "Cold / URI", "Flu / COVID", "Bronchitis / Pneumonia", "Stress / Anxiety",
  "Menstrual Cycle", "GERD / Reflux", "No Identifiable Trigger",
] as const;

export const BREATHING_PATTERNS: readonly Option[] = [
  { value: "normal-just-uncomfortable", label: "Looks normal but feels uncomfortable" },
  { value: "wheezy", label: "Audibly Wheezing" },
  { value: "shallow", label: "Shallow Breathing" },
  { value: "rapid", label: "Rapid (>20-25/min)" },
  { value: "labored", label: "Labored / Effortful" },
  { value: "tripod-needed", label: "Tripod Position Needed" },
  { value: "stridor", label: "Stridor (high-pitched on inspiration)" },
];

export const PEAK_FLOW_ZONES: readonly Option[] = [
  { value: "green", label: "Green Zone (≥80% personal best)", color: "text-green-600" },
  { value: "yellow", label: "Yellow Zone (50-79% personal best)", color: "text-warning" },
  { value: "red", label: "Red Zone (<50% personal best — emergency)", color: "text-destructive" },
  { value: "unknown", label: "Unknown / No personal best on file", color: "text-gray-500" },
];

export { SEVERITY_SCALE };
export const { getSeverityLabel, getSeverityColor } = severityLookups(SEVERITY_SCALE);

export const RELATED_TRACKERS: readonly RelatedTracker[] = [
  { id: "dysautonomia", name: "Dysautonomia / SpO2", icon: "💓", description: "Chronic SpO2 trends", path: "/dysautonomia" },
  { id: "cardiac", name: "Cardiac Events", icon: "🫀", description: "Concurrent cardiac symptoms", path: "/cardiac" },
  { id: "food-allergens", name: "Food Allergens", icon: "🥜", description: "Allergen exposure tracking", path: "/food-allergens" },
  { id: "medications", name: "Medications", icon: "💊", description: "Inhaler / steroid adherence", path: "/medications" },
  { id: "weather-environment", name: "Weather / Environment", icon: "🌫️", description: "AQI & environmental triggers", path: "/weather-environment" },
];

export const EMERGENCY_CRITERIA = [
  "Lips, fingernails, or face turning blue (cyanosis)",
  "Cannot speak more than 1-2 words at a time",
  "Tripod position needed to breathe",
  "Inhaler not helping after 2-3 doses",
  "Throat or tongue swelling, voice changes (anaphylaxis)",
  "Hives plus any breathing difficulty (anaphylaxis)",
  "SpO2 below 88% (or below your personal sick baseline)",
  "Peak flow in red zone (<50% personal best)",
  "Confusion, drowsiness, or restlessness with breathing trouble",
  "Coughing up significant amounts of blood",
  "Sudden severe chest pain with shortness of breath (PE concern)",
] as const;

function signs(v: FormValues) {
  const s = listOf(v.symptoms);
  const has = (...names: string[]) => names.some((n) => s.includes(n));
  const throatNoHoarse = v.throatTightness === true || has("Throat Tightness", "Stridor (high-pitched on inspiration)");
  return {
    has,
    skin: v.hivesPresent === true || v.swelling === true || has("Hives / Welts", "Lip / Face / Tongue Swelling"),
    throat: throatNoHoarse || has("Hoarse Voice"),
    throatNoHoarse,
    breathing: has("Shortness of Breath", "Wheezing", "Air Hunger / Cannot Get Enough Air"),
  };
}

export function getRedFlags(v: FormValues): string[] {
  const flags: string[] = [];
  const { has, skin, throat, breathing } = signs(v);
  const severity = numeric(v.severity);
  const spo2 = numeric(v.spo2Lowest);
  const inhaler = numeric(v.inhalerResponse);
  if (severity !== null && severity >= 8) flags.push(`Severity ${severity}/10 — call 911 for severe respiratory distress`);
  if (spo2 !== null && spo2 > 0 && spo2 < 88) flags.push(`SpO2 ${spo2}% — call 911 (below 88% is hypoxia)`);
  if (v.peakFlowZone === "red") flags.push("Peak flow in RED zone (<50% personal best) — call 911");
  if (has("Blue Lips / Fingernails (cyanosis)")) flags.push("Cyanosis — call 911 NOW (oxygenation failure)");
  if (has("Single-word Sentences (cannot complete phrases)")) flags.push("Cannot speak in full sentences — call 911");
  if (has("Confusion / Restlessness", "Drowsiness")) {
    flags.push("Altered mental status with respiratory symptoms — call 911 (CO2 retention or hypoxia)");
  }
  if (has("Tripod Position Needed", "Using Accessory Muscles")) {
    flags.push("Tripod position / accessory muscles in use — severe respiratory distress, call 911");
  }
  if (throat || (skin && breathing)) flags.push("Possible ANAPHYLAXIS pattern — use EpiPen if available and call 911 IMMEDIATELY");
  if (inhaler !== null && inhaler <= 2) flags.push("Rescue inhaler not helping — call 911 / consider ER");
  if (has("Coughing up blood")) flags.push("Hemoptysis (blood in cough) — needs emergency evaluation");
  return flags;
}

export function getImmediateActions(v: FormValues): string[] {
  const actions: string[] = [];
  const { has, skin, throatNoHoarse } = signs(v);
  if (skin || throatNoHoarse || v.episodeType === "allergic-reaction") {
    actions.push(
      "If you have an EpiPen, USE IT NOW (outer thigh, hold 3 seconds). Then call 911. Lie flat and elevate legs unless breathing is worse lying down — then sit up.",
    );
  }
  if (v.episodeType === "asthma-attack" || has("Wheezing", "Shortness of Breath")) {
    actions.push(
      "Sit upright, lean slightly forward (tripod). Use rescue inhaler (albuterol) — 2 puffs, wait 1 minute, repeat up to 3 sets. Slow pursed-lip breathing between doses.",
    );
  }
  if (has("Air Hunger / Cannot Get Enough Air")) {
    actions.push("Sit upright. Slow inhale through nose 2 seconds, exhale through pursed lips 4 seconds. Try to keep breathing controlled rather than fast.");
  }
  if (v.throatTightness === true || has("Throat Tightness")) {
    actions.push(
      'If known laryngospasm history: pinch nose closed, take small fast sips of cold water through pursed lips (the "Reisman maneuver" can interrupt laryngospasm). If anaphylaxis suspected — EpiPen first.',
    );
  }
  return actions;
}
