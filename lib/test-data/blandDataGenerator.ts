// Unremarkable tracker rows (mild, normal values) for development profiles.
// Ships only in development builds.
import type { NewRow } from "@/lib/daily-data/writes";
import { formatLocalDate } from "@/lib/store";

export const COMMON_SYMPTOMS = ["mild headache", "slight fatigue", "minor stress", "occasional tension", "light sensitivity", "mild stiffness", "minor discomfort"];
export const NORMAL_ACTIVITIES = ["walked around block", "light stretching", "desk work", "reading", "watched TV", "household chores", "grocery shopping"];
export const GENERIC_FOODS = ["sandwich", "salad", "pasta", "chicken", "rice", "vegetables", "fruit", "yogurt", "cereal", "soup"];
export const NORMAL_SLEEP = {
  bedtime: ["10:30 PM", "11:00 PM", "10:45 PM", "11:15 PM"],
  wakeup: ["7:00 AM", "7:30 AM", "7:15 AM", "6:45 AM"],
  quality: [7, 8, 7, 6, 8, 7],
};
export const BLAND_MOODS = ["okay", "fine", "neutral", "decent", "alright", "normal"];

export const getRandomItem = <T>(list: readonly T[]): T => list[Math.floor(Math.random() * list.length)];
export const getRandomNumber = (min: number, max: number) => min + Math.floor(Math.random() * (max - min + 1));

export function generateDateRange(days = 30): string[] {
  return Array.from({ length: days + 1 }, (_, index) => {
    const date = new Date();
    date.setDate(date.getDate() - (days - index));
    return formatLocalDate(date);
  });
}

const stamp = (date: string, hour: number) => `${date}T${String(hour).padStart(2, "0")}:00:00.000Z`;
export const clockTime = (hour: number) => `${hour % 12 || 12}:00 ${hour < 12 ? "AM" : "PM"}`;
const entryId = (date: string, index?: number) => `bland-${date}${index === undefined ? "" : `-${index}`}-${Math.floor(Math.random() * 1e9)}`;

type Fields = Record<string, unknown>;

function row(date: string, subcategory: string, tags: string[], entries: Fields[], hours: [number, number], extra: Fields = {}): NewRow {
  return {
    date,
    category: "tracker",
    subcategory,
    content: { entries, ...extra },
    tags,
    metadata: { created_at: stamp(date, hours[0]), updated_at: stamp(date, hours[1]), user_id: "bland-user", version: 1 },
  };
}

// One entry a day at a fixed hour; `time` is shown when the tracker shows one.
function daily(subcategory: string, tags: string[], hour: number, showTime: boolean, fields: () => Fields) {
  return (date: string): NewRow => {
    const at = stamp(date, hour);
    const entry = { id: entryId(date), ...(showTime ? { time: clockTime(hour) } : {}), ...fields(), createdAt: at, updatedAt: at };
    return row(date, subcategory, tags, [entry], [hour, hour]);
  };
}

// Several entries a day, the i-th at first + step × i o'clock.
function several(date: string, count: number, first: number, step: number, fields: () => Fields): Fields[] {
  return Array.from({ length: count }, (_, index) => {
    const hour = first + step * index;
    const at = stamp(date, hour);
    return { id: entryId(date, index), time: clockTime(hour), ...fields(), createdAt: at, updatedAt: at };
  });
}

export const generateBlandPain = daily("pain", ["pain", "mild"], 14, true, () => ({
  location: "head",
  intensity: getRandomNumber(2, 4),
  type: "tension",
  triggers: [getRandomItem(["stress", "weather", "screen time"])],
  treatments: [getRandomItem(["rest", "water", "break"])],
  notes: getRandomItem(COMMON_SYMPTOMS),
  tags: ["mild"],
}));

export const generateBlandSleep = daily("sleep", ["sleep", "normal"], 8, false, () => ({
  bedtime: getRandomItem(NORMAL_SLEEP.bedtime),
  wakeup: getRandomItem(NORMAL_SLEEP.wakeup),
  quality: getRandomItem(NORMAL_SLEEP.quality),
  duration: `${getRandomNumber(7, 8)}h ${getRandomNumber(0, 45)}m`,
  notes: "normal sleep",
}));

export const generateBlandEnergy = daily("energy", ["energy", "normal"], 12, true, () => ({
  level: getRandomNumber(6, 8),
  factors: [getRandomItem(["sleep", "food", "weather"])],
  activities: [getRandomItem(NORMAL_ACTIVITIES)],
  notes: "feeling okay",
}));

export const generateBlandMentalHealth = daily("mental-health", ["mental-health", "normal"], 18, true, () => ({
  mood: getRandomItem(BLAND_MOODS),
  anxiety: getRandomNumber(2, 4),
  depression: getRandomNumber(1, 3),
  stress: getRandomNumber(3, 5),
  triggers: ["work"],
  coping: ["rest"],
  notes: "regular day",
}));

export function generateBlandHydration(date: string): NewRow {
  const entries = several(date, getRandomNumber(4, 6), 8, 2, () => ({ amount: 250, type: "water", notes: "" }));
  return row(date, "hydration", ["hydration", "normal"], entries, [8, 20], { dailyGoal: 2000, totalIntake: getRandomNumber(1500, 2200) });
}

export function generateBlandDiabetes(date: string): NewRow {
  const entries = several(date, getRandomNumber(3, 5), 8, 3, () => ({
    blood_glucose: getRandomNumber(90, 140),
    insulin_amount: getRandomNumber(2, 6),
    insulin_type: getRandomItem(["rapid-acting", "long-acting"]),
    carbs: getRandomNumber(30, 60),
    mood: "okay",
    notes: "normal reading",
  }));
  return row(date, "diabetes", ["diabetes", "normal"], entries, [8, 20]);
}

export const generateBlandDysautonomia = daily("dysautonomia", ["dysautonomia", "mild"], 15, true, () => ({
  episode_type: "mild_pots",
  severity: getRandomNumber(2, 4),
  heart_rate_sitting: getRandomNumber(70, 85),
  heart_rate_standing: getRandomNumber(90, 110),
  blood_pressure: "120/80",
  symptoms: ["mild dizziness"],
  triggers: ["standing"],
  duration: `${getRandomNumber(5, 15)} minutes`,
  notes: "mild episode",
}));

export const generateBlandUpperDigestive = daily("upper-digestive", ["digestive", "mild"], 13, true, () => ({
  symptoms: ["mild bloating"],
  severity: getRandomNumber(2, 4),
  triggers: ["large meal"],
  treatments: ["rest"],
  notes: "normal after eating",
}));

export const generateBlandLowerDigestive = daily("lower-digestive", ["digestive", "normal"], 9, true, () => ({
  bristol_scale: getRandomNumber(3, 5),
  urgency: getRandomNumber(1, 3),
  pain_level: getRandomNumber(0, 2),
  notes: "normal movement",
}));

export const generateBlandFoodAllergens = daily("food-allergens", ["food", "safe"], 19, true, () => ({
  foods_eaten: [getRandomItem(GENERIC_FOODS)],
  reaction_severity: 0,
  symptoms: ["none"],
  notes: "no reactions today",
  tags: ["safe"],
}));

export const generateBlandBrainFog = daily("brain-fog", ["cognitive", "normal"], 14, true, () => ({
  clarity_level: getRandomNumber(6, 8),
  memory_issues: getRandomNumber(1, 3),
  word_finding: getRandomNumber(1, 3),
  concentration: getRandomNumber(6, 8),
  triggers: ["screen time"],
  notes: "normal cognitive function",
}));

export const generateBlandAnxiety = daily("anxiety", ["anxiety", "mild"], 16, true, () => ({
  anxiety_level: getRandomNumber(2, 4),
  physical_symptoms: ["mild tension"],
  triggers: ["work deadline"],
  coping_strategies: ["deep breathing"],
  effectiveness: getRandomNumber(6, 8),
  notes: "manageable anxiety",
}));

export const generateBlandMoodCheckin = daily("mood-checkin", ["mood", "normal"], 20, true, () => ({
  overall_mood: getRandomItem(BLAND_MOODS),
  energy_level: getRandomNumber(6, 8),
  stress_level: getRandomNumber(3, 5),
  gratitude: "normal day",
  custom_emoji: "😐",
  notes: "typical evening",
}));

export const generateBlandSensoryOverload = daily("sensory-overload", ["sensory", "mild"], 17, true, () => ({
  overload_level: getRandomNumber(2, 4),
  triggers: ["bright lights"],
  sensory_types: ["visual"],
  coping_used: ["sunglasses"],
  recovery_time: `${getRandomNumber(10, 30)} minutes`,
  notes: "mild sensitivity",
}));

export const generateBlandMovement = daily("movement", ["movement", "normal"], 10, true, () => ({
  activity_type: getRandomItem(NORMAL_ACTIVITIES),
  duration: `${getRandomNumber(15, 45)} minutes`,
  intensity: getRandomNumber(3, 6),
  energy_before: getRandomNumber(6, 8),
  energy_after: getRandomNumber(5, 7),
  notes: "normal activity",
}));

export const generateBlandSeizure = daily("seizure", ["seizure", "mild"], 18, true, () => ({
  seizureType: "Focal Aware",
  duration: "Less than 30 seconds",
  location: "home",
  witnessPresent: false,
  auraSymptoms: ["strange feeling"],
  seizureSymptoms: ["staring", "confusion"],
  triggers: ["stress"],
  consciousnessLevel: "Fully Aware",
  injuriesOccurred: false,
  medicationTaken: false,
  notes: "brief mild episode",
  tags: ["mild", "focal"],
}));

export function generateBlandReproductiveHealth(date: string, dayIndex: number): NewRow {
  const cycleDay = (dayIndex % 28) + 1;
  const bleeding = cycleDay <= 5;
  return daily("reproductive-health", ["reproductive", "normal"], 8, true, () => ({
    cycle_day: cycleDay,
    flow_level: bleeding ? getRandomNumber(1, 3) : 0,
    symptoms: bleeding ? ["mild cramping"] : [],
    mood: getRandomItem(BLAND_MOODS),
    temperature: `${getRandomNumber(97, 99)}.${getRandomNumber(0, 9)}F`,
    notes: "normal cycle",
  }))(date);
}

export const generateBlandWeatherEnvironment = daily("weather-environment", ["weather", "normal"], 12, true, () => ({
  temperature: `${getRandomNumber(65, 75)}F`,
  humidity: `${getRandomNumber(40, 60)}%`,
  barometric_pressure: `${getRandomNumber(29, 31)}.00`,
  weather_conditions: "partly cloudy",
  symptom_correlation: getRandomNumber(1, 3),
  notes: "normal weather day",
}));

export const generateBlandSelfCare = daily("self-care", ["self-care", "normal"], 19, true, () => ({
  activities: ["shower", "reading"],
  duration: `${getRandomNumber(30, 60)} minutes`,
  mood_before: getRandomNumber(5, 7),
  mood_after: getRandomNumber(6, 8),
  effectiveness: getRandomNumber(6, 8),
  notes: "normal self-care routine",
}));

const GENERATORS: readonly ((date: string, dayIndex: number) => NewRow)[] = [
  generateBlandPain,
  generateBlandSleep,
  generateBlandEnergy,
  generateBlandMentalHealth,
  generateBlandHydration,
  generateBlandDiabetes,
  generateBlandDysautonomia,
  generateBlandUpperDigestive,
  generateBlandLowerDigestive,
  generateBlandFoodAllergens,
  generateBlandBrainFog,
  generateBlandAnxiety,
  generateBlandMoodCheckin,
  generateBlandSensoryOverload,
  generateBlandMovement,
  generateBlandSeizure,
  generateBlandReproductiveHealth,
  generateBlandWeatherEnvironment,
  generateBlandSelfCare,
];

export function generateAllBlandData(days = 30): NewRow[] {
  return generateDateRange(days).flatMap((date, index) => GENERATORS.map((generate) => generate(date, index)));
}
