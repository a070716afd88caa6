// Letters that give results in their sentences, in a table, or in both: a
// clinic letter, an e-mail forwarded and printed, hospital letters in
// German, French and Spanish, and letters listing a test's course under one
// unit ("Kalium 5,9 - 5,1 - 4,4 mmol/l"), each in the forms of producers/kinds. Their
// tables are read, dated by a caption where one dates them; what their
// sentences give is held for the review, never stored, and never lost without
// a word; a limit or a goal they name is no value.
import type { TruthRow } from "./labTruth";
import { heldRow, row } from "./labTruth";
import { kind, on } from "./labCorpusProbed";

const sentence = (name: string, value: string, unit: string): TruthRow => heldRow("it is written in a sentence, not printed as a result", name, value, unit, "");

// A sentence lined up with the columns of the table over it, as the typesetter prints it: a row of that table.
const ACROSS_COLUMNS = "it is printed as one text across its columns";

export const LETTER_LAYOUTS = [
  ...kind("a clinic letter giving earlier results in sentences above a table of today's", "letter-renal-clinic", undefined, [
    row("Sodium", "139", "mmol/L", "136-145", 136, 145),
    row("Potassium", "5.2", "mmol/L", "3.5-5.1", 3.5, 5.1, "H"),
    row("Bicarbonate", "21", "mmol/L", "22-29", 22, 29, "L"),
    row("Creatinine", "1.7", "mg/dL", "0.6-1.1", 0.6, 1.1, "H"),
    row("Hemoglobin", "11.4", "g/dL", "12.0-15.5", 12, 15.5, "L"),
    sentence("Potassium", "5.8", "mmol/L"),
    sentence("HbA1c", "7.9", "%"),
    sentence("Creatinine", "1.6", "mg/dL"),
  ]),
  ...kind("an e-mail from a practice forwarded and printed, its results in sentences only", "letter-forwarded-email", undefined, [
    sentence("Ferritin", "11", "ng/mL"),
    sentence("Vitamin B12", "180", "pg/mL"),
    sentence("TSH", "2.3", "mIU/L"),
    sentence("Hemoglobin", "12.1", "g/dL"),
  ], {
    chromium: { unread: [1], held: [sentence("B12", "180", "pg/mL")] },
    text: { unread: [1], held: [sentence("B12", "180", "pg/mL")] },
  }),
  // Its table is dated by its caption ("Laborwerte vom 12.03.2025, 07:30"), its sentences by none.
  ...kind("a German discharge letter whose course gives values in sentences, a table of the values at discharge under a dated caption", "de-arztbrief", undefined, [
    on("2025-03-12", row("Natrium", "137", "mmol/l", "135–145", 135, 145)),
    on("2025-03-12", row("Kalium", "4,6", "mmol/l", "3,5–5,1", 3.5, 5.1)),
    on("2025-03-12", row("Kreatinin", "1,5", "mg/dl", "0,7–1,2", 0.7, 1.2, "H")),
    on("2025-03-12", row("Hämoglobin", "12,8", "g/dl", "13,5–17,5", 13.5, 17.5, "L")),
    on("2025-03-12", row("CRP", "4,1", "mg/l", "< 5,0", null, 5)),
    sentence("Kreatinin", "2,4", "mg/dl"),
    sentence("HbA1c", "7,9", "%"),
    sentence("Kalium", "5,8", "mmol/l"),
    // "fiel von 5400 auf 1900 pg/ml": the later value.
    sentence("NT-proBNP", "1900", "pg/ml"),
  ], {
    weasyprint: { unread: [], held: [on("2025-03-12", heldRow(ACROSS_COLUMNS, "sollte unter", "70", "mg/dl", ""))] },
  }),
  ...kind("a French consultation letter giving earlier values in sentences beside a table", "fr-courrier-consultation", undefined, [
    row("Sodium", "140", "mmol/l", "136 - 145", 136, 145),
    row("Potassium", "4,7", "mmol/l", "3,5 - 5,1", 3.5, 5.1),
    row("Glycémie à jeun", "1,42", "g/l", "0,70 - 1,10", 0.7, 1.1, "H"),
    row("Hémoglobine", "12,9", "g/dl", "12,0 - 16,0", 12, 16),
    sentence("Kaliémie", "5,8", "mmol/l"),
    sentence("HbA1c", "7,9", "%"),
    sentence("Créatinine", "1,3", "mg/dl"),
  ]),
  ...kind("a Spanish discharge report giving admission values in sentences and a table at discharge", "es-informe-alta", undefined, [
    row("Hemoglobina", "11,8", "g/dL", "13,0 - 17,0", 13, 17, "L"),
    row("Leucocitos", "7,9", "10^3/µL", "4,0 - 11,0", 4, 11),
    row("Creatinina", "1,1", "mg/dL", "0,7 - 1,3", 0.7, 1.3),
    row("Sodio", "138", "mmol/L", "135 - 145", 135, 145),
    sentence("Hemoglobina", "10,2", "g/dL"),
    sentence("Creatinina", "1,6", "mg/dL"),
    sentence("Potasio", "4,1", "mmol/L"),
  ]),
  // Each value a sentence lists under one unit is held; the reference, goal and range its last paragraph names are none.
  ...kind("a discharge summary listing each test's course in its sentences above a table at discharge", "letter-ward-course", undefined, [
    row("Sodium", "138", "mmol/L", "136-145", 136, 145),
    row("Urea", "6.2", "mmol/L", "2.5-7.8", 2.5, 7.8),
    row("Platelets", "356", "10^9/L", "150-400", 150, 400),
    row("Ferritin", "14", "ng/mL", "30-400", 30, 400, "L"),
    ...[["Hb", "7.8", "g/dL"], ["Hb", "9.1", "g/dL"], ["Hb", "9.9", "g/dL"], ["Creatinine", "2.2", "mg/dL"], ["Creatinine", "1.6", "mg/dL"], ["Creatinine", "1.2", "mg/dL"], ["Potassium", "5.6", "mmol/L"], ["Potassium", "4.9", "mmol/L"], ["Potassium", "4.3", "mmol/L"]].map(([name, value, unit]) => sentence(name, value, unit)),
  ]),
  ...kind("a German transfer letter listing the course of each test on a line of its own or in a sentence", "de-verlaufsbrief", undefined, [
    row("Natrium", "139", "mmol/l", "135–145", 135, 145),
    row("CRP", "12,4", "mg/l", "< 5,0", null, 5, "H"),
    row("Leukozyten", "8,1", "/nl", "3,9–10,2", 3.9, 10.2),
    ...[["Kalium", "5,9", "mmol/l"], ["Kalium", "5,1", "mmol/l"], ["Kalium", "4,4", "mmol/l"], ["Kreatinin", "2,1", "mg/dl"], ["Kreatinin", "1,7", "mg/dl"], ["Kreatinin", "1,3", "mg/dl"], ["Hämoglobin", "10,2", "g/dl"], ["Hämoglobin", "11,0", "g/dl"], ["Hämoglobin", "11,4", "g/dl"]].map(([name, value, unit]) => sentence(name, value, unit)),
  ]),
];
