// Skin definition: common and connective-tissue event types, locations and
// appearances, and the anaphylaxis / SJS / necrotising-infection red flags.
import { SKIN_TYPES } from "./episode-types";
import {
  type EpisodeType,
  type FormValues,
  type Option,
  type RelatedTracker,
  SEVERITY_SCALE,
  episodeTypeLookup,
  listOf,
  numeric,
  severityLookups,
} from "./shape";

export const EPISODE_TYPES = SKIN_TYPES;

export const CTD_SKIN_TYPES: readonly EpisodeType[] = [
  ["malar-rash", "Malar Rash", "🦋", "Butterfly rash across cheeks/nose that spares the nasolabial folds; lupus-pattern, often photosensitive"],
  ["discoid-lupus", "Discoid Lesion", "🔴", "Coin-shaped scaly plaques that can scar or change pigment; chronic cutaneous lupus"],
  ["photosensitive-rash", "Photosensitive Rash", "☀️", "Rash in sun-exposed areas after light exposure — distinct from a sunburn; lupus/CTD photosensitivity"],
  ["mechanics-hands", "Mechanic's Hands", "🔧", "Cracked, fissured, rough skin on the sides/palms of the fingers; antisynthetase / myositis sign"],
  ["heliotrope", "Heliotrope Rash", "💜", "Violet/dusky discoloration of the upper eyelids, sometimes with puffiness; dermatomyositis"],
  ["gottrons", "Gottron's Papules", "✋", "Violet, scaly papules over the knuckles (sometimes elbows/knees); dermatomyositis"],
  ["sclerodactyly", "Skin Thickening", "🫳", "Hardened, tight, shiny skin — often the fingers (sclerodactyly); scleroderma / systemic sclerosis"],
  ["raynauds", "Raynaud's", "🥶", "Fingers/toes change color (white → blue → red) with cold or stress, often painful or numb"],
  ["digital-ulcer", "Digital Ulcer / Pits", "🩹", "Painful ulcers, sores, or pitted scars on fingertips/toes; vascular connective-tissue disease"],
  ["cyanosis", "Cyanosis", "💙", "Bluish/dusky color of skin, lips, or nailbeds from low oxygen or poor circulation. Blue lips or tongue (central) — especially with breathing trouble — is urgent; blue fingers/toes (peripheral) often tracks cold or poor perfusion"],
  ["cutaneous-vasculitis", "Cutaneous Vasculitis", "🟣", "Raised purple spots (palpable purpura), petechiae, or net-like livedo; small-vessel / CTD vasculitis"],
].map(([id, name, icon, description]) => ({ id, name, icon, description }));

/** Looks in both type lists; anything else is the "general" type. */
export const getEpisodeType = episodeTypeLookup([...EPISODE_TYPES, ...CTD_SKIN_TYPES]);

export const SKIN_LOCATIONS = [
  "Face", "Scalp", "Neck", "Chest", "Back (upper)", "Back (lower)", "Abdomen", "Arms (upper)", "Arms (forearms)", "Hands",
  "Knuckles", "Fingertips", "Nailfolds", "Wrists", "Hips / Buttocks", "Genital area", "Legs (thighs)", "Legs (lower)",
  "Knees", "Ankles", "Feet", "Inside elbows", "Behind knees", "Mouth / lips", "Eyes / eyelids", "Ears", "Other",
] as const;

/** Stored in lower case, shown capitalised. */
export const SKIN_APPEARANCES = [
  "red", "raised", "flat", "scaly", "oozing", "crusted", "blistered", "pigmented", "pustular", "necrotic",
  "thickened / hardened", "fissured / cracked", "violaceous (purple)", "ulcerated", "bluish / dusky",
] as const;

export const SPREADING_PATTERNS: readonly Option[] = [
  { value: "localized", label: "Localized — not spreading" },
  { value: "spreading-slowly", label: "Spreading slowly (hours)" },
  { value: "spreading-fast", label: "Spreading fast (minutes)" },
  { value: "symmetric", label: "Symmetric (both sides of body equally)" },
  { value: "asymmetric", label: "Asymmetric (one side only)" },
  { value: "unknown", label: "Unknown / not noted" },
];

export const SKIN_TRIGGERS = [
  "Food allergen (known)", "Food allergen (suspected new food)", "Plant contact (poison ivy/oak/sumac)",
  "Pollen / outdoor allergens", "Pet dander", "Dust mites", "Heat / sweat", "Cold / dry air", "Sun exposure",
  "Chlorinated pool", "New laundry detergent", "New soap / body wash", "New lotion / sunscreen", "Fragrance / perfume",
  "Nickel (jewelry/belt)", "Latex", "Rubber", "New medication", "Antibiotic", "NSAID", "Sulfa drug", "Insect bite",
  "Insect sting", "Tick", "Stress / anxiety", "Menstrual cycle", "Pregnancy / postpartum", "Concurrent infection / virus",
  "No identifiable trigger",
] as const;

export const SKIN_TREATMENTS = [
  "Topical steroid (hydrocortisone)", "Prescription topical steroid", "Antihistamine (oral)", "Antihistamine (topical)",
  "Cool compress", "Aloe", "Moisturizer / emollient", "Calamine / pramoxine", "Antibiotic ointment", "Wound dressing",
  "Bleach bath", "Oatmeal bath", "Avoid trigger", "Prescription oral steroid (prednisone)", "Antibiotics (oral)",
  "Epinephrine (EpiPen)", "ER / urgent care", "No treatment",
] as const;

export { SEVERITY_SCALE };
export const { getSeverityLabel, getSeverityColor } = severityLookups(SEVERITY_SCALE);

export const RELATED_TRACKERS: readonly RelatedTracker[] = [
  { id: "food-allergens", name: "Food Allergens", icon: "🥜", description: "Track allergen exposure", path: "/food-allergens" },
  { id: "medications", name: "Medications", icon: "💊", description: "Recent med changes (SJS/DRESS suspicion)", path: "/medications" },
  { id: "respiratory", name: "Respiratory", icon: "🫁", description: "Anaphylaxis cross-reference", path: "/respiratory" },
  { id: "weather-environment", name: "Weather / Environment", icon: "🌫️", description: "Outdoor allergen / sun exposure", path: "/weather-environment" },
];

export const EMERGENCY_CRITERIA = [
  "Hives PLUS any breathing trouble, throat tightness, or facial/lip/tongue swelling (anaphylaxis)",
  "Rash PLUS fever PLUS mucous-membrane involvement (mouth, eyes, genitals) — SJS / TEN concern",
  "Severe pain out of proportion to what you see, with violaceous (purple/black) skin and rapid spread (necrotizing concern)",
  "Rapidly spreading red streaks moving up a limb (lymphangitis) with fever",
  "Widespread blistering or skin sloughing (peeling)",
  "Recent new medication + rash + fever (drug reaction concern — SJS, DRESS, AGEP)",
  "Severe burn covering large area, or any burn with charred / white / leathery appearance",
  "Wound with pus, increasing redness, red streaks, or fever (sepsis concern)",
  "Tick bite with bullseye rash — start antibiotics (Lyme); call doctor today",
  "Blue or dusky lips, tongue, or face — especially with breathing difficulty, chest pain, or confusion (central cyanosis = dangerously low oxygen), call 911",
] as const;

const ABCDE_FIELDS = ["asymmetric", "borderIrregular", "colorVariable", "diameterOver6mm", "evolving"] as const;

function signs(v: FormValues) {
  const hivesLike = v.hivesPresent === true || v.episodeType === "hives" || v.swelling === true;
  return { hivesLike, airway: v.throatTightness === true || v.breathingDifficulty === true };
}

export function getRedFlags(v: FormValues): string[] {
  const { hivesLike, airway } = signs(v);
  const appearance = listOf(v.characterDescription);
  // "fevePresent" is how the skin page has always stored "Fever present".
  const fever = v.fevePresent === true;
  const severity = numeric(v.severity);
  const flags: string[] = [];
  if (hivesLike && airway) flags.push("ANAPHYLAXIS pattern (skin + airway/breathing) — use EpiPen if available, call 911 NOW");
  else if (hivesLike && v.swelling === true) flags.push("Facial / lip / tongue swelling with skin involvement — anaphylaxis risk, call 911");
  if (fever && v.mucousMembraneInvolvement === true) {
    flags.push("Rash + fever + mucous-membrane involvement — Stevens-Johnson Syndrome / TEN concern, call 911");
  }
  if (v.newMedicationRecent === true && fever && (v.episodeType === "rash" || appearance.includes("blistered"))) {
    flags.push("Recent new medication + rash + fever — drug reaction concern (SJS/DRESS), seek emergency care");
  }
  if (appearance.includes("necrotic")) flags.push("Necrotic appearance — call 911 (necrotizing soft tissue infection concern)");
  if (v.spreadingPattern === "spreading-fast") {
    flags.push("Rapidly spreading rash — needs urgent evaluation, especially with fever or systemic symptoms");
  }
  if (severity !== null && severity >= 9) flags.push(`Severity ${severity}/10 — emergency evaluation`);
  const abcde = ABCDE_FIELDS.filter((f) => v[f] === true).length;
  if (v.episodeType === "mole-lesion" && abcde >= 2) {
    flags.push(`Mole has ${abcde} of 5 ABCDE warning features — schedule a dermatologist soon (not emergency, but don't sit on it)`);
  }
  return flags;
}

export function getImmediateActions(v: FormValues): string[] {
  const { hivesLike, airway } = signs(v);
  const actions: string[] = [];
  if (hivesLike && airway) {
    actions.push("If you have an EpiPen, USE IT NOW (outer thigh, hold 3 seconds). Call 911. Lie flat and elevate legs unless breathing is harder lying down — then sit up.");
  } else if (hivesLike && v.swelling === true) {
    actions.push("Take antihistamine (Benadryl 25-50mg adult dose) immediately. Watch for any breathing change. If breathing becomes affected — EpiPen + 911.");
  }
  if ((v.hivesPresent === true || v.episodeType === "hives") && !airway) {
    actions.push("Antihistamine (Benadryl 25-50mg or Zyrtec 10mg). Cool compress. Avoid hot showers (raises histamine). Watch for spread or any breathing change for the next 4 hours.");
  }
  return actions;
}
