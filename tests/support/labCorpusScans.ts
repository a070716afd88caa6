// Lab reports as people scan them, and a hospital's long letter: each scan
// a page picture under an OCR's invisible words (producers/ocr, with the
// misreadings its scans.mjs lists), and a discharge letter of nine pages
// printed by a browser and a typesetter (producers/kinds). A misreading a
// careful reader can notice holds its row with the reason; the letter's
// results, quoted from two draws it dates only in its prose and captions,
// are held, and its doses are never results.
import { heldRow, row, type LabFixture } from "./labTruth";
import { on, printedText } from "./labCorpusProbed";

// A result read whole, held for the date of its draw.

const scan = (name: string, collected: string, truth: LabFixture["rows"]): LabFixture => ({
  name: `a scan with its OCR text layer: ${name}`,
  produced: `ocr/${name}.ocr.pdf`,
  collected,
  rows: truth,
});

export const SCANNED_LAYOUTS: LabFixture[] = [
  scan("ashford-liver", "2025-09-12", [
      row("Alkaline Phosphatase", "88", "U/L", "44-147", 44, 147),
      row("Bilirubin, Total", "0.8", "mg/dL", "0.1-1.2", 0.1, 1.2),
      heldRow("its name prints \"A5T\", as an OCR misreads \"AST\"", "A5T", "28", "U/L", "10-40"),
      heldRow("its name prints \"AL T\", as an OCR cuts \"ALT\"", "AL T", "| 32", "U/L", "_ 7-56"),
      heldRow("its value \"43\" stands far above its range 3.5-5.0, as a number that lost its decimal point does", "Albumin", "43", "_ g/dL", "_ 3.5-5.0"),
      heldRow("nothing stands in its value column", "GGT", "2S", "U/L", "9-48"),
  ]),
  scan("brookfield-vitamins", "2025-12-01", [
      row("Zinc", "78", "µg/dL", "60-120", 60, 120),
      heldRow("its reference column holds more than a range", "Vitamin D, 25-OH", "24", "ng/mL", "3O-100", "L"),
      heldRow("its unit \"µg/dl_\" is not one the reader knows", "Copper", "95", "µg/dl_", "70-140"),
      heldRow("its name prints \"Magnesiurn\", as an OCR misreads \"Magnesium\"", "Magnesiurn", "2.0", "mg/dL", "1.7-2.2"),
      heldRow("its name prints \"86\", as an OCR misreads \"B6\"", "Vitamin 86", "9.2", "ug/L", "5.0-50.0"),
  ]),
  scan("coastline-coagulation", "2025-07-16", [
      row("D-Dimer", "0,32", "mg/L FEU", "<0.50", null, 0.5),
      row("Fibrinogen", "315", "mg/dL", "200-400", 200, 400),
      heldRow("nothing stands in its value column", "aPTT", "3l", "| sec", "25-35"),
      heldRow("its value column holds more than one value", "INR INR", "1.1 1.1", "", "| 0.8-1.2 0.8-1.2"),
      heldRow("its name prints \"Tirne\", as an OCR misreads \"Time\"", "Prothrombin Tirne", "12.8", "sec", "11.0-13.5"),
  ]),
  scan("eastfield-urine", "2025-01-09", [
      row("Creatinine, Urine", "112", "mg/dL", "20-320", 20, 320),
      row("pH", "6.0", "", "5.0-8.0", 5, 8),
      row("Specific Gravity", "1.020", "", "1.005-1.030", 1.005, 1.03),
      heldRow("nothing stands in its value column", "Protein", "1S", "mg/dL", "| <10", "H"),
      heldRow("its unit \"rng/g\" is not one the reader knows", "Albumin/Creatinine", "21", "rng/g", "<30"),
  ]),
  scan("harborview-renal", "2025-11-21", [
      row("Creatinine", "1.45", "mg/dL", "0.70-1.30", 0.7, 1.3, "H"),
      row("eGFR", "52", "mL/min/1.73m2", ">59", 59, null, "L"),
      heldRow("nothing stands in its value column", "Bicarbonate", "_ 2l", "mmol/L", "22-29", "L"),
      heldRow("its value \"53\" stands far above its range 3.5-5.1, as a number that lost its decimal point does", "Potassium", "53", "mmol/L", "3.5-5.1", "H"),
      heldRow("nothing stands in its value column", "Urea Nitrogen24", "", "mg/dL", "7-20", "H"),
      heldRow("its reference range reads high to low (4.5-2.5)", "Phosphorus", "4.1", "mg/dL", "_ 4.5-2.5"),
  ]),
  scan("hillcrest-lipids", "2025-06-19", [
      row("Cholesterol, Total", "212", "mg/dL", "<200", null, 200, "H"),
      row("Non-HDL Cholesterol", "164", "mg/dL", "<130", null, 130, "H"),
      row("HDL Cholesterol", "48", "mg/dL", ">40", 40, null),
      heldRow("its value column holds more than one value", "LDL Cholesterol", "| 138 138", "| mg/dL mg/dL", "| _ <100 <100", "H"),
      heldRow("nothing stands in its value column", "Triglycerides", "l58", "| mg/dL", "<150", "H"),
  ]),
  scan("lakeview-thyroid", "2025-02-27", [
      row("TSH", "2.35", "uIU/mL", "0.45-4.50", 0.45, 4.5),
      heldRow("its unit \"pg/rnL\" is not one the reader knows", "Free T3", "3.1", "pg/rnL", "2.0-4.4"),
      heldRow("its unit \"ng/dk\" is not one the reader knows", "Free T4", "1.21", "ng/dk", "0.82-1.77"),
      heldRow("its reference range reads high to low (0.9-0.0)", "Thyroglobulin Ab", "1.0", "IU/mL", "0.9-0.0"),
  ]),
  scan("meadowbrook-iron", "2025-08-04", [
      row("TIBC", "356", "ug/dL", "250-450", 250, 450),
      row("Transferrin", "310", "mg/dL", "200-360", 200, 360),
      heldRow("nothing stands in its value column", "Ferritin", "1B", "ng/mL", "15-150"),
      heldRow("its reference column holds more than one reference", "Folate", "9.8", "ng/mL", "3.0-1 7.0"),
      heldRow("its unit \"pg/dL\" is not one the reader knows", "Iron", "62", "pg/dL", "50-170"),
      heldRow("its name prints \"812\", as an OCR misreads \"B12\"", "Vitamin 812", "385", "pg/mL", "200-900"),
  ]),
  scan("northgate-cbc", "2025-03-14", [
      row("Hematocrit", "40,1", "%", "36.0-46.0", 36, 46),
      row("MCV", "88", "fL", "80-100", 80, 100),
      heldRow("its name prints \"Hemo globin\", as an OCR cuts \"Hemoglobin\"", "Hemo globin", "13.5", "g/dL", "12.0-15.5"),
      heldRow("nothing stands in its value column", "Platelets", "2A5", "10^3/uL", "_ 150-400"),
      heldRow("nothing stands in its value column", "RDW", "_ l3.1", "_ %", "11.5-14.5"),
      heldRow("nothing stands in its value column", "WBC7.2", "", "10^3/uL", "| 4.0-11.0"),
  ]),
  scan("pinecrest-diabetes", "2025-10-03", [
      row("Hemoglobin A1c", "6.1", "%", "4.0-5.6", 4, 5.6, "H"),
      row("C-Peptide", "2.4", "ng/mL", "1.1-4.4", 1.1, 4.4),
      heldRow("nothing stands in its value column", "Glucose, Fasting", "1l2", "mg/dL", "70-99", "H"),
      heldRow("its unit \"pIU/mL\" is not one the reader knows", "Insulin", "14.2", "pIU/mL", "2.6-24.9"),
      heldRow("its name prints \"Microalburnin\", as an OCR misreads \"Microalbumin\"", "Microalburnin", "18", "mg/L", "0-30"),
  ]),
  scan("riverside-metabolic", "2025-05-02", [
      row("Chloride", "103", "mmol/L", "98-107", 98, 107),
      row("Glucose", "98", "mg/dL", "70-99", 70, 99),
      heldRow("its reference column holds more than a range", "BUN", "15", "mg/dL", "7-2O"),
      heldRow("its unit \"rng/dL\" is not one the reader knows", "Calcium", "9.4", "rng/dL", "8.5-10.5"),
      heldRow("nothing stands in its value column", "Creatinine", "O.91", "mg/dL", "0.60-1.20"),
      heldRow("nothing stands in its value column", "Potassium", "4.l", "mmol/L", "3.5-5.1"),
      heldRow("nothing stands in its value column", "Sodium", "I39", "mmol/L", "136-145"),
  ]),
  scan("summit-inflammation", "2025-04-08", [
      row("C-Reactive Protein", "12.4", "mg/L", "0.0-5.0", 0, 5, "H"),
      row("Rheumatoid Factor", "9", "IU/mL", "<14", null, 14),
      heldRow("its name prints \"E5R\", as an OCR misreads \"ESR\"", "E5R", "28", "mm/hr", "0-20", "H"),
      heldRow("nothing stands in its value column", "Procalcitonin", "0.O8", "ng/mL", "<0.10"),
      heldRow("nothing stands in its value column", "Uric Acid6.2", "", "mg/dL", "3.5-7.2"),
  ]),
];

// The values the letter gives in its sentences, beside its tables of results.
const LETTER_SENTENCES = [
  heldRow("it is written in a sentence, not printed as a result", "Lactate", "1.8", "mmol/L", ""),
  heldRow("it is written in a sentence, not printed as a result", "HbA1c", "7.4", "%", ""),
  heldRow("it is written in a sentence, not printed as a result", "Creatinine", "1.3", "mg/dL", ""),
  heldRow("it is written in a sentence, not printed as a result", "Creatinine", "2.4", "mg/dL", ""),
  heldRow("it is written in a sentence, not printed as a result", "HbA1c", "7.6", "%", ""),
  // "His Hb on admission was 8.9, after transfusion 9.6 and on discharge 10.4 g/dL": each value of the list.
  heldRow("it is written in a sentence, not printed as a result", "Hb", "8.9", "g/dL", ""),
  heldRow("it is written in a sentence, not printed as a result", "Hb", "9.6", "g/dL", ""),
  heldRow("it is written in a sentence, not printed as a result", "Hb", "10.4", "g/dL", ""),
];

// The rows of the letter's tables, each table dated by its caption ("Blood tests on admission, 03/03/2025 10:20").
const LETTER_TABLES = [
  on("2025-03-03", row("Creatinine", "2.1", "mg/dL", "0.7-1.3", 0.7, 1.3, "H")),
  on("2025-03-13", row("Creatinine", "1.4", "mg/dL", "0.7-1.3", 0.7, 1.3, "H")),
  on("2025-03-03", row("Ferritin", "9", "ng/mL", "30-400", 30, 400, "L")),
  on("2025-03-03", row("Glucose", "164", "mg/dL", "70-140", 70, 140, "H")),
  on("2025-03-03", row("Hemoglobin", "8.9", "g/dL", "13.0-17.0", 13, 17, "L")),
  on("2025-03-13", row("Hemoglobin", "10.4", "g/dL", "13.0-17.0", 13, 17, "L")),
  on("2025-03-13", row("Hemoglobin A1c", "7.6", "%", "4.0-5.6", 4, 5.6, "H")),
  on("2025-03-03", row("MCV", "71", "fL", "80-100", 80, 100, "L")),
  on("2025-03-03", row("NT-proBNP", "6840", "pg/mL", "<450", null, 450, "H")),
  on("2025-03-13", row("NT-proBNP", "2150", "pg/mL", "<450", null, 450, "H")),
  on("2025-03-03", row("Platelets", "412", "10^3/uL", "150-400", 150, 400, "H")),
  on("2025-03-03", row("Potassium", "5.4", "mmol/L", "3.5-5.1", 3.5, 5.1, "H")),
  on("2025-03-03", row("Sodium", "133", "mmol/L", "136-145", 136, 145, "L")),
  on("2025-03-03", row("Troponin T", "0.021", "ng/mL", "<0.014", null, 0.014, "H")),
  on("2025-03-03", row("Urea Nitrogen", "48", "mg/dL", "7-20", 7, 20, "H")),
  on("2025-03-13", row("Urea Nitrogen", "24", "mg/dL", "7-20", 7, 20, "H")),
  on("2025-03-13", row("Platelets", "298", "10^3/uL", "150-400", 150, 400)),
  on("2025-03-13", row("Potassium", "4.6", "mmol/L", "3.5-5.1", 3.5, 5.1)),
  on("2025-03-13", row("Sodium", "138", "mmol/L", "136-145", 136, 145)),
  on("2025-03-03", row("WBC", "9.8", "10^3/uL", "4.0-11.0", 4, 11)),
];

export const LONG_LETTERS: LabFixture[] = [
  {
    name: "a nine-page discharge letter printed by chromium",
    produced: "kinds/discharge-letter.chromium.pdf",
    rows: [
        heldRow("it prints \"g\" where no value, unit, flag or reference stands", "Amoxicillin", "1 g", "twice daily", "until 22/03/2025"),
        heldRow("it prints \"mg\" where no value, unit, flag or reference stands", "Atorvastatin", "40 mg", "at night", "unchanged"),
        heldRow("it prints \"mg\" where no value, unit, flag or reference stands", "Bisoprolol", "5 mg", "once daily", "increased from 2.5 mg"),
        heldRow("it is printed as one text across its columns", "cardiologists advise clopidogrel", "75", "mg", ""),
        heldRow("it prints \"mg\" where no value, unit, flag or reference stands", "Clarithromycin", "500 mg", "twice daily", "until 22/03/2025"),
        heldRow("it prints \"mg\" where no value, unit, flag or reference stands", "Furosemide", "40 mg", "once daily", "in the morning"),
        heldRow("it is printed as one text across its columns", "His heart failure was treated with intravenous furosemide", "80", "mg", ""),
        heldRow("nothing stands in its value column", "Medicine", "Dose", "How often", "Note"),
        heldRow("it prints \"mg\" where no value, unit, flag or reference stands", "Metformin", "500 mg", "twice daily", "reduced from 1000 mg"),
        heldRow("it is printed as one text across its columns", "On", "08", "March", ""),
        heldRow("it is printed as one text across its columns", "pantoprazole", "40", "mg", ""),
        heldRow("it is printed as one text across its columns", "pantoprazole", "40", "mg,", ""),
        heldRow("it prints \"mg\" where no value, unit, flag or reference stands", "Pantoprazole", "40 mg", "twice daily", "for 8 weeks, then once daily"),
        heldRow("it prints \"mg\" where no value, unit, flag or reference stands", "Ramipril", "2.5 mg", "once daily", "restarted at a lower dose"),
        heldRow("it prints \"mg\" where no value, unit, flag or reference stands", "Spironolactone", "25 mg", "once daily", "new"),
        ...LETTER_SENTENCES,
        ...LETTER_TABLES,
    ],
  },
  {
    name: "a nine-page discharge letter printed by weasyprint",
    produced: "kinds/discharge-letter.weasyprint.pdf",
    rows: [
        heldRow("it prints \"g\" where no value, unit, flag or reference stands", "Amoxicillin", "1 g", "twice daily", "until 22/03/2025"),
        heldRow("it prints \"mg\" where no value, unit, flag or reference stands", "Atorvastatin", "40 mg", "at night", "unchanged"),
        heldRow("it prints \"mg\" where no value, unit, flag or reference stands", "Bisoprolol", "5 mg", "once daily", "increased from 2.5 mg"),
        heldRow("it is printed as one text across its columns", "clarithromycin", "500", "mg", ""),
        heldRow("it prints \"mg\" where no value, unit, flag or reference stands", "Clarithromycin", "500 mg", "twice daily", "until 22/03/2025"),
        heldRow("it prints \"mg\" where no value, unit, flag or reference stands", "Furosemide", "40 mg", "once daily", "in the morning"),
        heldRow("it is printed as one text across its columns", "His heart failure was treated with intravenous furosemide", "80", "mg", ""),
        heldRow("nothing stands in its value column", "Medicine", "Dose", "How often", "Note"),
        heldRow("it prints \"mg\" where no value, unit, flag or reference stands", "Metformin", "500 mg", "twice daily", "reduced from 1000 mg"),
        heldRow("it is printed as one text across its columns", "On", "08", "March", ""),
        heldRow("it prints \"mg\" where no value, unit, flag or reference stands", "Pantoprazole", "40 mg", "twice daily", "for 8 weeks, then once daily"),
        heldRow("it prints \"mg\" where no value, unit, flag or reference stands", "Ramipril", "2.5 mg", "once daily", "restarted at a lower dose"),
        heldRow("it prints \"mg\" where no value, unit, flag or reference stands", "Spironolactone", "25 mg", "once daily", "new"),
        ...LETTER_SENTENCES,
        ...LETTER_TABLES,
    ],
  },
  {
    name: "a nine-page discharge letter as a PDF viewer copies its text",
    text: printedText("kinds/discharge-letter.txt"),
    rows: [
        heldRow("nothing stands in its value column", "Amoxicillin", "1g", "twice daily", "until 22/03/2025"),
        heldRow("it prints \"mg\" where no value, unit, flag or reference stands", "Atorvastatin", "40 mg", "at night", "unchanged"),
        heldRow("it prints \"mg\" where no value, unit, flag or reference stands", "Bisoprolol", "5 mg", "once daily", "increased from 2.5 mg"),
        heldRow("its cells could not be read", "Blood tests before discharge,", "", "", ""),
        heldRow("its cells could not be read", "cardiologists advise clopidogrel", "75", "mg", ""),
        heldRow("it prints \"mg\" where no value, unit, flag or reference stands", "Clarithromycin", "500 mg", "twice daily", "until 22/03/2025"),
        heldRow("it prints \"mg\" where no value, unit, flag or reference stands", "Furosemide", "40 mg", "once daily", "in the morning"),
        heldRow("its cells could not be read", "His heart failure was treated with intravenous furosemide", "80", "mg", ""),
        heldRow("nothing stands in its value column", "Medicine", "Dose", "How often", "Note"),
        heldRow("it prints \"mg\" where no value, unit, flag or reference stands", "Metformin", "500 mg", "twice daily", "reduced from 1000 mg"),
        heldRow("it prints \"mg\" where no value, unit, flag or reference stands", "Pantoprazole", "40 mg", "twice daily", "for 8 weeks, then once daily"),
        heldRow("its cells could not be read", "pantoprazole", "40", "mg", ""),
        heldRow("its cells could not be read", "pantoprazole", "40", "mg,", ""),
        heldRow("its cells could not be read", "Potassium chloride", "—", "", "not to be taken"),
        heldRow("it prints \"mg\" where no value, unit, flag or reference stands", "Ramipril", "2.5 mg", "once daily", "restarted at a lower dose"),
        heldRow("it prints \"mg\" where no value, unit, flag or reference stands", "Spironolactone", "25 mg", "once daily", "new"),
        ...LETTER_SENTENCES,
        ...LETTER_TABLES,
    ],
  },
];
