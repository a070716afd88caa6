// Reports in languages and layouts the reader had not met when they were
// written here, as labs print them (producers/kinds), each in the forms of
// the corpus of reports never shown, with the rows a careful reader takes.
import type { TruthRow } from "./labTruth";
import { heldRow, row } from "./labTruth";
import { kind, on } from "./labCorpusProbed";

// Rows held in place of those a form of a report cannot read for sure.
const VI_KETQUA: TruthRow[] = [
  heldRow("nothing stands in its value column", "H: Cao hơn bình thường", "L: Thấp hơn bình thường", "", "", "L"),
];
const AR_FLAGS: TruthRow[] = [
  heldRow("its reference column holds more than a range", "الجلوكوز الصائم", "131", "mg/dL 70-100", "مرتفع"),
  heldRow("a cell stands between two columns", "الصفائح الدموية", "455", "150-450", "مرتفع"),
  heldRow("its reference column holds more than a range", "الهيموغلوبين", "10.9", "g/dL 12.0-15.5", "منخفض"),
  heldRow("its reference column holds more than a range", "فيتامين د", "14", "ng/mL 30-100", "منخفض"),
  heldRow("a cell stands between two columns", "كريات الدم البيضاء", "7.4", "4.0-11.0", ""),
];
const HE_ENGLISH_NAMES: TruthRow[] = [
  heldRow("it prints \"200>\" where no value, unit, flag or reference stands", "Cholesterol", "231", "mg/dL 200>", "", "H"),
  heldRow("it prints \"130>\" where no value, unit, flag or reference stands", "LDL Cholesterol", "142", "mg/dL 130>", "", "H"),
];
const HORMONE_CYCLE_CHROMIUM: TruthRow[] = [
  heldRow("its reference runs over lines above and below it, which cannot be told apart from the next row's", "Estradiol", "212", "pg/mL", "Luteal: 43.8-211 Postmenopausal: <54.7 Follicular: 0.2-1.5"),
  heldRow("its reference runs over lines above and below it, which cannot be told apart from the next row's", "Follicular: 3.5-12.5 Ovulation: 4.7-21.5", "", "", "Follicular: 3.5-12.5 Ovulation: 4.7-21.5"),
  heldRow("its reference runs over lines above and below it, which cannot be told apart from the next row's", "FSH", "6.2", "mIU/mL", "Luteal: 1.7-7.7 Postmenopausal: 25.8-134.8 Follicular: 2.4-12.6 Ovulation: 14.0-95.6"),
  heldRow("its reference runs over lines above and below it, which cannot be told apart from the next row's", "LH", "38.4", "mIU/mL", "Luteal: 1.0-11.4 Postmenopausal: 7.7-58.5 Follicular: 12.5-166 Ovulation: 85.8-498"),
  heldRow("its reference runs over lines above and below it, which cannot be told apart from the next row's", "Progesterone", "0.4", "ng/mL", "Luteal: 1.7-27.0 Postmenopausal: 0.1-0.8"),
];
const HORMONE_CYCLE_TEXT: TruthRow[] = [
  heldRow("its reference runs over lines above and below it, which cannot be told apart from the next row's", "Estradiol", "212", "pg/mL", "Luteal: 43.8-211 Postmenopausal: <54.7 Follicular: 0.2-1.5"),
  heldRow("its cells could not be read", "Follicular", "", "", "3.5-12.5"),
  heldRow("its reference runs over lines above and below it, which cannot be told apart from the next row's", "FSH", "6.2", "mIU/mL", "Luteal: 1.7-7.7 Postmenopausal: 25.8-134.8 Follicular: 2.4-12.6 Ovulation: 14.0-95.6"),
  heldRow("its reference runs over lines above and below it, which cannot be told apart from the next row's", "LH", "38.4", "mIU/mL", "Luteal: 1.0-11.4 Postmenopausal: 7.7-58.5 Follicular: 12.5-166 Ovulation: 85.8-498"),
  heldRow("its cells could not be read", "Ovulation", "", "", "4.7-21.5"),
  heldRow("its reference runs over lines above and below it, which cannot be told apart from the next row's", "Progesterone", "0.4", "ng/mL", "Luteal: 1.7-27.0 Postmenopausal: 0.1-0.8"),
];
const EMAIL_OFFICE: TruthRow[] = [
  heldRow("it is written in a sentence, not printed as a result", "Hemoglobin A1c", "7.2", "%", ""),
  heldRow("it is written in a sentence, not printed as a result", "LDL cholesterol", "96", "mg/dL", ""),
  heldRow("it is written in a sentence, not printed as a result", "Potassium", "5.3", "mmol/L", ""),
];
const ES_POINT_COUNTS: TruthRow[] = [
  heldRow("its number \"7.800\" may group thousands with points or mark decimals", "Leucocitos", "7.800", "/mm3", "4.500 - 11.000"),
  heldRow("its number \"310.000\" may group thousands with points or mark decimals", "Plaquetas", "310.000", "/mm3", "150.000 - 450.000"),
];
const US_HOSPITAL_PRINT_CHROMIUM: TruthRow[] = [
  heldRow("it is printed as one text across its columns", "TNP =", "test not performed", "", "QNS"),
];
const US_HOSPITAL_PRINT_TEXT: TruthRow[] = [
  heldRow("it prints \"HΔ\" where no value, unit, flag or reference stands", "Creatinine", "2.8", "mg/dL", "0.6-1.2"),
];
const OGTT_PAGE_BREAK_CHROMIUM: TruthRow[] = [
  heldRow("its name is only a time point, under no test named above it", "1 Hour", "88.6", "uIU/mL", ""),
  heldRow("its name is only a time point, under no test named above it", "2 Hour", "102.4", "uIU/mL", ""),
  heldRow("its name is only a time point, under no test named above it", "3 Hour", "41.0", "uIU/mL", ""),
];
const OGTT_PAGE_BREAK_TEXT: TruthRow[] = [
  heldRow("its name is only a time point, under no test named above it", "1 Hour", "192", "mg/dL", "<180", "H"),
  heldRow("its name is only a time point, under no test named above it", "Fasting", "97", "mg/dL", "<95", "H"),
  heldRow("its name is only a time point, under no test named above it", "1 Hour", "88.6", "uIU/mL", ""),
  heldRow("its name is only a time point, under no test named above it", "2 Hour", "148", "mg/dL", "<155"),
  heldRow("its name is only a time point, under no test named above it", "2 Hour", "102.4", "uIU/mL", ""),
  heldRow("its name is only a time point, under no test named above it", "3 Hour", "121", "mg/dL", "<140"),
  heldRow("its name is only a time point, under no test named above it", "3 Hour", "41.0", "uIU/mL", ""),
  heldRow("its cells could not be read", "Glucose, Gestational", "3", "hr", ""),
];

export const PROBED_LANGUAGES = [
  ...kind("Russian report with a Комментарий column of понижен and повышен under section titles", "ru-analiz", "2025-03-17", [
    row("Гемоглобин", "118", "г/л", "120 - 140", 120, 140, "L"),
    row("Лейкоциты", "6,4", "10^9/л", "4,0 - 9,0", 4, 9),
    row("Тромбоциты", "412", "10^9/л", "180 - 320", 180, 320, "H"),
    row("СОЭ", "24", "мм/ч", "2 - 15", 2, 15, "H"),
    row("Глюкоза", "5,2", "ммоль/л", "4,1 - 5,9", 4.1, 5.9),
    row("Ферритин", "9,8", "нг/мл", "10 - 120", 10, 120, "L"),
  ]),
  ...kind("Greek report flagging with arrows beside the value and a previous result column", "el-exetaseis", "2025-05-21", [
    row("Σάκχαρο", "118", "mg/dl", "70 - 110", 70, 110, "H"),
    row("Ουρία", "34", "mg/dl", "15 - 45", 15, 45),
    row("Κρεατινίνη", "1,21", "mg/dl", "0,50 - 1,10", 0.5, 1.1, "H"),
    row("Ουρικό οξύ", "5,1", "mg/dl", "2,4 - 6,0", 2.4, 6),
    row("SGPT", "41", "U/L", "5 - 40", 5, 40, "H"),
    row("Σίδηρος", "48", "μg/dl", "60 - 170", 60, 170, "L"),
  ]),
  ...kind("Danish report of NPU-style names, a Markering column and the previous answer", "da-svar", "2025-04-08", [
    row("B-Hæmoglobin", "7,1", "mmol/L", "7,3 - 9,5", 7.3, 9.5, "L"),
    row("B-Leukocytter", "11,2", "×10⁹/L", "3,5 - 8,8", 3.5, 8.8, "H"),
    row("P-Kalium", "3,3", "mmol/L", "3,5 - 4,6", 3.5, 4.6, "L"),
    row("P-Natrium", "139", "mmol/L", "137 - 144", 137, 144),
    row("P-Kreatinin", "92", "µmol/L", "45 - 90", 45, 90, "H"),
    row("P-C-reaktivt protein", "34", "mg/L", "< 10", null, 10, "H"),
  ]),
  ...kind("Norwegian cumulative print, newest first, two-digit years and flags inside the dated cells", "no-prover", undefined, [
    on("2025-06-12", row("Hemoglobin", "12,1", "g/dL", "13,4 - 17,0", 13.4, 17, "L")),
    on("2025-05-02", row("Hemoglobin", "12,8", "g/dL", "13,4 - 17,0", 13.4, 17, "L")),
    on("2025-01-14", row("Hemoglobin", "14,2", "g/dL", "13,4 - 17,0", 13.4, 17)),
    on("2025-06-12", row("Leukocytter", "7,2", "10^9/L", "3,5 - 10,0", 3.5, 10)),
    on("2025-01-14", row("Leukocytter", "6,1", "10^9/L", "3,5 - 10,0", 3.5, 10)),
    on("2025-06-12", row("CRP", "38", "mg/L", "<5", null, 5, "H")),
    on("2025-05-02", row("CRP", "4", "mg/L", "<5", null, 5)),
    on("2025-06-12", row("Kreatinin", "118", "µmol/L", "60 - 105", 60, 105, "H")),
    on("2025-05-02", row("Kreatinin", "109", "µmol/L", "60 - 105", 60, 105, "H")),
    on("2025-01-14", row("Kreatinin", "97", "µmol/L", "60 - 105", 60, 105)),
    on("2025-05-02", row("HbA1c", "51", "mmol/mol", "20 - 42", 20, 42, "H")),
    on("2025-01-14", row("HbA1c", "55", "mmol/mol", "20 - 42", 20, 42, "H")),
  ]),
  ...kind("Turkish report with a Durum column of Yüksek, Düşük and Normal", "tr-sonuc", "2025-08-19", [
    row("Glukoz (açlık)", "126", "mg/dL", "74 - 106", 74, 106, "H"),
    row("Üre", "28", "mg/dL", "17 - 43", 17, 43),
    row("Kreatinin", "0.78", "mg/dL", "0.51 - 0.95", 0.51, 0.95),
    row("ALT", "48", "U/L", "0 - 35", 0, 35, "H"),
    row("TSH", "0.21", "µIU/mL", "0.27 - 4.2", 0.27, 4.2, "L"),
    row("Vitamin B12", "168", "pg/mL", "197 - 771", 197, 771, "L"),
  ]),
  ...kind("Polish report with arrows in an untitled column, tys/µl counts and section titles", "pl-wyniki", "2025-04-17", [
    row("WBC (leukocyty)", "11,32", "tys/µl", "4,00 - 10,00", 4, 10, "H"),
    row("RBC (erytrocyty)", "4,51", "mln/µl", "3,80 - 5,20", 3.8, 5.2),
    row("HGB (hemoglobina)", "13,1", "g/dl", "12,0 - 16,0", 12, 16),
    row("PLT (płytki krwi)", "389", "tys/µl", "130 - 400", 130, 400),
    row("Cholesterol całkowity", "232", "mg/dl", "< 190", null, 190, "H"),
    row("Cholesterol HDL", "41", "mg/dl", "> 45", 45, null, "L"),
    row("Cholesterol LDL", "158", "mg/dl", "< 115", null, 115, "H"),
    row("Triglicerydy", "164", "mg/dl", "< 150", null, 150, "H"),
  ]),
  ...kind("Czech report with a Hodnocení column of zvýšená and snížená", "cs-vysledky", "2025-05-22", [
    row("S-Natrium", "141", "mmol/l", "136 - 146", 136, 146),
    row("S-Kalium", "5,6", "mmol/l", "3,8 - 5,0", 3.8, 5, "H"),
    row("S-Kreatinin", "112", "µmol/l", "44 - 104", 44, 104, "H"),
    row("S-Glukóza", "4,8", "mmol/l", "3,9 - 5,6", 3.9, 5.6),
    row("S-Cholesterol", "6,1", "mmol/l", "2,9 - 5,0", 2.9, 5, "H"),
    row("S-Ferritin", "8", "µg/l", "13 - 150", 13, 150, "L"),
  ]),
  ...kind("Hungarian report with an Eltérés column and dates written year first with points", "hu-lelet", "2025-03-11", [
    row("Vércukor", "6,8", "mmol/l", "3,9 - 6,1", 3.9, 6.1, "H"),
    row("Karbamid", "5,2", "mmol/l", "2,8 - 7,2", 2.8, 7.2),
    row("Kreatinin", "68", "µmol/l", "45 - 84", 45, 84),
    row("GOT (ASAT)", "18", "U/l", "< 31", null, 31),
    row("GPT (ALAT)", "35", "U/l", "< 34", null, 34, "H"),
    row("Koleszterin", "5,9", "mmol/l", "< 5,2", null, 5.2, "H"),
    row("Hemoglobin", "118", "g/l", "120 - 160", 120, 160, "L"),
  ]),
  ...kind("Romanian bulletin starring results out of range, ranges in square brackets, a count unit with a star", "ro-buletin", "2025-05-14", [
    row("Hemoglobină", "11.6", "g/dL", "12.0 - 15.5", 12, 15.5, "ABNORMAL"),
    row("Leucocite", "7.21", "*10^3/µL", "4.00 - 10.00", 4, 10),
    row("Glicemie", "102", "mg/dL", "70 - 99", 70, 99, "ABNORMAL"),
    row("Colesterol total", "214", "mg/dL", "< 200", null, 200, "ABNORMAL"),
    row("TGP (ALT)", "19", "U/L", "< 33", null, 33),
    row("Feritină", "22", "ng/mL", "13 - 150", 13, 150),
  ]),
  ...kind("Finnish report of abbreviated names (\"B -Hb\", \"fP -Gluk\") with korkea and matala", "fi-tulokset", "2025-10-09", [
    row("B -Hb", "128", "g/l", "134 - 167", 134, 167, "L"),
    row("B -Leuk", "5,9", "E9/l", "3,4 - 8,2", 3.4, 8.2),
    row("P -Krea", "101", "µmol/l", "60 - 100", 60, 100, "H"),
    row("fP -Gluk", "6,4", "mmol/l", "4,0 - 6,0", 4, 6, "H"),
    row("P -TSH", "2,1", "mU/l", "0,5 - 3,6", 0.5, 3.6),
    row("P -CRP", "<3", "mg/l", "<3", null, 3),
  ]),
  ...kind("Ukrainian report with a Примітка column of знижено and підвищено", "uk-analiz", "2025-02-03", [
    row("Гемоглобін", "109", "г/л", "120 - 150", 120, 150, "L"),
    row("Еритроцити", "3,9", "10^12/л", "3,8 - 5,1", 3.8, 5.1),
    row("Лейкоцити", "10,8", "10^9/л", "4,0 - 9,0", 4, 9, "H"),
    row("Глюкоза", "5,4", "ммоль/л", "3,9 - 6,1", 3.9, 6.1),
    row("ТТГ", "2,48", "мкМО/мл", "0,4 - 4,0", 0.4, 4),
    row("Креатинін", "104", "мкмоль/л", "53 - 97", 53, 97, "H"),
  ]),
  ...kind("Vietnamese report with the flag letter in the result cell and the range before the unit", "vi-ketqua", "2025-07-15", [
    row("Glucose", "7.8", "mmol/L", "3.9 - 6.4", 3.9, 6.4, "H"),
    row("Urê", "5.1", "mmol/L", "2.5 - 7.5", 2.5, 7.5),
    row("Creatinin", "98", "µmol/L", "44 - 80", 44, 80, "H"),
    row("AST (GOT)", "31", "U/L", "< 37", null, 37),
    row("ALT (GPT)", "62", "U/L", "< 40", null, 40, "H"),
    row("Cholesterol", "6.2", "mmol/L", "3.9 - 5.2", 3.9, 5.2, "H"),
    row("HbA1c", "7.1", "%", "4.0 - 6.0", 4, 6, "H"),
  ], {
    chromium: { unread: [], held: VI_KETQUA },
    weasyprint: { unread: [], held: VI_KETQUA },
  }),
  ...kind("Indonesian report of decimal commas and counts grouped by points, Tinggi and Rendah", "id-hasil", "2025-09-22", [
    row("Hemoglobin", "11,4", "g/dL", "12,0 - 16,0", 12, 16, "L"),
    { ...row("Leukosit", "11.200", "/µL", "5.000 - 10.000", 5000, 10000, "H"), number: 11200 },
    { ...row("Trombosit", "245.000", "/µL", "150.000 - 400.000", 150000, 400000), number: 245000 },
    row("Hematokrit", "35", "%", "37 - 47", 37, 47, "L"),
    row("Glukosa Puasa", "98", "mg/dL", "70 - 100", 70, 100),
    row("SGPT", "24", "U/L", "< 31", null, 31),
    row("Kreatinin", "0,8", "mg/dL", "0,5 - 1,1", 0.5, 1.1),
  ]),
  ...kind("Arabic report laid out right to left with a column of مرتفع and منخفض", "ar-flags", "2025-10-14", [
    row("الهيموغلوبين", "10.9", "g/dL", "12.0-15.5", 12, 15.5, "L"),
    row("كريات الدم البيضاء", "7.4", "10^3/µL", "4.0-11.0", 4, 11),
    row("الصفائح الدموية", "455", "10^3/µL", "150-450", 150, 450, "H"),
    row("الجلوكوز الصائم", "131", "mg/dL", "70-100", 70, 100, "H"),
    row("الكرياتينين", "0.9", "mg/dL", "0.6-1.1", 0.6, 1.1),
    row("فيتامين د", "14", "ng/mL", "30-100", 30, 100, "L"),
  ], {
    chromium: { unread: [0, 1, 2, 3, 5], held: AR_FLAGS },
    weasyprint: null,
    text: null,
  }),
  ...kind("Hebrew report laid out right to left whose names are English, flags גבוה and נמוך", "he-english-names", "2025-11-14", [
    row("Hemoglobin (HGB)", "12.1", "g/dL", "12.0-16.0", 12, 16),
    row("WBC", "3.2", "K/µL", "4.5-11.0", 4.5, 11, "L"),
    row("Glucose", "112", "mg/dL", "70-100", 70, 100, "H"),
    row("Cholesterol", "231", "mg/dL", "<200", null, 200, "H"),
    row("LDL Cholesterol", "142", "mg/dL", "<130", null, 130, "H"),
    row("TSH", "1.9", "mIU/L", "0.35-4.94", 0.35, 4.94),
  ], {
    chromium: { unread: [3, 4], held: HE_ENGLISH_NAMES },
    weasyprint: null,
    text: null,
  }),
];

export const PROBED_FORMS = [
  ...kind("two cumulative tables on one page, each with its own dates, cells empty and flags beside values", "two-cumulative-tables", undefined, [
    on("2025-03-03", row("Sodium", "138", "mmol/L", "135-145", 135, 145)),
    on("2025-07-30", row("Sodium", "133", "mmol/L", "135-145", 135, 145, "L")),
    on("2025-03-03", row("Potassium", "5.4", "mmol/L", "3.5-5.2", 3.5, 5.2, "H")),
    on("2025-05-19", row("Potassium", "5.0", "mmol/L", "3.5-5.2", 3.5, 5.2)),
    on("2025-07-30", row("Potassium", "5.7", "mmol/L", "3.5-5.2", 3.5, 5.2, "H")),
    on("2025-03-03", row("Creatinine", "142", "umol/L", "60-110", 60, 110, "H")),
    on("2025-05-19", row("Creatinine", "151", "umol/L", "60-110", 60, 110, "H")),
    on("2025-07-30", row("Creatinine", "163", "umol/L", "60-110", 60, 110, "H")),
    on("2025-03-03", row("eGFR", "41", "mL/min/1.73m2", ">60", 60, null, "L")),
    on("2025-05-19", row("eGFR", "38", "mL/min/1.73m2", ">60", 60, null, "L")),
    on("2025-07-30", row("eGFR", "35", "mL/min/1.73m2", ">60", 60, null, "L")),
    on("2025-01-11", row("Cholesterol", "6.1", "mmol/L", "<5.0", null, 5, "H")),
    on("2025-07-30", row("Cholesterol", "4.6", "mmol/L", "<5.0", null, 5)),
    on("2025-07-30", row("LDL Cholesterol", "2.4", "mmol/L", "<3.0", null, 3)),
    on("2025-01-11", row("Triglycerides", "2.3", "mmol/L", "<1.7", null, 1.7, "H")),
    on("2025-07-30", row("Triglycerides", "1.5", "mmol/L", "<1.7", null, 1.7)),
  ]),
  ...kind("two panels side by side, each range in brackets right before the other panel's names", "two-panels-brackets", "2025-06-26", [
    row("Haemoglobin", "118", "g/L", "130-170", 130, 170, "L"),
    row("White cell count", "11.6", "10*9/L", "4.0-11.0", 4, 11, "H"),
    row("Platelets", "402", "10*9/L", "150-400", 150, 400, "H"),
    row("Neutrophils", "8.9", "10*9/L", "2.0-7.5", 2, 7.5, "H"),
    row("MCV", "79", "fL", "80-100", 80, 100, "L"),
    row("Sodium", "136", "mmol/L", "133-146", 133, 146),
    row("Potassium", "3.4", "mmol/L", "3.5-5.3", 3.5, 5.3, "L"),
    row("Urea", "8.9", "mmol/L", "2.5-7.8", 2.5, 7.8, "H"),
    row("Creatinine", "97", "umol/L", "59-104", 59, 104),
    row("Bilirubin", "23", "umol/L", "0-21", 0, 21, "H"),
  ]),
  ...kind("hormone panel whose references are cycle phases on lines of one cell", "hormone-cycle", "2025-11-21", [
    row("FSH", "6.2", "mIU/mL", "Follicular: 3.5-12.5 Ovulation: 4.7-21.5 Luteal: 1.7-7.7 Postmenopausal: 25.8-134.8", null, null),
    row("LH", "38.4", "mIU/mL", "Follicular: 2.4-12.6 Ovulation: 14.0-95.6 Luteal: 1.0-11.4 Postmenopausal: 7.7-58.5", null, null),
    row("Estradiol", "212", "pg/mL", "Follicular: 12.5-166 Ovulation: 85.8-498 Luteal: 43.8-211 Postmenopausal: <54.7", null, null),
    row("Progesterone", "0.4", "ng/mL", "Follicular: 0.2-1.5 Luteal: 1.7-27.0 Postmenopausal: 0.1-0.8", null, null),
    row("Prolactin", "18.1", "ng/mL", "4.8-23.3", 4.8, 23.3),
    row("TSH", "1.72", "uIU/mL", "0.27-4.20", 0.27, 4.2),
  ], {
    chromium: { unread: [0, 1, 2, 3], held: HORMONE_CYCLE_CHROMIUM },
    weasyprint: { unread: [0, 1, 2, 3], held: HORMONE_CYCLE_CHROMIUM },
    text: { unread: [0, 1, 2, 3], held: HORMONE_CYCLE_TEXT },
  }),
  ...kind("results whose comments wrap over lines between rows and print numbers and units of their own", "wrapped-comments", "2025-09-17", [
    row("Hemoglobin A1c", "6.3", "%", "4.0-5.6", 4, 5.6, "H"),
    row("Glucose, Fasting", "104", "mg/dL", "65-99", 65, 99, "H"),
    row("LDL Cholesterol", "162", "mg/dL", "<100", null, 100, "H"),
    row("Triglycerides", "188", "mg/dL", "<150", null, 150, "H"),
    row("Vitamin D, 25-OH", "21", "ng/mL", "30-100", 30, 100, "L"),
    row("TSH", "2.04", "uIU/mL", "0.45-4.50", 0.45, 4.5),
  ]),
  ...kind("a doctor's office e-mail printed from a browser, results in sentences with an earlier value", "email-office", undefined, [
    row("Hemoglobin A1c", "7.2", "%", "", null, null),
    row("LDL cholesterol", "96", "mg/dL", "", null, null),
    row("Potassium", "5.3", "mmol/L", "", null, null, "H"),
  ], {
    chromium: { held: EMAIL_OFFICE },
    weasyprint: { held: EMAIL_OFFICE },
    page: { held: EMAIL_OFFICE },
    text: { held: EMAIL_OFFICE },
  }),
  ...kind("a Status column of Low, High, Critical High and Normal, and units printed with their flag", "status-words", "2025-06-03", [
    row("Sodium", "128", "mmol/L", "135 - 145", 135, 145, "L"),
    row("Potassium", "6.4", "mmol/L", "3.5 - 5.0", 3.5, 5, "HH"),
    row("Glucose Random", "9.1", "mmol/L", "3.3 - 11.0", 3.3, 11, "H"),
    row("Creatinine", "131", "umol/L", "50 - 120", 50, 120, "H"),
    row("ALT", "22", "U/L", "< 50", null, 50),
    row("Hemoglobin", "131", "g/L", "115 - 155", 115, 155),
  ]),
  ...kind("Brazilian blood count of decimal commas and counts per mm³ grouped by points", "br-hemograma", "2025-04-16", [
    row("Hemácias", "4,21", "milhões/mm³", "3,90 a 5,03", 3.9, 5.03),
    row("Hemoglobina", "12,4", "g/dL", "12,0 a 15,5", 12, 15.5),
    row("Hematócrito", "37,1", "%", "34,9 a 44,5", 34.9, 44.5),
    { ...row("Leucócitos", "7.800", "/mm³", "3.500 a 10.500", 3500, 10500), number: 7800 },
    { ...row("Neutrófilos", "4.836", "/mm³", "1.700 a 7.000", 1700, 7000), number: 4836 },
    { ...row("Linfócitos", "2.184", "/mm³", "900 a 2.900", 900, 2900), number: 2184 },
    { ...row("Plaquetas", "248.000", "/mm³", "150.000 a 450.000", 150000, 450000), number: 248000 },
  ]),
  ...kind("Spanish report of decimal points whose counts per mm3 are grouped by points", "es-point-counts", "2025-06-24", [
    row("Hemoglobina", "13.8", "g/dL", "12.0 - 16.0", 12, 16),
    row("Hematocrito", "41.2", "%", "36.0 - 47.0", 36, 47),
    { ...row("Leucocitos", "7.800", "/mm3", "4.500 - 11.000", 4500, 11000), number: 7800 },
    { ...row("Plaquetas", "310.000", "/mm3", "150.000 - 450.000", 150000, 450000), number: 310000 },
    row("Glucosa", "96", "mg/dL", "70 - 110", 70, 110),
    row("Creatinina", "0.82", "mg/dL", "0.50 - 1.10", 0.5, 1.1),
  ], {
    chromium: { unread: [2, 3], held: ES_POINT_COUNTS },
    weasyprint: { unread: [2, 3], held: ES_POINT_COUNTS },
    page: { unread: [2, 3], held: ES_POINT_COUNTS },
    text: { unread: [2, 3], held: ES_POINT_COUNTS },
  }),
  ...kind("a US hospital print: references by sex, LL, HH, CRIT, a delta mark, superscript footnotes, TNP, QNS and Cancelled", "us-hospital-print", "2025-12-08", [
    row("Hemoglobin", "6.9", "g/dL", "M: 13.5-17.5 F: 12.0-15.5", null, null, "LL"),
    row("Hematocrit", "21.4", "%", "M: 41-53 F: 36-46", null, null, "L"),
    row("Potassium", "6.6", "mmol/L", "3.5-5.1", 3.5, 5.1, "HH"),
    row("Creatinine", "2.8", "mg/dL", "0.6-1.2", 0.6, 1.2, "H"),
    row("Troponin I, hs", "412", "ng/L", "<15", null, 15, "CRITICAL"),
    row("Glucose", "188", "mg/dL", "70-99", 70, 99, "H"),
  ], {
    chromium: { unread: [], held: US_HOSPITAL_PRINT_CHROMIUM },
    weasyprint: { unread: [], held: US_HOSPITAL_PRINT_CHROMIUM },
    page: { unread: [], held: US_HOSPITAL_PRINT_CHROMIUM },
    text: { unread: [3], held: US_HOSPITAL_PRINT_TEXT },
  }, [["Lactic Acid", "QNS"],["Magnesium", "TNP"],["Phosphorus", "Cancelled"]]),
  ...kind("virology and serology: a viral load in scientific notation, its log10, a result in words beside a number, titers", "virology-serology", "2025-08-26", [
    { ...row("HIV-1 RNA, Quantitative", "1.2E+05", "copies/mL", "Not detected", null, null), number: 120000 },
    row("HIV-1 RNA, log10", "5.08", "log copies/mL", "Not detected", null, null),
    row("HBV DNA, Quantitative", "<10", "IU/mL", "Not detected", null, null),
    row("Hepatitis B Surface Antibody", "8.2", "mIU/mL", ">=10 (immune)", 10, null, "L"),
    row("Measles IgG Titer", "1:160", "", ">=1:8", null, null),
    row("ANA Titer", "<1:40", "", "<1:40", null, null),
    row("Hepatitis C Antibody", "Non-reactive", "", "Non-reactive", null, null),
  ]),
  ...kind("a glucose tolerance test of glucose and insulin whose insulin series goes on over a page break", "ogtt-page-break", "2025-10-14", [
    row("Glucose, Gestational 3 hr, Fasting", "97", "mg/dL", "<95", null, 95, "H"),
    row("Glucose, Gestational 3 hr, 1 Hour", "192", "mg/dL", "<180", null, 180, "H"),
    row("Glucose, Gestational 3 hr, 2 Hour", "148", "mg/dL", "<155", null, 155),
    row("Glucose, Gestational 3 hr, 3 Hour", "121", "mg/dL", "<140", null, 140),
    row("Insulin, Fasting", "14.2", "uIU/mL", "2.6-24.9", 2.6, 24.9),
    row("Insulin, 1 Hour", "88.6", "uIU/mL", "", null, null),
    row("Insulin, 2 Hour", "102.4", "uIU/mL", "", null, null),
    row("Insulin, 3 Hour", "41.0", "uIU/mL", "", null, null),
  ], {
    chromium: { unread: [5, 6, 7], held: OGTT_PAGE_BREAK_CHROMIUM },
    weasyprint: { unread: [5, 6, 7], held: OGTT_PAGE_BREAK_CHROMIUM },
    page: { unread: [5, 6, 7], held: OGTT_PAGE_BREAK_CHROMIUM },
    text: { unread: [0, 1, 2, 3, 5, 6, 7], held: OGTT_PAGE_BREAK_TEXT },
  }),
];
