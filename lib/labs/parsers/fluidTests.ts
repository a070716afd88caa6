import { unitsAgree } from "./units";

// The tests each fluid other than blood is measured for, as reports name
// them: those measured in that fluid alone ("Specific Gravity", "Nitrite")
// and those measured in blood too under the same name ("Creatinine",
// "Protein"). Only the second kind can be mistaken for a blood test when the
// fluid is left out of its name.

// `words`: words only names of tests of that fluid print ("Casts, Waxy", "Calcium Oxalate Crystals").
// `foreign`: units no result of that fluid is printed in ("x10^9/L" of blood's counts);
// `own`: units only results of that fluid are printed in ("/HPF" of a sediment's microscopy, "mg/24h" of a day's collection).
type FluidTests = { only: readonly string[]; shared: readonly string[]; words?: readonly string[]; foreign?: readonly string[]; own?: readonly string[] };

// Blood's counts per volume, in thousands and millions per microlitre, and its haemoglobin and red cell indices:
// a urine's or a stool's cells are counted per field or per microlitre (or in millions per litre), their protein in milligrams.
const BLOOD_COUNT_UNITS = ["x10^9/L", "x10^12/L", "x10^3/uL", "x10^6/uL", "g/dL", "fL", "pg"];

const words = (...lines: string[]) => lines.flatMap((line) => line.split("|"));

// Names of blood's common chemistries measured in the other fluids too, in the languages reports are written in.
const GLUCOSE = words("glucose|glukose|glucosa|glicose|glycémie|sugar|glukoza|glukóza|glukoz|glukos|glucosio|глюкоза|γλυκόζη");
const PROTEIN = words("protein|proteins|eiweiß|eiweiss|protéines|proteine|proteinas|proteínas|proteina|białko|bílkovina|белок|λεύκωμα|πρωτεΐνη");
const ALBUMIN = words("albumin|albumine|albúmina|albumina|альбумин|λευκωματίνη");
const CELLS = words("wbc|rbc|white blood cells|red blood cells|white cells|red cells|leukocytes|leucocytes|leukozyten|erythrocytes|erythrozyten");
const DIFFERENTIAL = words("neutrophils|lymphocytes|monocytes|eosinophils|macrophages");

const URINE: FluidTests = {
  only: words(
    "specific gravity|sg|spezifisches gewicht|nitrite|nitrites|nitrit|leukocyte esterase|leucocyte esterase|wbc esterase|urobilinogen",
    // Specific gravity, nitrite and urobilinogen as Spanish, Portuguese, Italian, French, German, Dutch and Polish reports print them.
    "densidad|densidade|densità|densité|dichte|soortelijk gewicht|gęstość|ciężar właściwy|nitritos|nitriti|urobilinógeno|urobilinogeno",
    "color|colour|farbe|appearance|aussehen|clarity|transparency|turbidity|character|odor|odour|reaction|quantity|deposits|amorphous deposits",
    "casts|cast|hyaline casts|granular casts|casts hyaline|casts granular|zylinder|crystals|kristalle|mucus|schleim|yeast|hefen|sperm|trichomonas",
    "epithelial cells|epithelial|squamous epithelial cells|squamous epithelial|squamous epithelials|renal epithelial cells|transitional epithelial cells|epithelien|bacteria|bakterien",
    "pus cells|pus cell|bile salts|bile pigments",
    "microalbumin|albumin/creatinine ratio|albumin creatinine ratio|microalbumin/creatinine ratio|acr|protein/creatinine ratio|protein creatinine ratio",
    "occult blood|blood|hemoglobin dipstick|volume|urine volume|collection volume|sediment|culture|oxalate|citrate|vma|5-hiaa|creatinine clearance",
  ),
  words: words("cast|casts|crystal|crystals|epithelial|epithelials|epithelia|bacteria|yeast|yeasts|mucus|mucous|urates|trichomonas|sperm|spermatozoa|hyphae|esterase|nitrite|nitrites|urobilinogen"),
  shared: words(
    ...GLUCOSE,
    ...PROTEIN,
    ...ALBUMIN,
    ...CELLS,
    "creatinine|kreatinin|créatinine|creatinina|kreatynina|креатинин|κρεατινίνη",
    "sodium|natrium|sodio|sód|sodyum|натрий|νάτριο|potassium|kalium|potasio|potassio|potas|potasyum|калий|κάλιο",
    "chloride|chlorid|chlorure|cloro|calcium|kalzium|calcio|magnesium|magnesio",
    "phosphorus|phosphate|phosphat|inorganic phosphorus|phosphore|fósforo|bicarbonate|osmolality|osmolalität|osmolarity",
    "urea|harnstoff|urée|urea nitrogen|uric acid|harnsäure|acide urique|ácido úrico",
    "amylase|bilirubin|ketones|ketone|ketone bodies|ketonkörper|acetone|ph|hemoglobin|haemoglobin|hämoglobin|myoglobin",
    "hcg|beta hcg|b-hcg|cortisol|free cortisol|metanephrines|normetanephrine|catecholamines|copper|lead|mercury|arsenic|cadmium|iodine",
    "beta-2 microglobulin|beta 2 microglobulin|kappa free light chains|lambda free light chains|free light chains|protein electrophoresis|immunofixation",
    "amphetamines|cannabinoids|opiates|benzodiazepines|cocaine|ethanol",
  ),
  foreign: BLOOD_COUNT_UNITS,
  own: ["/HPF", "/LPF", "mg/24h", "g/24h", "mmol/24h", "umol/24h", "mg/g creat", "mg/mmol"],
};

const SPINAL: FluidTests = {
  only: words("cell count|zellzahl|oligoclonal bands|igg index|opening pressure|xanthochromia|appearance|color|colour|clarity|gram stain|culture|cytology"),
  shared: words(...GLUCOSE, ...PROTEIN, ...ALBUMIN, ...CELLS, ...DIFFERENTIAL, "lactate|laktat|lactato|chloride|ldh|lactate dehydrogenase|igg"),
};

const SEROUS: FluidTests = {
  only: words("cell count|appearance|color|colour|clarity|crystals|gram stain|culture|cytology|adenosine deaminase|ada"),
  shared: words(
    ...GLUCOSE,
    ...PROTEIN,
    ...ALBUMIN,
    ...CELLS,
    ...DIFFERENTIAL,
    "ldh|lactate dehydrogenase|amylase|triglycerides|cholesterol|ph|bilirubin|creatinine|lactate",
  ),
};

const STOOL: FluidTests = {
  only: words(
    "calprotectin|elastase|pancreatic elastase|occult blood|fecal occult blood|fit|h. pylori antigen|helicobacter pylori antigen",
    "ova and parasites|culture|fat|fecal fat|reducing substances|lactoferrin|consistency|color|colour",
  ),
  shared: words("ph|alpha-1 antitrypsin|hemoglobin|haemoglobin|hämoglobin"),
  foreign: BLOOD_COUNT_UNITS,
};

const SALIVA: FluidTests = { only: [], shared: words("cortisol|testosterone|estradiol|progesterone|dhea|melatonin") };
const SWEAT: FluidTests = { only: [], shared: words("chloride|sodium") };

const FLUIDS: ReadonlyArray<readonly [RegExp, FluidTests]> = [
  [/urin|harn|orina|mocz|moč|idrar|моч|ούρ|vizelet|virtsa/i, URINE],
  [/csf|cerebrospinal|liquor/i, SPINAL],
  [/stool|stuhl|f(?:a?e)ces|heces|selles|feci/i, STOOL],
  [/saliva/i, SALIVA],
  [/sweat/i, SWEAT],
  [/fluid/i, SEROUS],
];

const testsOf = (fluid: string) => FLUIDS.find(([pattern]) => pattern.test(fluid))?.[1];
const lookup = new Map(FLUIDS.map(([, tests]) => [tests, { only: new Set(tests.only), shared: new Set(tests.shared), words: new Set(tests.words) }]));

// Words that say how a test was done or collected, not which test it is ("Protein, Total", "Glucose (dipstick)").
const QUALIFIERS =
  /(?<![\p{L}\d])(?:total|random|spot|timed|qualitative|quantitative|qual|quant|dipstick|strip|screen|level|concentration|conc|gesamt|24[- ]?h(?:ou)?r?|24h)(?![\p{L}\d])/giu;

/** The test a name names, in the form of the lists above: lower case, no qualifier, no words in brackets. */
export function testOf(name: string): string {
  return name
    .toLowerCase()
    .replace(/\([^()]*\)/g, " ")
    .replace(QUALIFIERS, " ")
    .replace(/[,;:*]+/g, " ")
    .replace(/\s+/g, " ")
    .trim();
}

/** Whether the test `name` is measured in the fluid `fluid` alone, in blood too ("shared"), or is not known in it. */
export function testIn(fluid: string, name: string): "only" | "shared" | undefined {
  const tests = testsOf(fluid);
  const known = tests && lookup.get(tests);
  const test = testOf(name);
  if (!known || !test) return undefined;
  if (known.only.has(test) || test.split(/[\s/-]+/).some((word) => known.words.has(word))) return "only";
  return known.shared.has(test) ? "shared" : undefined;
}

const unitAmong = (units: readonly string[] | undefined, unit: string) => unit.trim() !== "" && (units ?? []).some((each) => unitsAgree(each, unit));

/** Whether `unit` is one no result of the fluid `fluid` is printed in ("x10^9/L" under a urine's heading). */
export const foreignUnit = (fluid: string, unit: string): boolean => unitAmong(testsOf(fluid)?.foreign, unit);

/** Whether `unit` is one only results of the fluid `fluid` are printed in ("/HPF" under a urine's heading). */
export const ownUnit = (fluid: string, unit: string): boolean => unitAmong(testsOf(fluid)?.own, unit);

/** The kind of specimen a fluid is, one for "Urine" and "24-hour urine". */
export const fluidKind = (fluid: string): string => {
  const kind = FLUIDS.findIndex(([pattern]) => pattern.test(fluid));
  return kind < 0 ? fluid.toLowerCase() : String(kind);
};

/** Whether two fluids are one kind of specimen ("Urine" and "24-hour urine"). */
export const sameFluid = (a: string, b: string) => FLUIDS.find(([pattern]) => pattern.test(a)) === FLUIDS.find(([pattern]) => pattern.test(b));

// Tests whose result of blood a report prints only beside the others of its panel: blood's pH is a blood gas's, printed with its pCO2 and pO2.
const BLOOD_PANELS: ReadonlyArray<readonly [string, readonly string[]]> = [["ph", words("pco2|po2|pco₂|po₂|hco3|hco3-|base excess|so2|sao2|o2 saturation")]];

/** Whether a result of the test `name` among rows named `names` may be of blood: true but of a test blood measures in a panel none of whose other tests stands among them ("pH" with no "pCO2"). */
export function mayBeOfBlood(name: string, names: readonly string[]): boolean {
  const panel = BLOOD_PANELS.find(([test]) => test === testOf(name))?.[1];
  return !panel || names.some((each) => panel.includes(testOf(each)));
}
