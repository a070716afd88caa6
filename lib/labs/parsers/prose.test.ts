// Letters of generated sentences in the languages the reader knows: every
// value a sentence gives, or lists with one unit, is held with its test's
// name, its value and its unit, never stored; a limit, a range or a goal a
// sentence names is no sentence's value (the row reader may hold its line as
// printed).
import "@/tests/support/promiseResolvers";
import { describe, expect, it, vi } from "vitest";
import { extractDocumentText } from "@/lib/documents/extract";
import { Random } from "@/tests/support/labReportGenerator";
import { minimalPdf, type PdfText } from "@/tests/support/minimalPdf.mjs";
import { quietModelTests } from "@/tests/support/quietModel";
import { labDocument } from "../labDocument";
import type { ParsedLabResult } from "../labResult";
import { parseLabReport, parseLabText } from "../parseLabReport";
import { SENTENCE_REASON } from "./prose";

vi.mock("@/lib/documents/pdfReader", () => ({ loadPdfReader: () => import("pdfjs-dist/legacy/build/pdf.mjs") }));

quietModelTests();

type Language = {
  decimal: "." | ",";
  tests: ReadonlyArray<readonly [name: string, unit: string]>;
  // A sentence giving the value, one listing values with one unit ({unit} left out where the list prints none),
  // and one naming a limit or a range: {name}, {Name}, {value}, {v2}, {v3}, the dates {d1}, {d2}, {d3} and {unit} filled in.
  values: readonly string[];
  lists: readonly string[];
  limits: readonly string[];
};

const LANGUAGES: Record<string, Language> = {
  English: {
    decimal: ".",
    tests: [["creatinine", "mg/dL"], ["potassium", "mmol/L"], ["sodium", "mmol/L"], ["hemoglobin", "g/dL"], ["ferritin", "ng/mL"], ["lactate", "mmol/L"]],
    values: ["Her {name} was {value} {unit} on admission.", "His {name} came back at {value} {unit}, which is high.", "The {name} rose to {value} {unit} on day three.", "A blood gas showed a {name} of {value} {unit}."],
    lists: ["Her {name} on admission was {value}, after transfusion {v2} and on discharge {v3} {unit}.", "{Name} {value} - {v2} - {v3} {unit}", "The {name} went {value} → {v2} → {v3} over the week.", "His {name} was {value}, {v2} and then {v3} {unit}.", "{Name} {d1} {value}, {d2} {v2} and {d3} {v3} {unit}"],
    limits: ["Please stop the tablets if the {name} rises above {value} {unit}.", "We aim to keep the {name} below {value} {unit}.", "The reference range for {name} is {value} - {v2} {unit}.", "Please keep the {name} between {value} and {v2} {unit}."],
  },
  German: {
    decimal: ",",
    tests: [["Kreatinin", "mg/dl"], ["Kalium", "mmol/l"], ["Natrium", "mmol/l"], ["Hämoglobin", "g/dl"], ["Ferritin", "ng/ml"], ["Harnstoff", "mg/dl"]],
    values: ["Das {name} lag bei {value} {unit}.", "Das {name} stieg am dritten Tag auf {value} {unit} an.", "Bei Aufnahme betrug das {name} {value} {unit}."],
    lists: ["Das {name} lag bei Aufnahme bei {value}, nach Transfusion bei {v2} und bei Entlassung bei {v3} {unit}.", "Im Verlauf {name} {value} - {v2} - {v3} {unit}.", "{Name}: {value} → {v2} → {v3} {unit}", "Das {name} lag am {d1} bei {value}, am {d2} bei {v2} und am {d3} bei {v3} {unit}."],
    limits: ["Das {name} sollte unter {value} {unit} gehalten werden.", "Bitte kontrollieren, ob das {name} über {value} {unit} steigt.", "Der Referenzbereich für {name} liegt bei {value} - {v2} {unit}.", "Das {name} sollte zwischen {value} und {v2} {unit} liegen."],
  },
  French: {
    decimal: ",",
    tests: [["créatinine", "mg/dl"], ["kaliémie", "mmol/l"], ["natrémie", "mmol/l"], ["hémoglobine", "g/dl"], ["ferritine", "ng/ml"], ["glycémie", "g/l"]],
    values: ["La {name} était à {value} {unit} lors du dernier bilan.", "La {name} est stable à {value} {unit}.", "On note une {name} de {value} {unit} ce jour."],
    lists: ["La {name} était à {value} à l'entrée, puis à {v2} et à {v3} {unit} à la sortie.", "{Name} : {value} → {v2} → {v3}"],
    limits: ["Il faut maintenir la {name} sous {value} {unit}.", "Une {name} supérieure à {value} {unit} doit nous être signalée.", "La {name} normale est comprise entre {value} et {v2} {unit}.", "Les valeurs de référence de la {name} vont de {value} à {v2} {unit}."],
  },
  Spanish: {
    decimal: ",",
    tests: [["creatinina", "mg/dL"], ["potasio", "mmol/L"], ["sodio", "mmol/L"], ["hemoglobina", "g/dL"], ["ferritina", "ng/mL"], ["glucemia", "mg/dL"]],
    values: ["La {name} al ingreso fue de {value} {unit}.", "El {name} se mantuvo en {value} {unit}.", "La {name} era de {value} {unit} al alta."],
    lists: ["La {name} al ingreso fue de {value}, tras la transfusión {v2} y al alta {v3} {unit}.", "{Name} {value} - {v2} - {v3} {unit}"],
    limits: ["Se recomienda mantener la {name} por debajo de {value} {unit}.", "Se recomienda mantener la {name} entre 80 y {value} {unit}.", "El rango de referencia de {name} es de {value} a {v2} {unit}."],
  },
};

const capitalised = (name: string) => name.charAt(0).toUpperCase() + name.slice(1);
const filled = (template: string, name: string, [value, v2, v3]: readonly string[], unit: string, [d1, d2, d3]: readonly string[]) =>
  template
    .replace("{name}", name)
    .replace("{Name}", capitalised(name))
    .replace("{value}", value)
    .replace("{v2}", v2)
    .replace("{v3}", v3)
    .replace("{unit}", unit)
    .replace("{d1}", d1)
    .replace("{d2}", d2)
    .replace("{d3}", d3);
// Days of a stay as letters print them: "12.03.", "12.03.2025", "12/03/2025".
function stayDates(random: Random): string[] {
  const [first, month, form] = [random.int(1, 25), String(random.int(1, 12)).padStart(2, "0"), random.pick(["{d}.{m}.", "{d}.{m}.2025", "{d}/{m}/2025"])];
  return [0, 1, 2].map((day) => form.replace("{d}", String(first + day).padStart(2, "0")).replace("{m}", month));
}

function letter(random: Random) {
  const [language, { decimal, tests, values, lists, limits }] = random.pick(Object.entries(LANGUAGES));
  const given: Array<[string, string, string]> = [];
  const lines = random.shuffle(tests).slice(0, random.int(2, 4)).map(([name, unit]) => {
    const numbers = Array.from({ length: 3 }, () => `${random.int(1, 99)}${decimal}${random.int(0, 9)}`);
    const dates = stayDates(random);
    if (random.chance(0.3)) return filled(random.pick(limits), name, numbers, unit, dates);
    if (random.chance(0.4)) {
      const list = random.pick(lists);
      const printed = list.includes("{unit}") ? unit : "";
      given.push(...numbers.map((value): [string, string, string] => [capitalised(name), value, printed]));
      return filled(list, name, numbers, unit, dates);
    }
    given.push([capitalised(name), numbers[0], unit]);
    return filled(random.pick(values), name, numbers, unit, dates);
  });
  return { language, text: ["Dear colleague,", ...lines, "Kind regards"].join("\n"), given };
}

const heldSentences = (results: readonly ParsedLabResult[]) =>
  results.filter((result) => result.heldReason === SENTENCE_REASON).map((result) => [capitalised(result.testName), result.valueText, result.unit]).sort();

// A table the letter prints below its sentences, read by its columns.
const TABLE: PdfText[] = [
  ["Test", "Result", "Units"],
  ["Albumin", "3.9", "g/dL"],
  ["Calcium", "9.4", "mg/dL"],
].flatMap((cells, index) => cells.map((text, column) => ({ x: 72 + column * 150, y: 400 - index * 18, text })));

describe("values a letter gives in sentences", { timeout: 60_000 }, () => {
  it.each(Array.from({ length: 200 }, (_, seed) => seed))("pasted letter %i", (seed) => {
    const { language, text, given } = letter(new Random(seed + 1));
    const results = parseLabText(text);
    expect(results.filter((result) => !result.heldReason), language).toEqual([]);
    expect(heldSentences(results), text).toEqual([...given].sort());
  });

  it.each(Array.from({ length: 20 }, (_, seed) => seed))("letter %i printed above a table", async (seed) => {
    const { text, given } = letter(new Random(seed + 1000));
    const sentences = text.split("\n").map((line, index): PdfText => ({ x: 72, y: 740 - index * 18, text: line }));
    const base64 = Buffer.from(minimalPdf([[...sentences, ...TABLE]])).toString("base64");
    const results = await parseLabReport(labDocument(await extractDocumentText(base64, "application/pdf", "letter.pdf")), null);
    expect(results.filter((result) => !result.heldReason).map((result) => result.testName), text).toEqual(["Albumin", "Calcium"]);
    expect(heldSentences(results), text).toEqual([...given].sort());
  });
});

describe("values notes and messages give in short forms or as a course", () => {
  const read = (text: string) => parseLabText(text).map((result) => [result.testName, result.valueText, result.heldReason ?? "stored"]);

  it.each([
    ["short forms listed with commas", "Labs look stable: Na 139, K 4.1, Cr 1.1, Hgb 13.2.", [["Cr", "1.1"], ["Hgb", "13.2"], ["K", "4.1"], ["Na", "139"]]],
    ["a short form alone on its line, a word after it", "Hgb 10.8 stable.\nTrig 110", [["Hgb", "10.8"], ["Trig", "110"]]],
    ["a blood count in one sentence with its units", "Your blood count: WBC 11.8 x10^3/uL (high), Hgb 14.1 g/dL, Plt 310 x10^3/uL.", [["Hgb", "14.1"], ["Plt", "310"], ["WBC", "11.8"]]],
    ["white cells named in words", "Overall they look good. White blood cells 6.8, hemoglobin 12.9, platelets 245.", [["Hemoglobin", "12.9"], ["Platelets", "245"], ["White blood cells", "6.8"]]],
    ["tests named in words, each value before a semicolon", "ecco gli esiti: emoglobina 12,4; glicemia 95.", [["Emoglobina", "12,4"], ["Glicemia", "95"]]],
    ["a test named in words, an arrow and last time's value after", "Kalium 5,3 ↑ (vorher 4,9)", [["Kalium", "5,3"]]],
  ])("%s: each value held, never stored", (_, text, values) => {
    const found = read(text);
    expect(found.filter(([, , reason]) => reason === "stored")).toEqual([]);
    expect(found.map(([name, value]) => [name, value]).sort()).toEqual(values);
  });

  it.each([
    ["words of other languages written as the short forms are", "Glukoza na czczo 104 mg/dl"],
    ["a dose of a vitamin named by a letter", "Vitamin K 100 mcg daily"],
  ])("%s give no short form's value", (_, text) => {
    expect(read(text).filter(([name]) => ["Na", "K"].includes(name))).toEqual([]);
  });

  it.each([
    ["a value after an arrow from last time's", "HbA1c 6.1% (Jan) → 5.8% (Apr)"],
    ["a value before an arrow to a later one", "HbA1c 6.1 % -> 5.8 %"],
  ])("%s is held: which draw it stands for cannot be told", (_, text) => {
    expect(read(text).filter(([, , reason]) => reason === "stored")).toEqual([]);
  });
});
