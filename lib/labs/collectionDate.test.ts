import { describe, expect, it } from "vitest";
import { captionDate, collectedOn, isCollectionDateLine, readCollectionDate } from "./collectionDate";
import { dayOrderOf, printedDates, readPrintedDate, type DateOrderChoice } from "./printedDates";
import { Random } from "@/tests/support/labReportGenerator";

describe("dates in the forms reports print", () => {
  it.each([
    ["2025-06-24", null, "2025-06-24"],
    ["24/06/2025", null, "2025-06-24"],
    ["06/24/2025", null, "2025-06-24"],
    ["03.11.2025", "day-first", "2025-11-03"],
    ["03.11.2025", "month-first", "2025-03-11"],
    ["03.11.2025", null, null],
    ["11/Aug/2025", null, "2025-08-11"],
    ["11-AUG-2025", null, "2025-08-11"],
    ["02-Jun-25", null, "2025-06-02"],
    ["Jun 2, 2025", null, "2025-06-02"],
    ["June 3rd 2025", null, "2025-06-03"],
    ["3. Juni 2025", null, "2025-06-03"],
    ["3 de junio de 2025", null, "2025-06-03"],
    ["1er juin 2025", null, "2025-06-01"],
    ["12 febbraio 2025", null, "2025-02-12"],
    ["5 maart 2025", null, "2025-03-05"],
    ["7 de março de 2025", null, "2025-03-07"],
    ["14 décembre 2024", null, "2024-12-14"],
    ["30/02/2025", "day-first", null],
    ["13/13/2025", null, null],
    ["3 Mg 2025", null, null],
  ] as const)("%j read %s is %s", (printed, order, date) => {
    expect(readPrintedDate(printed, order)).toBe(date);
  });

  it("finds a text's dates whatever date was read before", () => {
    expect(readPrintedDate("26/12/2024", null)).toBe("2024-12-26");
    expect(printedDates("on 07/10/2024").map((date) => date.text)).toEqual(["07/10/2024"]);
    expect(readPrintedDate("26.12.2024", null)).toBe("2024-12-26");
    expect(dayOrderOf("On 26.12.2024", "us")).toBe("day-first");
  });

  it.each<[string, DateOrderChoice, ReturnType<typeof dayOrderOf>]>([
    // A part above 12 anywhere tells the order of every date of the report.
    ["Collected 03/04/2025\nReported 03/14/2025", "international", "month-first"],
    ["Collected 03/04/2025\nReported 14/04/2025", "us", "day-first"],
    ["Drawn 13/04/2025, printed 04/13/2025", "us", null],
    // Then its language, its units and its decimal commas.
    ["Entnahme: 03.04.2025\nKalium 4.5 mmol/l", "us", "day-first"],
    ["Probenentnahme: 03.04.2025\nSodium 140 mmol/L", "us", "day-first"],
    ["Entnahmedatum: 03.04.2025\nSodium 140 mmol/L", "us", "day-first"],
    ["Abnahmedatum: 03.04.2025\nSodium 140 mmol/L", "us", "day-first"],
    ["Afnamedatum: 03-04-2025\nSodium 140 mmol/L", "us", "day-first"],
    ["Date de prélèvement : 03/04/2025", "us", "day-first"],
    ["Collected: 03/04/2025\nWBC 6.1 x10^9/L", "us", "day-first"],
    ["Collected: 03/04/2025\nHaemoglobin 131 g/L", "us", "day-first"],
    ["Collected: 03/04/2025\nKalium 4,5 mmol/l 3,5 - 5,1", "us", "day-first"],
    ["Collected: 3 Juni 2025, 03/04/2025", "us", "day-first"],
    // Dates written with dots, in a report of English words.
    ["Specimen received: 11.02.2025 10:02\nSodium 140 mmol/L", "us", "day-first"],
    ["Collected: 03.04.25\nSodium 140 mmol/L", "us", "day-first"],
    // Then the user's choice.
    ["Collected: 03/04/2025\nSodium 140 mmol/L", "us", "month-first"],
    ["Collected: 03/04/2025\nSodium 140 mmol/L", "international", "day-first"],
    // No choice made: nothing settles it, and the date is asked for.
    ["Collected: 02/07/2025\nSodium 140 mmol/L", "unchosen", null],
    ["Collected: 02/07/2025\nReported 02/14/2025", "unchosen", "month-first"],
    ["Дата взятия: 02.07.2025\nГлюкоза 5,1 ммоль/л", "unchosen", "day-first"],
  ])("the order of %j with the choice %s", (text, choice, order) => {
    expect(dayOrderOf(text, choice)).toBe(order);
  });
});

describe("the collection date of a report", () => {
  it.each([
    ["Entnommen am 03.11.2025 um 08:15", "2025-11-03"],
    ["Probenentnahme: 24.06.2025", "2025-06-24"],
    ["Prélevé le 11/08/2025 à 08h15", "2025-08-11"],
    ["Date de prélèvement : 3 juin 2025", "2025-06-03"],
    ["Fecha de extracción: 02/06/2025", "2025-06-02"],
    ["Toma de muestra: 3 de junio de 2025", "2025-06-03"],
    ["Data prelievo: 11/08/2025", "2025-08-11"],
    ["採取日: 2025/06/18\n受付日: 2025/06/19", "2025-06-18"],
    ["采样时间：2025-03-07 08:20", "2025-03-07"],
    ["採血日：2025年10月07日", "2025-10-07"],
    ["採檢日期：2025/08/05", "2025-08-05"],
    ["채혈일시: 2025-08-27 09:12", "2025-08-27"],
    ["검체채취일: 2025년 6월 11일", "2025-06-11"],
    ["วันที่เก็บตัวอย่าง: 12/08/2025\nผลการตรวจ", "2025-08-12"],
    ["Datum uzorkovanja: 21.05.2025", "2025-05-21"],
    ["Datum afname: 5 maart 2025", "2025-03-05"],
    ["Data da colheita: 07/03/2025", "2025-03-07"],
    ["Sample taken: 24/06/2025 09:10", "2025-06-24"],
    ["Specimen date 11-AUG-2025", "2025-08-11"],
    ["Fecha de recogida: 3 de junio del 2025", "2025-06-03"],
    ["Collected: Jun-03-2025 08:15", "2025-06-03"],
    ["Registered on: 24/06/2025 09:12\nReported on: 25/06/2025", "2025-06-24"],
    ["Your blood was drawn on 3 June 2025 at our clinic.", "2025-06-03"],
    ["The samples were taken on Jun 2, 2025.", "2025-06-02"],
    ["Dear Ms Doe, the results of your blood test on 24/06/2025 are below.", "2025-06-24"],
    ["Here is your lab work from June 3, 2025:", "2025-06-03"],
    ["Hi Jane, here are your results from your draw on 03/03/2025:", "2025-03-03"],
    ["Dr Hart has looked at the bloods you had taken on 16/10/2025.", "2025-10-16"],
    ["Coll. Date: 06/24/2025", "2025-06-24"],
    ["Coll Date/Time: 06/24/2025 08:10", "2025-06-24"],
    ["Spec Coll: 06/24/2025", "2025-06-24"],
    ["Probenahme: 03.11.2025", "2025-11-03"],
    ["The blood tests we took on 3 June 2025 are all normal.", "2025-06-03"],
    ["Eingang: 04.11.2025\nBefund vom 05.11.2025", "2025-11-04"],
    ["Collected: 2025-06-24\nReported: 2025-06-25", "2025-06-24"],
    // A label ending its line, its date starting the next, as a narrow page wraps them.
    ["Patient: ROBERTS, EMILY DOB: 12/03/1988 Collected:\n03/27/2025", "2025-03-27"],
    ["Sample taken\n  24/06/2025 09:10", "2025-06-24"],
  ])("of %j", (text, date) => {
    expect(readCollectionDate(text, "us")).toEqual({ date });
  });

  it("is held when the report's own dates disagree about the order", () => {
    expect(readCollectionDate("Collected: 03/04/2025\nReceived 13/04/2025\nPrinted 04/14/2025", "us")).toEqual({
      date: null,
      ambiguous: "03/04/2025",
    });
  });

  it("is none where no label prints a date", () => {
    expect(readCollectionDate("Glucose 99 mg/dL 70-99\nPrinted 01/02/2024")).toEqual({ date: null });
    expect(readCollectionDate("Collected by: J. Smith\n01/02/2024 Glucose 99 mg/dL")).toEqual({ date: null });
  });

  // An OCR read a letter of the collection label as a digit: the report's date is no collection date.
  it.each([
    ["Fecha de extracci6n: 21/10/2025      Fecha de informe: 22/10/2025", { date: null }],
    ["Co11ected: 03/04/2025\nReported: 03/05/2025", { date: null }],
    // A digit in another word leaves the report's date standing where no collection label prints one.
    ["HbA1c measured\nReported: 03/05/2025", { date: "2025-03-05" }],
  ])("where an OCR misread its label, of %j is %j", (text, date) => {
    expect(readCollectionDate(text)).toEqual(date);
  });

  // A narrow column beside the patient's lines wraps the collection date away from its label.
  it.each([
    "DOE, JANE Collection Date: 2023-\nPatient: Jane Doe DOB: 03-22\n1998-04-14\nReported: 2023-03-24",
    "Patient: Jane Doe DOB: Data del prelievo: 03-07-\n25/03/1949 2024\nReported: 04.07.2024",
    "DOE, JANE Afnamedatum:\nPatient: Jane Doe DOB: 15- 25.08.2023\n12-1972\nReported: 26.08.2023",
    // Both labels' dates wrapped under them: the first is the birth date's.
    "Patient: Jane Doe DOB: Data del prelievo:\n25/03/1949 03-07-2024\nReported: 04.07.2024",
    "Patient: Jane Doe DOB: Collected:\n03/25/1949 07/03/2024",
  ])("is none where its label's date is cut off: %j", (text) => {
    expect(readCollectionDate(text, "international")).toEqual({ date: null });
  });

  it.each([
    ["Collected: 03.11.2025 08:15", true],
    ["Entnahme am 03.11.2025 um 08:15 Uhr", true],
    ["Date de prélèvement : 3 juin 2025", true],
    ["Fecha de toma de muestra: 3 de junio de 2025", true],
    ["Collected 03/11/2025 Glucose 99 mg/dL", false],
    ["Appendectomy 2015", false],
    ["Blood test 03/04/2025", false],
  ])("%j is a date line: %s", (line, expected) => {
    expect(isCollectionDateLine(line)).toBe(expected);
  });

  it("reads a draw's line in the order of its report", () => {
    expect(collectedOn("Entnahme: 03.04.2025", "day-first")).toEqual({ printed: "03.04.2025", date: "2025-04-03" });
    expect(collectedOn("Collected: 03/04/2025", "month-first")).toEqual({ printed: "03/04/2025", date: "2025-03-04" });
    // A draw's line whose date reads either way is still a draw's line: its rows are not the draw's above.
    expect(collectedOn("Collected: 03/04/2025", null)).toEqual({ printed: "03/04/2025", date: null });
    expect(collectedOn("Collected by: nurse on ward 2", null)).toBeNull();
  });
});

// Reports generated from a seed, each written in one order of day and
// month as real reports are: a draw date in one of the forms, behind a
// label of one of the languages, perhaps with something else that tells
// the order, read with a user's choice (which the report overrules where it
// tells). The truth is the date, or held where the report's own dates
// disagree and its date reads either way.
type Order = "day-first" | "month-first";
type Form = { numeric?: Order; print: (y: number, m: number, d: number) => string };
const two = (n: number) => String(n).padStart(2, "0");
const MONTHS_EN = ["January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November", "December"];
const MONTHS_DE = ["Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November", "Dezember"];
const MONTHS_FR = ["janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre", "novembre", "décembre"];
const MONTHS_ES = ["enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre", "noviembre", "diciembre"];
const FORMS: Form[] = [
  { print: (y, m, d) => `${y}-${two(m)}-${two(d)}` },
  { numeric: "day-first", print: (y, m, d) => `${two(d)}/${two(m)}/${y}` },
  { numeric: "day-first", print: (y, m, d) => `${two(d)}.${two(m)}.${y}` },
  { numeric: "day-first", print: (y, m, d) => `${d}-${m}-${String(y).slice(2)}` },
  { numeric: "month-first", print: (y, m, d) => `${m}/${d}/${y}` },
  { numeric: "month-first", print: (y, m, d) => `${two(m)}-${two(d)}-${String(y).slice(2)}` },
  { print: (y, m, d) => `${d} ${MONTHS_EN[m - 1]} ${y}` },
  { print: (y, m, d) => `${MONTHS_EN[m - 1].slice(0, 3)} ${d}, ${y}` },
  { print: (y, m, d) => `${two(d)}-${MONTHS_EN[m - 1].slice(0, 3).toUpperCase()}-${y}` },
  { print: (y, m, d) => `${d}/${MONTHS_EN[m - 1].slice(0, 3)}/${y}` },
  { print: (y, m, d) => `${d}. ${MONTHS_DE[m - 1]} ${y}` },
  { print: (y, m, d) => `${d} ${MONTHS_FR[m - 1]} ${y}` },
  { print: (y, m, d) => `${d} de ${MONTHS_ES[m - 1]} de ${y}` },
];
// Labels, and whether their language writes the day first.
const LABELS: Array<[string, boolean]> = [
  ["Collected: ", false],
  ["Date Collected ", false],
  ["Specimen Collected: ", false],
  ["Sample taken: ", false],
  ["Your blood was drawn on ", false],
  ["Entnahme: ", true],
  ["Entnommen am ", true],
  ["Date de prélèvement : ", true],
  ["Prélevé le ", true],
  ["Fecha de extracción: ", true],
  ["Toma de muestra: ", true],
  ["Data prelievo: ", true],
  ["Datum afname: ", true],
  ["Data da colheita: ", true],
];
// Further lines a report may print: what order they tell, if any.
const HINTS: Array<{ text: string; tells?: Order; conflict?: true }> = [
  { text: "" },
  { text: "Reported: 28/02/2025", tells: "day-first" },
  { text: "Reported: 02/28/2025", tells: "month-first" },
  { text: "WBC 6.1 x10^9/L 4.0-11.0", tells: "day-first" },
  { text: "Reported: 28/02/2025\nPrinted: 02/27/2025", conflict: true },
];

function generated(seed: number) {
  const random = new Random(seed);
  const pick = (n: number) => random.int(0, n - 1);
  const order: Order = pick(2) ? "day-first" : "month-first";
  const [y, m, d] = [2019 + pick(8), 1 + pick(12), 1 + pick(28)];
  const forms = FORMS.filter((form) => !form.numeric || form.numeric === order);
  const form = forms[pick(forms.length)];
  const labels = LABELS.filter(([, dayFirst]) => order === "day-first" || !dayFirst);
  const [label, foreign] = labels[pick(labels.length)];
  const hints = HINTS.filter((hint) => !hint.tells || hint.tells === order);
  const hint = hints[pick(hints.length)];
  const told = foreign || hint.tells !== undefined || hint.conflict;
  // Where the report tells nothing, the user's choice is the order their reports are written in.
  const choice: DateOrderChoice = told && pick(2) ? (pick(2) ? "us" : "international") : order === "day-first" ? "international" : "us";
  const text = [label + form.print(y, m, d), "Glucose 5.1 mmol/L", hint.text].join("\n");
  const eitherWay = form.numeric !== undefined && d <= 12 && d !== m;
  return { text, choice, truth: hint.conflict && eitherWay ? null : `${y}-${two(m)}-${two(d)}` };
}

describe("a table's caption", () => {
  it.each([
    ["Blood tests on admission, 03/03/2025 10:20", "2025-03-03"],
    ["Blood tests before discharge, 03/13/2025 07:50", "2025-03-13"],
    ["Laborwerte vom 03.11.2025", "2025-11-03"],
    ["Bilan biologique du 02/04/2025", "2025-04-02"],
    ["Analítica al ingreso - 10 de febrero de 2025", "2025-02-10"],
    ["Results on 5 March 2025", "2025-03-05"],
    // A label of some other date, words of no test, or more after the date: no caption.
    ["Admitted: 03 March 2025", null],
    ["Printed 10/03/2025 4:12 PM", null],
    ["Patient: Edwin Carrow, born 22/05/1951", null],
    ["Blood tests on 03/03/2025 and 05/03/2025", null],
    ["Results 03/03/2025 were reviewed", null],
  ])("%j dates its table %s", (line, date) => {
    expect(captionDate(line, "day-first")?.date ?? null).toBe(date);
  });
});

describe("generated reports", () => {
  it("give every collection date right, and hold the ones their report leaves open", () => {
    const outcomes = { read: 0, held: 0 };
    for (let seed = 1; seed <= 800; seed++) {
      const { text, choice, truth } = generated(seed);
      const found = readCollectionDate(text, choice);
      expect(found.date, `${text}\n(${choice})`).toBe(truth);
      if (truth === null) expect(found.ambiguous, text).toBeTruthy();
      outcomes[truth === null ? "held" : "read"]++;
    }
    expect(outcomes.held).toBeGreaterThan(10);
    expect(outcomes.read).toBeGreaterThan(600);
  });
});
