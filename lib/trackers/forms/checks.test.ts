import { afterEach, describe, expect, it, vi } from "vitest";
import { QUANTITIES, type QuantityId } from "@/lib/quantities/quantities";
import { formatLocalDate } from "@/lib/store/constants";
import { entryFormsOf, TRACKERS, TRACKER_IDS } from "@/lib/trackers/registry";
import { boundsProblems, fieldName, saveProblems, type FormCheck } from "./checks";
import { emptyForm, entryFieldsFromForm, formFromEntry, type EntryFormSchema, type FormField, type FormState } from "./schema";
import { liveReadings } from "../dysautonomia-log";
import { SPO2_FORM } from "./dysautonomia";
import { VITALS_FORM } from "./vitals";
import { WORK_FORMS } from "./work";

// What each quantity must take and refuse, in every unit it is typed in:
// the bounds themselves, a step inside them, and a step outside.
const EXPECTED: Record<QuantityId, Record<string, { min: number; max: number; step: number; text: string }>> = {
  spo2: { "%": { min: 1, max: 100, step: 1, text: "between 1 and 100 %." } },
  heartRate: { bpm: { min: 1, max: 600, step: 1, text: "between 1 and 600 bpm." } },
  bloodPressure: { mmHg: { min: 1, max: 400, step: 1, text: "between 1 and 400 mmHg." } },
  temperature: {
    C: { min: 10, max: 47, step: 0.1, text: "between 10 and 47 °C." },
    F: { min: 50, max: 117, step: 0.1, text: "between 50 and 117 °F." },
  },
  weight: {
    kg: { min: 0.2, max: 700, step: 0.1, text: "between 0.2 and 700 kg." },
    lb: { min: 0.4, max: 1550, step: 0.1, text: "between 0.4 and 1,550 lb." },
    g: { min: 200, max: 700000, step: 1, text: "between 200 and 700,000 g." },
  },
  respiratoryRate: { "/min": { min: 1, max: 150, step: 1, text: "between 1 and 150 /min." } },
  glucose: {
    "mg/dL": { min: 1, max: 3000, step: 1, text: "between 1 and 3,000 mg/dL." },
    "mmol/L": { min: 0.1, max: 167, step: 0.1, text: "between 0.1 and 167 mmol/L." },
  },
  duration: {
    seconds: { min: 0, max: 3_784_320_000, step: 1, text: "between 0 and 3,784,320,000 seconds." },
    minutes: { min: 0, max: 63_072_000, step: 1, text: "between 0 and 63,072,000 minutes." },
    hours: { min: 0, max: 1_051_200, step: 1, text: "between 0 and 1,051,200 hours." },
    days: { min: 0, max: 43_800, step: 1, text: "between 0 and 43,800 days." },
  },
  count: { "": { min: 0, max: 10000, step: 1, text: "between 0 and 10,000." } },
  volume: {
    ml: { min: 0, max: 20000, step: 1, text: "between 0 and 20,000 ml." },
    oz: { min: 0, max: 680, step: 1, text: "between 0 and 680 oz." },
  },
  sleepHours: { hours: { min: 0, max: 24, step: 0.5, text: "between 0 and 24 hours." } },
  scale: { "": { min: 0, max: 10, step: 1, text: "between 0 and 10." } },
};

const FORMS: (readonly [string, EntryFormSchema])[] = [
  ...TRACKER_IDS.flatMap((id) => entryFormsOf(TRACKERS[id]).map((form, i) => [i ? `${id} #${i + 1}` : id, form] as const)),
  ...Object.entries(WORK_FORMS).map(([kind, form]) => [`work ${kind}`, form] as const),
];

const quantityOf = (field: FormField) => (typeof field.measures === "object" ? field.measures.quantity : field.measures);

/** Every unit a field can be typed in, and the values that put the form in it. */
function unitsOf(field: FormField): { unit: string; form: FormState; text: (n: number) => string }[] {
  const measure = field.measures;
  const quantity = quantityOf(field);
  if (!quantity) return [];
  const own = (n: number) => String(n);
  if (typeof measure === "object" && measure.unit) return [{ unit: measure.unit, form: {}, text: own }];
  if (typeof measure === "object" && measure.unitFrom) {
    const from = measure.unitFrom;
    return Object.keys(QUANTITIES[quantity].units).filter((u) => u !== "g").map((unit) => ({ unit, form: { [from]: unit }, text: own }));
  }
  if (field.kind === "duration") return (field.units ?? []).map((unit) => ({ unit, form: {}, text: (n) => `${n} ${unit}` }));
  if (field.kind === "text") return [{ unit: Object.keys(QUANTITIES[quantity].units)[0], form: {}, text: (n) => `${n}/${n}` }];
  return [{ unit: Object.keys(QUANTITIES[quantity].units)[0], form: {}, text: own }];
}

const round = (n: number) => Math.round(n * 1e6) / 1e6;

// Fields that a save only keeps while another field says so.
const STORED_WHEN: Record<string, FormState> = { delayedReactionHours: { delayedReaction: true } };

/** A one-field form for each quantity and unit, so units no page types yet are held to the table too. */
const OWN_FORMS = Object.entries(EXPECTED).flatMap(([quantity, units]) =>
  Object.keys(units).map((unit): readonly [string, EntryFormSchema] => [
    `${quantity} alone`,
    { sections: [{ id: "s", title: "S" }], fields: [{ name: "reading", kind: "number", label: "Reading", section: "s", measures: { quantity: quantity as QuantityId, unit } }] },
  ]),
);

/** Each measured field of every form, in each of its units, with the values it must take and refuse. */
const CASES = [...FORMS, ...OWN_FORMS].flatMap(([page, schema]) =>
  schema.fields.flatMap((field) =>
    unitsOf(field).map(({ unit, form, text }) => {
      const expected = EXPECTED[quantityOf(field)!][unit];
      const min = Math.max(expected.min, field.min ?? -Infinity);
      const max = Math.min(expected.max, field.max ?? Infinity);
      return { name: `${page}: ${field.name} in ${unit || "count"}`, schema, field, form: { ...form, ...STORED_WHEN[field.name] }, text, expected, min, max };
    }),
  ),
);

const problemsFor = (schema: EntryFormSchema, field: FormField, form: FormState, typed: string) =>
  boundsProblems(schema, { values: { ...emptyForm(schema), ...form, [field.name]: typed } });

describe("measured fields", () => {
  it.each(CASES)("$name takes its bounds and refuses a step past them", ({ schema, field, form, text, expected, min, max }) => {
    for (const value of [min, max, round(min + expected.step), round(max - expected.step)]) {
      expect(problemsFor(schema, field, form, text(value)), `${value}`).toEqual([]);
    }
    for (const value of [round(min - expected.step), round(max + expected.step)]) {
      const problems = problemsFor(schema, field, form, text(value));
      expect(problems, `${value}`).toHaveLength(1);
      expect(problems[0]).toMatch(new RegExp(`^${fieldName(field).replace(/[.*+?^${}()|[\]\\]/g, "\\$&")} must be between`));
      if (min === expected.min && max === expected.max) expect(problems[0]).toContain(`${expected.text.replace(/\.$/, "")}; ${value.toLocaleString("en-US")} is outside that range.`);
    }
  });

  it("names every field that holds a body reading against its quantity", () => {
    const READING = /spo2(?!pct)|heartrate|^hr|pulse(?!pct)|temp|weight|glucose|resprate|systolic|diastolic|bloodpressure|^bp|hours?(of)?sleep|duration|minutes|days|count$/i;
    const unnamed = FORMS.flatMap(([page, schema]) =>
      schema.fields
        .filter((f) => (f.kind === "number" || f.kind === "integer" || f.kind === "duration" || /^bp|bloodpressure/i.test(f.name)) && READING.test(f.name) && !f.measures)
        .map((f) => `${page}: ${f.name}`),
    );
    expect(unnamed).toEqual([]);
  });
});

describe("save checks", () => {
  it("takes a severe desaturation, with its red flags, and refuses an impossible one with the page's sentence", () => {
    const values = (lowest: string) => ({ values: { ...emptyForm(SPO2_FORM), lowestSpO2: lowest } });
    expect(saveProblems(SPO2_FORM, values("50"))).toEqual([]);
    expect(liveReadings("spo2", values("50").values).map((l) => l.text)).toContain("SEVERE SpO2: 50% - Seek immediate medical attention!");
    expect(saveProblems(SPO2_FORM, values("150"))).toEqual(["Lowest SpO2 must be between 1 and 100 %; 150 is outside that range."]);
  });

  it("refuses a fraction in a whole-number box rather than cut it", () => {
    const values = (lowest: string) => ({ values: { ...emptyForm(SPO2_FORM), lowestSpO2: lowest } });
    expect(saveProblems(SPO2_FORM, values("88.5"))).toEqual(["Lowest SpO2 must be a whole number."]);
    expect(saveProblems(SPO2_FORM, values("88"))).toEqual([]);
  });

  it.each(["35", "200"])("takes a heart rate of %s on vitals", (heartRate) => {
    expect(saveProblems(VITALS_FORM, { values: { ...emptyForm(VITALS_FORM), heartRate } })).toEqual([]);
  });

  it("runs a page's own checks after the shared ones, with the whole form", () => {
    const dated: FormCheck = (_schema, form) => (form.when?.date === "1900-01-01" ? ["Date must be after 1900."] : []);
    const form = { values: { ...emptyForm(SPO2_FORM), lowestSpO2: "0" }, when: { date: "1900-01-01", time: "" } };
    expect(saveProblems(SPO2_FORM, form, [dated])).toEqual(["Lowest SpO2 must be between 1 and 100 %; 0 is outside that range.", "Date must be after 1900."]);
  });
});

describe("what was typed into a number box, in the browser's locale", () => {
  afterEach(() => vi.unstubAllGlobals());
  const CARDIAC = TRACKERS.cardiac.entryForm!;
  const FORMS_BY_NAME: Record<string, EntryFormSchema> = { vitals: VITALS_FORM, cardiac: CARDIAC };

  // [locale, form, typed values, stored fields or the sentences that stop the save]
  it.each<[string, string, FormState, Record<string, unknown> | string[]]>([
    ["de-DE", "vitals", { weight: "70,5" }, { weight: 70.5, weightUnit: "lb" }],
    ["en-GB", "vitals", { weight: "70,5" }, ["Weight is written with a decimal point here (for example 70.5); “70,5” has a comma."]],
    ["en-US", "vitals", { weight: "70,5" }, ["Weight is written with a decimal point here (for example 70.5); “70,5” has a comma."]],
    ["en-US", "vitals", { heartRate: "0x10" }, ["Heart rate must be a number; “0x10” is not one."]],
    ["de-DE", "vitals", { heartRate: "1e3" }, ["Heart rate must be a number; “1e3” is not one."]],
    ["en-GB", "vitals", { heartRate: "١٢٠" }, { heartRate: 120 }],
    ["de-DE", "vitals", { temperature: "37,5", tempUnit: "F" }, ["Temperature must be between 50 and 117 °F; 37,5 is outside that range."]],
    ["de-DE", "vitals", { temperature: "37,5", tempUnit: "C" }, { temperature: 37.5, tempUnit: "C" }],
    ["de-DE", "cardiac", { duration: "2,5 minutes" }, { duration: "2.5 minutes" }],
    ["en-US", "cardiac", { duration: "2,5 minutes" }, ["Duration is written with a decimal point here (for example 70.5); “2,5” has a comma."]],
    ["en-US", "cardiac", { duration: "abc hours" }, ["Duration must be a number; “abc” is not one."]],
    // A blood pressure typed as text is two numbers, stored in plain digits.
    ["ar-EG", "cardiac", { bpAtEvent: "١٢٠/٨٠" }, { bpAtEvent: "120/80" }],
    ["fr-FR", "cardiac", { bpAtEvent: " 118 / 76 " }, { bpAtEvent: "118/76" }],
    ["en-US", "cardiac", { bpAtEvent: "12O/80" }, ["BP must be a number; “12O” is not one."]],
    ["de-DE", "cardiac", { bpAtEvent: "120/80/60" }, ["BP is written as two numbers with a slash between them (for example 120/80); “120/80/60” is not."]],
    ["de-DE", "cardiac", { bpAtEvent: "120" }, ["BP is written as two numbers with a slash between them (for example 120/80); “120” is not."]],
    ["en-US", "cardiac", { bpAtEvent: "120/800" }, ["BP must be between 1 and 400 mmHg; 800 is outside that range."]],
    ["de-DE", "vitals", { weight: "1600", weightUnit: "lb" }, ["Weight must be between 0,4 and 1.550 lb; 1.600 is outside that range."]],
  ])("in %s, %s %j", (locale, name, typed, expected) => {
    vi.stubGlobal("navigator", { language: locale, languages: [locale] });
    const schema = FORMS_BY_NAME[name];
    const form = { ...emptyForm(schema), ...typed };
    const problems = boundsProblems(schema, { values: form });
    if (Array.isArray(expected)) return expect(problems).toEqual(expected);
    expect(problems).toEqual([]);
    expect(entryFieldsFromForm(schema, form)).toMatchObject(expected);
  });

  it("a stored number fills the box the way the locale writes it, and an untouched save keeps it", () => {
    vi.stubGlobal("navigator", { language: "de-DE", languages: ["de-DE"] });
    const form = formFromEntry(VITALS_FORM, { weight: 1.234, weightUnit: "kg" });
    expect(form.weight).toBe("1,234");
    expect(entryFieldsFromForm(VITALS_FORM, form)).toMatchObject({ weight: 1.234 });
  });

  it("a number stored as text fills the box too, and a text that holds none stays to be refused, not dropped", () => {
    vi.stubGlobal("navigator", { language: "de-DE", languages: ["de-DE"] });
    const form = formFromEntry(VITALS_FORM, { weight: "70.5", heartRate: "about 70", weightUnit: "kg" });
    expect(form).toMatchObject({ weight: "70,5", heartRate: "about 70" });
    expect(entryFieldsFromForm(VITALS_FORM, form)).toMatchObject({ weight: 70.5 });
    expect(boundsProblems(VITALS_FORM, { values: form })).toEqual(["Heart rate must be a number; “about 70” is not one."]);
  });
});

describe("entry dates", () => {
  const SEIZURE = TRACKERS.seizure.entryForm!;
  const day = (years: number, days = 0) => {
    const at = new Date();
    at.setFullYear(at.getFullYear() + years, at.getMonth(), at.getDate() + days);
    return formatLocalDate(at);
  };
  const dated = (date: string, time = "08:30", birthDate?: string) => saveProblems(SEIZURE, { values: emptyForm(SEIZURE), when: { date, time }, birthDate });

  it.each([
    ["31 February", "2024-02-31", "Date 2024-02-31 is not a day on the calendar."],
    ["month 99", "2024-99-01", "Date 2024-99-01 is not a day on the calendar."],
    ["1899", "1899-12-31", "Date cannot be before 1900."],
    ["two years ahead", day(2), "Date cannot be more than a year ahead."],
    ["a year and a day ahead", day(1, 1), "Date cannot be more than a year ahead."],
    ["no date", "", "Date is required."],
  ])("refuses %s with a sentence", (_case, date, sentence) => {
    expect(dated(date)).toEqual([sentence]);
  });

  it("takes 1900, today and a year ahead, with or without a time", () => {
    for (const date of ["1900-01-01", day(0), day(1)]) expect(dated(date), date).toEqual([]);
    expect(dated(day(0), "")).toEqual([]);
    expect(dated(day(0), "24:10")).toEqual(['Time "24:10" could not be read: write it as HH:mm on the 24-hour clock.']);
  });

  it("refuses a day before the stored birth date, and takes the birth date itself", () => {
    expect(dated("1980-05-01", "", "1980-05-02")).toEqual(["Date cannot be before your date of birth (1980-05-02)."]);
    expect(dated("1980-05-02", "", "1980-05-02")).toEqual([]);
  });

  it("takes 0 bowel movements, which the bathroom page stores as 1", () => {
    const bathroom = TRACKERS.bathroom.entryForm!;
    const count = (typed: string) => boundsProblems(bathroom, { values: { ...emptyForm(bathroom), episodeType: "normal-bm", bowelCount: typed } });
    expect(count("0")).toEqual([]);
    expect(count("-1")).toEqual(["Number of BMs today must be between 0 and 10,000; -1 is outside that range."]);
  });
});

