// Times the first render of the History and Analytics tabs with five years of
// entries: the seizure and head pain pages on the layer, next to the seizure
// page before the move, in the same run. Prints the ratios.
import { pathToFileURL } from "node:url";

const [layerBundle, beforeBundle] = process.argv.slice(2);
const layer = await import(pathToFileURL(layerBundle).href);
const before = await import(pathToFileURL(beforeBundle).href);

/** Deterministic pseudo-random numbers so every run measures the same entries. */
function random(seed) {
  let state = seed >>> 0;
  return () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state / 2 ** 32;
  };
}

const pick = (rand, list, n) => Array.from({ length: n }, () => list[Math.floor(rand() * list.length)]);
const dateOf = (day) => `${day.getFullYear()}-${String(day.getMonth() + 1).padStart(2, "0")}-${String(day.getDate()).padStart(2, "0")}`;

/** One to three entries on most days of the last five years, built by `fields`. */
function fiveYears(seed, fields) {
  const rand = random(seed);
  const today = new Date();
  const entries = [];
  for (let d = 5 * 365; d >= 0; d--) {
    if (rand() < 0.3) continue;
    const day = new Date(today.getFullYear(), today.getMonth(), today.getDate() - d, 9);
    for (let i = 0; i < 1 + Math.floor(rand() * 3); i++) {
      const at = new Date(day.getTime() + i * 3_600_000 * 4);
      entries.push({ id: String(at.getTime()), date: dateOf(day), timestamp: at.toISOString(), ...fields(rand), tags: rand() < 0.1 ? ["flare"] : [] });
    }
  }
  return entries;
}

const seizureEntries = fiveYears(20240601, (rand) => ({
  episodeType: pick(rand, ["focal-aware", "tonic-clonic", "absence", "general"], 1)[0],
  durationCategory: pick(rand, ["under-30s", "1-2min", "5-10min"], 1)[0],
  symptoms: pick(rand, ["Staring/Unresponsive", "Confusion During", "Racing Heart", "Nausea"], 1 + Math.floor(rand() * 3)),
  postSeizureSymptoms: pick(rand, ["Fatigue", "Headache", "Confusion"], Math.floor(rand() * 2)),
  triggers: pick(rand, ["Sleep deprivation", "Stress", "Missed medication", "Illness / fever"], 1 + Math.floor(rand() * 2)),
  symptomSeverity: 1 + Math.floor(rand() * 10),
  auraPresent: rand() < 0.3 || undefined,
  auraSymptoms: ["Déjà vu"],
  consciousness: pick(rand, ["fully-aware", "unaware"], 1)[0],
}));

const headPainEntries = fiveYears(20240602, (rand) => ({
  episodeType: pick(rand, ["migraine-with-aura", "tension", "cluster", "general"], 1)[0],
  painIntensity: Math.floor(rand() * 11),
  baselineHeadachePain: rand() < 0.5 ? Math.floor(rand() * 6) : undefined,
  painLocation: pick(rand, ["temples", "forehead", "one-side"], 1 + Math.floor(rand() * 2)),
  triggers: pick(rand, ["stress", "lack-of-sleep", "weather-changes", "caffeine"], 1 + Math.floor(rand() * 2)),
  associatedSymptoms: pick(rand, ["nausea", "light-sensitivity", "sound-sensitivity"], 1 + Math.floor(rand() * 2)),
  treatments: pick(rand, ["sumatriptan", "ibuprofen", "rest-dark-room", "hydration"], 1 + Math.floor(rand() * 2)),
  treatmentEffectiveness: Math.floor(rand() * 11),
  auraPresent: rand() < 0.3,
  functionalImpact: pick(rand, ["mild", "moderate", "severe"], 1)[0],
}));

// The pain page on exactly the seizure entries' days and times, with pain fields.
const painRand = random(20240603);
const painEntries = seizureEntries.map(({ id, date, timestamp, tags }) => ({
  id: `pain-${id}`,
  date,
  timestamp,
  tags,
  episodeType: pick(painRand, ["acute", "chronic-flare", "post-surgical", "general"], 1)[0],
  painLevel: Math.floor(painRand() * 11),
  painLocations: pick(painRand, ["Lower back", "Neck", "Left knee", "Abdomen (lower)"], 1 + Math.floor(painRand() * 2)),
  painCharacter: pick(painRand, ["Sharp", "Dull", "Burning", "Aching"], 1 + Math.floor(painRand() * 2)),
  painPattern: pick(painRand, ["Constant", "Intermittent", "Worse with movement"], 1),
  triggers: pick(painRand, ["Stress", "Weather change", "Overexertion", "Cold"], 1 + Math.floor(painRand() * 2)),
  treatments: pick(painRand, ["Rest", "Ice", "Heat", "Stretching"], 1 + Math.floor(painRand() * 2)),
  medications: pick(painRand, ["Ibuprofen", "Acetaminophen"], Math.floor(painRand() * 2)),
  effectiveness: Math.floor(painRand() * 11),
  baselinePainLevel: painRand() < 0.3 ? Math.floor(painRand() * 5) : undefined,
  legWeakness: painRand() < 0.05 || undefined,
}));

/** Median milliseconds of `runs` calls, after two warm-up calls. */
function time(runs, work) {
  work();
  work();
  const samples = [];
  for (let i = 0; i < runs; i++) {
    const t0 = performance.now();
    if (!work()) throw new Error("benchmark render produced nothing");
    samples.push(performance.now() - t0);
  }
  samples.sort((a, b) => a - b);
  return samples[Math.floor(samples.length / 2)];
}

const reference = time(15, () => before.seizure(seizureEntries));
const report = (name, count, ms) =>
  console.log(`${name}: ${count} entries — ${ms.toFixed(2)} ms, seizure page before the move ${reference.toFixed(2)} ms, ratio ${(ms / reference).toFixed(2)}x`);
report("seizure page on the layer, history + analytics", seizureEntries.length, time(15, () => layer.seizure(seizureEntries)));
report("head pain page on the layer, history + analytics", headPainEntries.length, time(15, () => layer.headPain(headPainEntries)));
const seizureOnLayer = time(15, () => layer.seizure(seizureEntries));
const painMs = time(15, () => layer.pain(painEntries));
console.log(
  `pain page on the layer, history + analytics: ${painEntries.length} entries — ${painMs.toFixed(2)} ms, seizure page on the layer on the same days ${seizureOnLayer.toFixed(2)} ms, ratio ${(painMs / seizureOnLayer).toFixed(2)}x`,
);
