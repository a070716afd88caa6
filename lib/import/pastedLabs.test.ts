// Pasted lab text read as the importer reads it without the model: the
// results (stored or held), and the lines left over to be read as notes.
import { describe, expect, it } from "vitest";
import { parseLabText } from "@/lib/labs/parseLabReport";
import { plainLabText } from "@/lib/labs/plainText";
import type { PersonalDetails } from "@/lib/labs/personalInfo";
import { SENTENCE_REASON } from "@/lib/labs/parsers/prose";
import { quietModelTests } from "@/tests/support/quietModel";
import { splitLabTables } from "./labTableLines";
import { readDocument, readPastedLabs, sortHeld } from "./readDocument";

quietModelTests();

function pasted(text: string, details?: PersonalDetails) {
  const { labs, held } = sortHeld(parseLabText(text, details), null);
  const notes = splitLabTables(plainLabText(text), [...labs, ...held.map(({ lab }) => lab)])
    .notes.split("\n")
    .map((line) => line.trim())
    .filter(Boolean);
  return {
    stored: labs.map((lab) => [lab.test_name, lab.value_text, lab.unit, lab.reference_text, lab.reference_low, lab.reference_high, lab.flag]),
    held: held.map(({ lab, reason }) => [lab.test_name, lab.value_text, reason]),
    notes,
  };
}

describe("references printed for several groups, a line each", () => {
  it.each([
    [
      "hormone phases without a colon",
      "Estradiol 120 pg/mL\nFollicular phase 12.5-166\nOvulation phase 85.8-498\nLuteal phase 43.8-211\nPostmenopausal <54.7",
      ["Estradiol", "120", "pg/mL", "Follicular phase 12.5-166 Ovulation phase 85.8-498 Luteal phase 43.8-211 Postmenopausal <54.7", null, null, ""],
    ],
    [
      "age bands, the printed flag kept",
      "Cholesterol 230 mg/dL H\nAge 40-44: 130-230\nAge 45-49: 140-250",
      ["Cholesterol", "230", "mg/dL", "Age 40-44: 130-230 Age 45-49: 140-250", null, null, "H"],
    ],
    [
      "a treatment target under the range",
      "INR 2.5 H 0.8-1.2\nTarget on anticoagulation 2.0–3.0",
      ["INR", "2.5", "", "0.8-1.2 Target on anticoagulation 2.0–3.0", null, null, "H"],
    ],
    [
      "a treatment target and no flag: no range of ours judges the value",
      "INR 2.5 0.8-1.2\nTarget on anticoagulation 2.0–3.0",
      ["INR", "2.5", "", "0.8-1.2 Target on anticoagulation 2.0–3.0", null, null, ""],
    ],
    [
      "age bands set in under the reference column of a table kept by tabs",
      "Test\tResult\tUnits\tReference\nLDL Cholesterol\t115\tmg/dL\tAge 20-39: <130\n\t\t\tAge 40-59: <160",
      ["LDL Cholesterol", "115", "mg/dL", "Age 20-39: <130 Age 40-59: <160", null, null, ""],
    ],
    [
      "a treatment target set in under the reference column of a table kept by blanks",
      "Test    Result   Units   Reference\nINR     2.5      ratio   0.8-1.2\n                         Target on anticoagulation 2.0–3.0",
      ["INR", "2.5", "ratio", "0.8-1.2 Target on anticoagulation 2.0–3.0", null, null, ""],
    ],
    [
      "age bands in years",
      "PSA 1.2 ng/mL\n40-49 years: <2.5\n50-59 years: <3.5",
      ["PSA", "1.2", "ng/mL", "40-49 years: <2.5 50-59 years: <3.5", null, null, ""],
    ],
    [
      "groups of adults",
      "Testosterone 550 ng/dL\nAdult males 264-916\nAdult females 8-48",
      ["Testosterone", "550", "ng/dL", "Adult males 264-916 Adult females 8-48", null, null, ""],
    ],
  ])("%s", (_, text, row) => {
    expect(pasted(text)).toEqual({ stored: [row], held: [], notes: [] });
  });
});

describe("a long name wrapped over two lines", () => {
  it.each([
    ["an adjective over the head word", "Alkaline\nPhosphatase 88 U/L 40-129", [["Alkaline Phosphatase", "88", "U/L", "40-129", 40, 129, ""]]],
    [
      "two words over the rest and its short form",
      "Thyroid Stimulating\nHormone (TSH) 2.1 mIU/L 0.4-4.0",
      [["Thyroid Stimulating Hormone (TSH)", "2.1", "mIU/L", "0.4-4.0", 0.4, 4, ""]],
    ],
    ["words that read as a result alone", "Red Blood Cell\nCount 3.9 M/uL 4.2-5.4", [["Red Blood Cell Count", "3.9", "M/uL", "4.2-5.4", 4.2, 5.4, "L"]]],
    [
      "under column titles kept by blanks",
      "Test                 Result   Units          Reference\nGamma Glutamyl\nTransferase          45       U/L            0-55\nEstimated Glomerular\nFiltration Rate      75       mL/min/1.73m2  >60",
      [
        ["Estimated Glomerular Filtration Rate", "75", "mL/min/1.73m2", ">60", 60, null, ""],
        ["Gamma Glutamyl Transferase", "45", "U/L", "0-55", 0, 55, ""],
      ],
    ],
    ["the rest of the name under its row", "Alkaline 130 U/L 40-129\nPhosphatase\nSodium 140 mmol/L 135-145", [["Alkaline Phosphatase", "130", "U/L", "40-129", 40, 129, "H"], ["Sodium", "140", "mmol/L", "135-145", 135, 145, ""]]],
    ["the rest after a word no name ends with", "White Blood 3.6 ×10⁹/L 3.4-10.8\nCell Count", [["White Blood Cell Count", "3.6", "×10⁹/L", "3.4-10.8", 3.4, 10.8, ""]]],
    [
      "the rest of one name under its row and the start of the next above it",
      "Thyroid Stimulating 2.1 mIU/L 0.4-4.0\nHormone (TSH)\nAlkaline\nPhosphatase 88 U/L 40-129",
      [["Alkaline Phosphatase", "88", "U/L", "40-129", 40, 129, ""], ["Thyroid Stimulating Hormone (TSH)", "2.1", "mIU/L", "0.4-4.0", 0.4, 4, ""]],
    ],
    ["under column titles kept by tabs", "Test\tResult\tUnits\tReference\nAlkaline\nPhosphatase\t130\tU/L\t40-129", [["Alkaline Phosphatase", "130", "U/L", "40-129", 40, 129, "H"]]],
  ])("%s is one name", (_, text, rows) => {
    expect(pasted(text)).toEqual({ stored: rows, held: [], notes: [] });
  });

  it.each([
    ["a section's title", "Liver Function\nALT 32 U/L 0-40", ["ALT", "32", "U/L", "0-40", 0, 40, ""]],
    ["a title in capitals", "THYROID\nTSH 2.1 mIU/L 0.4-4.0", ["TSH", "2.1", "mIU/L", "0.4-4.0", 0.4, 4, ""]],
    ["the test's name over its short form", "Hemoglobin\nHgb 13.2 g/dL 12.0-15.5", ["Hgb", "13.2", "g/dL", "12.0-15.5", 12, 15.5, ""]],
    ["a note", "Asthma\nGlucose 212 mg/dL 70-99 H", ["Glucose", "212", "mg/dL", "70-99", 70, 99, "H"]],
    ["the next section's title under a row", "Creatinine 0.9 mg/dL 0.6-1.2\nComplete Blood Count", ["Creatinine", "0.9", "mg/dL", "0.6-1.2", 0.6, 1.2, ""]],
    ["the next section's title under a name that may end there", "Glucose, Fasting 95 mg/dL 70-99\nLiver Function Tests", ["Glucose, Fasting", "95", "mg/dL", "70-99", 70, 99, ""]],
    ["the lab's comment under a name that may go on", "Occult Blood Detected Not Detected\nSpecimen slightly hemolyzed.", ["Occult Blood", "Detected", "", "Not Detected", null, null, "ABNORMAL"]],
  ])("%s above a row is no part of its name", (_, text, row) => {
    expect(pasted(text).stored).toEqual([row]);
  });

  it.each([
    ["kept by tabs", "Badanie\tWynik\tJednostka\tZakres referencyjny\nGlukoza\nna czczo\t104\tmg/dl\t70 - 99\nTSH\t5,1\tµIU/ml\t0,27 - 4,20"],
    ["kept by blanks", "Badanie        Wynik   Jednostka   Zakres referencyjny\nGlukoza\nna czczo       104     mg/dl       70 - 99\nTSH            5,1     µIU/ml      0,27 - 4,20"],
  ])("a row %s whose name opens in small letters under a line of words is held, never stored as the name's second half", (_, text) => {
    const { stored, held } = pasted(text);
    expect(stored.map(([name]) => name)).toEqual(["TSH"]);
    expect(held).toEqual([["na czczo", "104", 'its name may begin on the line above it ("Glukoza")']]);
  });

  it("takes the user's name above a row for no part of its name", () => {
    const text = "Test Result Units Reference\nRaj Kumar\nGlucose 95 mg/dL 70-99";
    expect(pasted(text, { legalName: "Raj Kumar" }).stored).toEqual([["Glucose", "95", "mg/dL", "70-99", 70, 99, ""]]);
  });

  it("reads a line of words above the first row and its column titles for no part of its name unless the row's name cannot stand alone", () => {
    expect(pasted("Sarah Vincent\nGlucose 95 mg/dL 70-99").stored).toEqual([["Glucose", "95", "mg/dL", "70-99", 70, 99, ""]]);
    expect(pasted("Sarah Vincent\nGlucose 95 mg/dL 70-99\nAspartate\nAminotransferase (AST) 25 U/L 0-40").stored).toEqual([
      ["Aspartate Aminotransferase (AST)", "25", "U/L", "0-40", 0, 40, ""],
      ["Glucose", "95", "mg/dL", "70-99", 70, 99, ""],
    ]);
  });

  it.each([
    ["words", "Occult Blood Detected Not Detected\nNitrite Negative Negative"],
    ["cells kept by tabs", "Test\tResult\tReference\nOccult Blood\tDetected\tNot Detected\nNitrite\tNegative\tNegative"],
  ])("a row of result %s under a name that may go on is a row of its own", (_, text) => {
    expect(pasted(text).stored).toEqual([
      ["Occult Blood", "Detected", "", "Not Detected", null, null, "ABNORMAL"],
      ["Nitrite", "Negative", "", "Negative", null, null, ""],
    ]);
  });
});

describe("text around the rows that is neither a row nor a note", () => {
  it("reads an e-mail from a doctor's office: its rows, the values in its sentences held, and only what it says left as notes", () => {
    const text = [
      "From: Riverside Family Clinic <results@riversideclinic.example>",
      "Sent: Tuesday, June 24, 2025 9:14 AM",
      "To: Jane Doe",
      "Subject: Your recent lab results",
      "",
      "Hi Jane,",
      "",
      "Your results from 06/20/2025 are below. Your cholesterol came back at 245, which is a bit high. The A1c is 6.8 %, up from 6.1 %.",
      "",
      "Glucose 132 mg/dL 70-99 H",
      "TSH 2.1 mIU/L 0.4-4.0",
      "",
      "Please continue your metformin and we will recheck in 3 months.",
      "",
      "Best regards,",
      "Dr. Alan Smith",
      "Riverside Family Clinic",
      "(555) 123-4567",
    ].join("\n");
    expect(pasted(text)).toEqual({
      stored: [
        ["Glucose", "132", "mg/dL", "70-99", 70, 99, "H"],
        ["TSH", "2.1", "mIU/L", "0.4-4.0", 0.4, 4, ""],
      ],
      held: [
        ["A1c", "6.8", SENTENCE_REASON],
        ["Cholesterol", "245", SENTENCE_REASON],
      ],
      notes: ["Please continue your metformin and we will recheck in 3 months."],
    });
  });

  it.each([
    ["a sign-off in words", "Glucose 95 mg/dL 70-99\nSee you soon.\nKind regards\nDr. Alan Smith\nRiverside Family Clinic", ["See you soon."]],
    ["a word that may be a sign-off, without its comma", "Glucose 95 mg/dL 70-99\nBest\nAppendectomy 2015\nAsthma", ["Best", "Appendectomy 2015", "Asthma"]],
    ["the same word with its comma", "Glucose 95 mg/dL 70-99\nThanks,\nJane", []],
  ])("reads %s", (_, text, notes) => {
    expect(pasted(text).notes).toEqual(notes);
  });

  it("reads a reply's header and a greeting with a title as no notes, and a sentence after a greeting as one", () => {
    const text = "Dear Ms. Doe,\nHello, your results are normal.\nOn Tue, Jun 24, 2025 at 9:14 AM, Clinic <a@b.example> wrote:\n-----Original Message-----\nGlucose 95 mg/dL 70-99";
    expect(pasted(text).notes).toEqual(["Hello, your results are normal."]);
  });

  it.each([
    ["Your cholesterol came back at 245.", [["Cholesterol", "245", ""]]],
    ["Hi, the A1c is 6.8 %, up from 6.1 % last spring.", [["A1c", "6.8", "%"]]],
    ["Good news: your TSH was 2.1 mIU/L and your ferritin level is now 45 ng/mL.", [["Ferritin", "45", "ng/mL"], ["TSH", "2.1", "mIU/L"]]],
    ["Your potassium of 5.9 was a little high, so please repeat it.", [["Potassium", "5.9", ""]]],
    ["Your cholesterol was a bit high at 245 mg/dL.", [["Cholesterol", "245", "mg/dL"]]],
    ["Your LDL came back elevated at 162.", [["LDL", "162", ""]]],
    ["Your HbA1c has improved to 6.4%, from 7.1% in December.", [["HbA1c", "6.4", "%"]]],
    ["Your LDL cholesterol has come down to 98 mg/dL.", [["LDL cholesterol", "98", "mg/dL"]]],
    ["Your thyroid (TSH) was 6.2, which is a little high.", [["TSH", "6.2", ""]]],
    ["Potassium 5.4 - slightly high, we will recheck in 2 weeks.", [["Potassium", "5.4", ""]]],
    ["Your A1c went from 6.1 to 6.8 this year.", []],
    ["We will recheck your A1c in 3 months.", []],
    ["Your cholesterol medication dose is 20 mg.", []],
    ["Started metformin 500 mg twice daily", []],
    ["Your glucose was 3 times higher than last year", []],
    ["Your sodium was 140 last week and your iron is 60.", [["Iron", "60", ""], ["Sodium", "140", ""]]],
    ["Your Vitamin D, 25-Hydroxy came back at 52.9 ng/mL, within the normal range.", [["Vitamin D, 25-Hydroxy", "52.9", "ng/mL"]]],
    ["The Neutrophils (Absolute) was 5.2 x10E3/uL (reference 1.4-7.0).", [["Neutrophils (Absolute)", "5.2", "x10E3/uL"]]],
    ["The Doctor was 5 minutes late, and your Appointment is 3 days away.", []],
    ["A venous blood gas showed a lactate of 1.8 mmol/L.", [["Lactate", "1.8", "mmol/L"]]],
    ["If the potassium rises above 5.5 mmol/L, please stop the spironolactone.", []],
    ["Das Kreatinin stieg bis zum dritten Tag auf 2,4 mg/dl an, das HbA1c lag bei 7,9 %.", [["HbA1c", "7,9", "%"], ["Kreatinin", "2,4", "mg/dl"]]],
    ["Bitte halten Sie das LDL-Cholesterin unter 70 mg/dl.", []],
    ["La kaliémie était à 5,8 mmol/l, contrôlée à 4,9 mmol/l une semaine plus tard.", [["Kaliémie", "5,8", "mmol/l"]]],
    ["La hemoglobina al ingreso fue de 8,9 g/dL y la creatinina de 1,6 mg/dL.", [["Creatinina", "1,6", "mg/dL"], ["Hemoglobina", "8,9", "g/dL"]]],
    ["Se recomienda mantener la glucemia entre 80 y 130 mg/dL.", []],
    ["Das NT-proBNP fiel von 5400 auf 1900 pg/ml.", [["NT-proBNP", "1900", "pg/ml"]]],
    ["Her NT-proBNP fell from 6840 to 2150 pg/mL over the week.", [["NT-proBNP", "2150", "pg/mL"]]],
  ])("%s", (sentence, values) => {
    const results = parseLabText(sentence);
    expect(results.map((r) => [r.testName, r.valueText, r.unit])).toEqual(values);
    expect(results.every((r) => r.heldReason === SENTENCE_REASON)).toBe(true);
  });

  it("reads comments under results that repeat the test's name with a number of their own as no rows and no notes, nor the patient's name or the date titles", () => {
    const text = [
      "Patient: Jane Doe   DOB: 01/02/1980",
      "Jane Doe",
      "Test            12/01/25    Units   Range",
      "HCV Antibody    Non-Reactive    Non-Reactive",
      "HCV Antibody S/CO ratio 0.12",
      "HIV 1/2 Ag/Ab Screen Non-Reactive Non-Reactive",
      "HIV Ag/Ab signal to cutoff 0.21",
      "Hepatitis B Surface Ag Negative Negative",
      "Hepatitis B Surface Ag Index 0.3",
      "Free T4 1.2 ng/dL 0.8-1.8",
      "Free Thyroxine Index 2.1 1.2-4.9",
    ].join("\n");
    const { stored, held, notes } = pasted(text);
    expect(stored.map(([name, value]) => [name, value])).toEqual([
      ["Free T4", "1.2"],
      ["Free Thyroxine Index", "2.1"],
      ["HCV Antibody", "Non-Reactive"],
      ["Hepatitis B Surface Ag", "Negative"],
      ["HIV 1/2 Ag/Ab Screen", "Non-Reactive"],
    ]);
    expect({ held, notes }).toEqual({ held: [], notes: [] });
  });

  it.each([
    ["a copied table with blank lines between its rows", "Test Name\tResult\tUnit\tNormal Range\r\n\r\nIron\t115\tug/dL\t27 - 159\r\n\r\nIron repeated: 0.74 difference.\r\n\r\nMCH\t31.1\tpg\t26.6-33.0\r\n\r\nMCH measured on a 1:10 dilution.\r\n"],
    [
      "a portal page one field a line",
      "Component\nIron\nYour Value\n115 ug/dL\nNormal Range\n27 - 159\nPlease note new reference interval.\nComponent\nMCH\nYour Value\n31.1 pg\nNormal Range\n26.6-33.0\nMCH repeated: 0.82 difference.",
    ],
    [
      "a portal page one field a line under headings, a remark of two words",
      "Iron\nComponent\nIron\nYour Value\n115 ug/dL\nNormal Range\n27 - 159\nFasting sample.\nMCH\nComponent\nMCH\nYour Value\n31.1 pg\nNormal Range\n26.6-33.0",
    ],
  ])("reads the comments under results in %s as no rows and no notes", (_, text) => {
    expect(pasted(text)).toEqual({
      stored: [
        ["Iron", "115", "ug/dL", "27 - 159", 27, 159, ""],
        ["MCH", "31.1", "pg", "26.6-33.0", 26.6, 33, ""],
      ],
      held: [],
      notes: [],
    });
  });

  it("holds a row of result words whose tabs leave a dated column without its cell, never storing it under no draw", () => {
    const text = "Test\t2024-02-14\t2024-01-04\tReference Interval\tUnits\nSodium\t139\t141\t136-145\tmmol/L\nUrine Protein\tNegative\tPositive\tNegative";
    expect(pasted(text).stored.map(([name, value]) => [name, value])).toEqual([
      ["Sodium", "139"],
      ["Sodium", "141"],
    ]);
    expect(pasted(text).held).toEqual([["Urine Protein Negative Positive Negative", "", "its cells could not be read"]]);
  });

  it("holds a row whose name would swallow a value and its flag", () => {
    const text = "Test\t2024-02-14\t2024-01-04\tReference Interval\tUnits\nINR\t0.5 Low\t0.9\t0.8 - 1.2";
    expect(pasted(text).held).toEqual([["INR", "0.5", "its value column holds more than one value"]]);
    expect(pasted(text).stored).toEqual([]);
  });

  it.each(["Repeat draw 03/11/2025 14:32", "SECOND SAMPLE - 12/01/2025 10:45", "Repeat: 03/11/2025 at 14:32"])(
    "reads the heading %j of a second draw as no test and no note",
    (heading) => {
      const text = ["Potassium 5.9 H mmol/L 3.5-5.1", heading, "Potassium 4.6 mmol/L 3.5-5.1"].join("\n");
      const { stored, held, notes } = pasted(text);
      expect(stored.map(([name, value]) => [name, value])).toEqual([
        ["Potassium", "5.9"],
        ["Potassium", "4.6"],
      ]);
      expect({ held, notes }).toEqual({ held: [], notes: [] });
    },
  );
});

describe("pastes whose columns are kept by blanks or tabs", () => {
  it.each([
    [
      "a flag after the reference, beyond the last title",
      "Test            Result    Units     Reference Range\nGlucose         132       mg/dL     70 - 99          H\nPotassium       2.9       mmol/L    3.5 - 5.1   L\nSodium          140       mmol/L    135 - 145",
    ],
    [
      "a flag after the reference under titles with a flag column",
      "Test            Result    Flag   Units     Reference Range\nGlucose         132              mg/dL     70 - 99          H\nPotassium       2.9       L      mmol/L    3.5 - 5.1\nSodium          140              mmol/L    135 - 145",
    ],
    [
      "a range copied with no-break spaces around its dash",
      "Test            Result    Units     Reference Range\nGlucose         132       mg/dL     70\u00A0\u00A0-\u00A0\u00A099      H\nPotassium       2.9       mmol/L    3.5\u00A0-\u00A05.1   L\nSodium          140       mmol/L    135\u200B-\u200B145",
    ],
    ["the words and dashes of no flag in a flag column", "Test\tResult\tUnits\tReference Range\tFlag\nGlucose\t132\tmg/dL\t70-99\tHigh\nPotassium\t2.9\tmmol/L\t3.5-5.1\tL\nSodium\t140\tmmol/L\t135 - 145\tNormal"],
    ["a dash for no flag", "Test\tResult\tUnits\tReference Range\tFlag\nGlucose\t132\tmg/dL\t70-99\tH\nPotassium\t2.9\tmmol/L\t3.5-5.1\tLow\nSodium\t140\tmmol/L\t135 - 145\t—"],
    ["tabs, no-break and zero-width spaces", "Test\tResult\tUnits\tReference Range\tFlag\r\nGlucose\t132\tmg/dL\t70\u00A0-\u00A099\tH\r\n\r\nPotassium\t2.9\tmmol/L\t3.5\u200B-\u200B5.1\tL\r\nSodium\t140\tmmol/L\t135 - 145\t\r\n"],
  ])("%s", (_, text) => {
    expect(pasted(text).stored.map(([name, value, , , low, high, flag]) => [name, value, low, high, flag])).toEqual([
      ["Glucose", "132", 70, 99, "H"],
      ["Potassium", "2.9", 3.5, 5.1, "L"],
      ["Sodium", "140", 135, 145, ""],
    ]);
    expect(pasted(text).held).toEqual([]);
  });
});

describe("a spreadsheet export with a comment column", () => {
  it("stores each row under its test's name and its own date, the comment's words no part of it", async () => {
    const text = "Test,Result,Units,Reference Range,Comment,Collected\nLDL Cholesterol,148,mg/dL,<100,Fasting,2025-02-11\nGlucose,92,mg/dL,70-99,2 hr,2025-02-12";
    const reading = await readDocument(Buffer.from(text).toString("base64"), "text/csv", "export.csv", { mode: "lab", aiEnabled: false });
    expect(reading.labs.map((lab) => [lab.test_name, lab.value_text, lab.collection_date])).toEqual([
      ["LDL Cholesterol", "148", "2025-02-11"],
      ["Glucose", "92", "2025-02-12"],
    ]);
  });
});

describe("a spreadsheet export with the reference's limits in columns of their own", () => {
  it("reads a row of both limits, and holds one printing a single limit, never stored as a range it is not", async () => {
    const text = "Test,Result,Units,Low,High,Collected\nFerritin,410,ng/mL,,150,2025-03-04\nHDL,38,mg/dL,40,,2025-03-04\nSodium,140,mmol/L,136,145,2025-03-04";
    const reading = await readDocument(Buffer.from(text).toString("base64"), "text/csv", "export.csv", { mode: "lab", aiEnabled: false });
    expect(reading.labs.map((lab) => [lab.test_name, lab.reference_low, lab.reference_high])).toEqual([["Sodium", 136, 145]]);
    expect(reading.held.map(({ lab }) => [lab.test_name, lab.reference_text])).toEqual([
      ["Ferritin", "- 150"],
      ["HDL", "40 -"],
    ]);
  });
});

describe("a further draw printed under its own heading", () => {
  // The rows under a repeat draw's heading were taken on its date, not the report's.
  it.each([
    "Repeat draw 03/11/2025 14:32",
    "REPEAT DRAW: 03/11/2025 14:32",
    "Second sample 03/11/2025",
    "Redrawn: 03/11/2025 at 14:32",
    "Repeat 03/11/2025 14:32",
    "Follow-up collection: 03/11/2025",
  ])("%s", async (heading) => {
    const text = ["Collected: 03/10/2025 08:00", "Test Result Units Reference", "Potassium 6.1 H mmol/L 3.5-5.1", "Sodium 139 mmol/L 136-145", heading, "Potassium 4.2 mmol/L 3.5-5.1", ""].join("\n");
    const reading = await readDocument(Buffer.from(text).toString("base64"), "text/plain", "labs.txt", { mode: "lab", aiEnabled: false });
    expect(reading.held.map(({ lab, reason }) => [lab.test_name, reason])).toEqual([]);
    const stored = reading.labs.map((lab) => [lab.test_name, lab.value_text, lab.collection_date].join(" "));
    expect(stored.sort()).toEqual(["Potassium 4.2 2025-03-11", "Potassium 6.1 2025-03-10", "Sodium 139 2025-03-10"]);
  });

  it("a sentence that asks for a draw later names no draw taken", async () => {
    const text = ["Collected: 03/10/2025 08:00", "Test Result Units Reference", "Potassium 6.1 H mmol/L 3.5-5.1", "Repeat labs on 06/15/2025", "Sodium 139 mmol/L 136-145", ""].join("\n");
    const reading = await readDocument(Buffer.from(text).toString("base64"), "text/plain", "labs.txt", { mode: "lab", aiEnabled: false });
    expect(reading.labs.map((lab) => lab.collection_date)).toEqual(["2025-03-10", "2025-03-10"]);
  });
});

describe("limits side by side that name no group", () => {
  it("hold their row: a count's log10 beside its reference is no second reference", () => {
    const { stored, held } = pasted("Test Result Log10 Units Reference\nHBV DNA, Quantitative <20 <1.30 IU/mL <20\nCD4 Absolute 312 cells/uL 490-1740");
    expect(stored.map(([name]) => name)).toEqual(["CD4 Absolute"]);
    expect(held).toEqual([["HBV DNA, Quantitative", "<20", 'it prints "<1.30" and "<20" where one reference stands, naming no group for either']]);
  });
});

describe("a table of flag and trend columns pasted with single blanks", () => {
  it("holds a row whose only flag is an arrow, which may be its trend, and reads a flag beside an arrow", () => {
    const text = "Collected: 10/02/2025\nTest Result Units Reference Flag Trend\nSodium 140 mmol/L 136-145 ↑\nGlucose 112 mg/dL 70-99 H ↑";
    const { stored, held } = pasted(text);
    expect(stored).toEqual([["Glucose", "112", "mg/dL", "70-99", 70, 99, "H"]]);
    expect(held).toEqual([["Sodium", "140", 'its arrow "↑" may be its flag or its trend since the last draw']]);
  });
});

describe("a spreadsheet's rows pasted as text", () => {
  it.each([
    ["comma-separated", "Test,Result,Units,Reference Range,Collected\nGlucose,105,mg/dL,70-99,2025-03-04\nWBC,\"7,800\",/uL,\"4,500-11,000\",2025-06-10"],
    ["copied from the spreadsheet, kept by tabs", "Test\tResult\tUnits\tReference Range\tCollected\nGlucose\t105\tmg/dL\t70-99\t2025-03-04\nWBC\t7,800\t/uL\t4,500-11,000\t2025-06-10"],
    ["dated with the times of their draws", 'Test,Result,Units,Reference Range,Collected\nGlucose,105,mg/dL,70-99,03/04/25 07:42 AM\nWBC,"7,800",/uL,"4,500-11,000",06/10/2025 08:05:00'],
  ])("are read %s, each row under its own date and a grouped number whole", async (_, text) => {
    const { reading } = await readPastedLabs(text);
    expect(reading.labs.map((lab) => [lab.test_name, lab.value, lab.collection_date])).toEqual([
      ["Glucose", 105, "2025-03-04"],
      ["WBC", 7800, "2025-06-10"],
    ]);
    expect(reading.dateProblem).toBeUndefined();
  });
});
