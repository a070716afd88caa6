// Reports in languages the corpus held little of, as labs there print them
// (producers/kinds): Korean, Chinese with a column of row numbers and one of
// abbreviations, Japanese, Thai, Persian laid out right to left, Serbian in
// Latin and Cyrillic letters, Mexican Spanish, Italian starring results out
// of range, Dutch, Czech, Hungarian, Norwegian, an Indian print whose column
// titles are in Hindi and English, and more layouts of Swedish, Turkish,
// Polish, Danish, Greek, Hebrew, Brazilian, Russian, Taiwanese and Japanese
// reports. This machine has no font for Thai
// or Devanagari letters and draws Hangul with a fallback font: the PDFs of
// those draw boxes, which the reader holds for the page (or, for Thai, whose
// box glyphs a PDF viewer copies as other letters, the forms are not kept).
import type { TruthRow } from "./labTruth";
import { heldRow, row } from "./labTruth";
import { kind, on } from "./labCorpusProbed";

const UNMAPPED = "on page 1, its text does not say which letters its glyphs draw, so its rows cannot be read with confidence";
const unmapped = (truth: TruthRow, shown: Partial<TruthRow> = {}): TruthRow => ({ ...truth, ...shown, held: UNMAPPED });
// Its collection label is printed in letters the page's glyphs do not give.
const undated = { collected: undefined };

const KOREAN: TruthRow[] = [
  row("Glucose (공복)", "131", "mg/dL", "70-110", 70, 110, "H"),
  row("총단백", "6.1", "g/dL", "6.6-8.3", 6.6, 8.3, "L"),
  row("알부민", "4.0", "g/dL", "3.5-5.2", 3.5, 5.2),
  row("AST", "28", "U/L", "0-40", 0, 40),
  row("γ-GT", "88", "U/L", "11-63", 11, 63, "H"),
  row("CRP", "1.24", "mg/dL", "0.5 이하", null, 0.5, "H"),
].map((truth) => on("2025-09-02", truth));
const PERSIAN: TruthRow[] = [
  row("قند خون ناشتا", "112", "mg/dL", "70-100", 70, 100, "H"),
  row("کلسترول تام", "176", "mg/dL", "<200", null, 200),
  row("هموگلوبین", "11.6", "g/dL", "12-16", 12, 16, "L"),
  row("کراتینین", "0.9", "mg/dL", "0.6-1.1", 0.6, 1.1),
];
const INDIAN: TruthRow[] = [
  row("Haemoglobin", "9.8", "g/dL", "12.0 - 15.0", 12, 15, "L"),
  row("Total Leucocyte Count", "11,200", "/cumm", "4,000 - 11,000", 4000, 11000, "H"),
  row("Platelet Count", "1.45", "lakhs/cumm", "1.50 - 4.50", 1.5, 4.5, "L"),
  row("Blood Sugar (Fasting)", "142", "mg/dL", "70 - 110", 70, 110, "H"),
  row("Serum Creatinine", "0.9", "mg/dL", "0.6 - 1.2", 0.6, 1.2),
];

export const LANGUAGE_PRINTS = [
  ...kind("Korean hospital print with a 판정 column and a limit written 이하", "ko-geomsa", undefined, KOREAN, {
    // Chromium draws Hangul from a fallback font whose glyphs map to no letters: the rows named in Hangul alone are not read, the rest held.
    chromium: {
      held: [
        unmapped(KOREAN[0], { ...undated, name: "Glucose (\u0000\u0000)" }),
        unmapped(KOREAN[3], undated),
        unmapped(KOREAN[4], undated),
        unmapped(KOREAN[5], { ...undated, unit: "\u0000\u0000 mg/dL", reference: "", high: null }),
      ],
    },
    // WeasyPrint draws boxes it maps to the first Korean text of the page.
    weasyprint: {
      held: [
        unmapped(KOREAN[0], { ...undated, name: "Glucose한빛대학교병원 ( 공복)" }),
        unmapped(KOREAN[3], undated),
        unmapped(KOREAN[4], undated),
        unmapped(KOREAN[5], { ...undated, unit: "0.5한빛대학교병원 mg/dL", reference: "", high: null }),
      ],
    },
  }),
  ...kind("Chinese report with columns of row numbers and abbreviations, arrows for flags", "zh-jianyan", "2025-08-19", [
    row("谷丙转氨酶", "68", "U/L", "7-40", 7, 40, "H"),
    row("谷草转氨酶", "35", "U/L", "13-35", 13, 35),
    row("总胆红素", "25.3", "μmol/L", "0-21", 0, 21, "H"),
    row("白蛋白", "36.2", "g/L", "40-55", 40, 55, "L"),
    row("葡萄糖", "5.4", "mmol/L", "3.9-6.1", 3.9, 6.1),
    row("钠", "141", "mmol/L", "137-147", 137, 147),
  ]),
  ...kind("Japanese clinic report with a 判定 column, dates in 年月日", "ja-kensa", "2025-07-22", [
    row("AST(GOT)", "45", "U/L", "13-30", 13, 30, "H"),
    row("ALT(GPT)", "61", "U/L", "10-42", 10, 42, "H"),
    row("γ-GTP", "120", "U/L", "13-64", 13, 64, "H"),
    row("総コレステロール", "198", "mg/dL", "142-248", 142, 248),
    row("HDLコレステロール", "38", "mg/dL", "40-90", 40, 90, "L"),
    row("尿酸", "6.2", "mg/dL", "3.7-7.8", 3.7, 7.8),
  ]),
  ...kind(
    "Thai clinic report with an การแปลผล column of สูง and ต่ำ",
    "th-lab",
    "2025-06-18",
    [
      row("น้ำตาลในเลือด (FBS)", "118", "mg/dL", "70-100", 70, 100, "H"),
      row("ไตรกลีเซอไรด์", "162", "mg/dL", "<150", null, 150, "H"),
      row("ครีเอตินิน", "0.68", "mg/dL", "0.51-0.95", 0.51, 0.95),
      row("ฮีโมโกลบิน", "11.2", "g/dL", "12.0-15.5", 12, 15.5, "L"),
    ],
    { chromium: null, weasyprint: null, text: null },
  ),
  ...kind("Persian report laid out right to left, flags بالا and پایین", "fa-azmayesh", "2025-10-05", PERSIAN, {
    // The print turns "<200" about as its glyphs stand.
    chromium: {
      unread: [1],
      held: [heldRow(`it prints "200>" where no value, unit, flag or reference stands`, PERSIAN[1].name, "176 mg/dL", "200>", "")],
    },
    weasyprint: null,
    text: null,
  }),
  ...kind("Serbian report in Latin letters with a Napomena column of povišen and snižen", "sr-latinica", "2025-10-09", [
    row("Glukoza", "6,4", "mmol/L", "3,9 - 6,1", 3.9, 6.1, "H"),
    row("Urea", "4,8", "mmol/L", "2,5 - 7,5", 2.5, 7.5),
    row("Kreatinin", "102", "µmol/L", "49 - 90", 49, 90, "H"),
    row("Gvožđe", "8,2", "µmol/L", "10,7 - 28,6", 10.7, 28.6, "L"),
  ]),
  ...kind("Serbian report in Cyrillic with a Напомена column of повишен and снижен", "sr-cirilica", "2025-11-14", [
    row("Еритроцити", "4,1", "10^12/L", "4,5 - 5,9", 4.5, 5.9, "L"),
    row("Леукоцити", "7,3", "10^9/L", "4,0 - 10,0", 4, 10),
    row("Тромбоцити", "468", "10^9/L", "150 - 400", 150, 400, "H"),
    row("Хемоглобин", "128", "g/L", "138 - 175", 138, 175, "L"),
  ]),
  ...kind("Mexican report of decimal points, a thousands comma and an untitled column of Alto and Bajo", "es-mx-quimica", "2025-07-14", [
    row("Glucosa", "126", "mg/dL", "70 - 100", 70, 100, "H"),
    row("Urea", "28.5", "mg/dL", "15 - 45", 15, 45),
    row("Creatinina", "0.62", "mg/dL", "0.6 - 1.1", 0.6, 1.1),
    row("Colesterol total", "241", "mg/dL", "< 200", null, 200, "H"),
    row("Colesterol HDL", "36", "mg/dL", "> 40", 40, null, "L"),
    row("Triglicéridos", "1,250", "mg/dL", "< 150", null, 150, "H"),
  ]),
  ...kind("Italian report starring the results out of range", "it-esami", "2025-06-03", [
    row("Globuli bianchi", "11,40", "10^3/µL", "4,00 - 10,00", 4, 10, "ABNORMAL"),
    row("Emoglobina", "12,1", "g/dL", "12,0 - 16,0", 12, 16),
    row("Piastrine", "145", "10^3/µL", "150 - 400", 150, 400, "ABNORMAL"),
    row("Colesterolo totale", "232", "mg/dL", "< 200", null, 200, "ABNORMAL"),
    row("Ferritina", "9", "ng/mL", "15 - 150", 15, 150, "ABNORMAL"),
  ]),
  ...kind("Dutch report with an untitled column of H and L", "nl-lab", "2025-09-17", [
    row("Hemoglobine", "7,9", "mmol/L", "8,5 - 11,0", 8.5, 11, "L"),
    row("Leukocyten", "12,3", "10^9/L", "4,0 - 10,0", 4, 10, "H"),
    row("Natrium", "139", "mmol/L", "135 - 145", 135, 145),
    row("Kalium", "5,4", "mmol/L", "3,5 - 5,0", 3.5, 5, "H"),
    row("eGFR (CKD-EPI)", "52", "mL/min/1.73m2", "> 60", 60, null, "L"),
  ]),
  ...kind("Czech report of S- names with arrows in an untitled column", "cs-biochemie", "2025-04-22", [
    row("S-Na", "137", "mmol/l", "136 - 145", 136, 145),
    row("S-K", "5,6", "mmol/l", "3,5 - 5,1", 3.5, 5.1, "H"),
    row("S-Kreatinin", "118", "µmol/l", "44 - 104", 44, 104, "H"),
    row("S-Albumin", "31,2", "g/l", "35,0 - 52,0", 35, 52, "L"),
    row("S-CRP", "<5", "mg/l", "0 - 5", 0, 5),
  ], {
    // A PDF viewer copies the range's blanks away.
    text: { unread: [4], held: [row("S-CRP", "<5", "mg/l", "0-5", 0, 5)] },
  }),
  ...kind("Hungarian report with a Jelzés column of H and L", "hu-labor", "2025-05-06", [
    row("Nátrium", "134", "mmol/l", "136 - 145", 136, 145, "L"),
    row("Kálium", "4,2", "mmol/l", "3,5 - 5,1", 3.5, 5.1),
    row("Glükóz", "7,8", "mmol/l", "3,9 - 6,1", 3.9, 6.1, "H"),
    row("Összkoleszterin", "6,3", "mmol/l", "< 5,2", null, 5.2, "H"),
    row("TSH", "2,15", "mIU/l", "0,35 - 4,94", 0.35, 4.94),
  ]),
  ...kind("Indian district hospital print whose column titles are in Hindi and English", "in-bilingual", "2025-08-11", INDIAN, {
    // No font here draws Devanagari: the page's glyphs of it map to no letters.
    chromium: { held: INDIAN.map((truth) => unmapped(truth)) },
    weasyprint: null,
  }),
  ...kind(
    "Norwegian report with an Avvik column",
    "no-blodprove",
    "2025-09-02",
    [
      row("Hemoglobin", "11,9", "g/dL", "13,4 - 17,0", 13.4, 17, "L"),
      row("Ferritin", "14", "µg/L", "30 - 400", 30, 400, "L"),
      row("CRP", "12", "mg/L", "< 5", null, 5, "H"),
      row("Kreatinin", "84", "µmol/L", "60 - 105", 60, 105),
      row("HbA1c", "44", "mmol/mol", "20 - 42", 20, 42, "H"),
    ],
    { text: { unread: [2], held: [row("CRP", "12", "mg/L", "<5", null, 5, "H")] } },
  ),
  ...kind("Swedish report with an Avvikelse column of Högt and Lågt", "sv-provsvar", "2025-05-14", [
    row("B-Hemoglobin (Hb)", "109", "g/L", "117 - 153", 117, 153, "L"),
    row("P-Kreatinin", "112", "µmol/L", "45 - 90", 45, 90, "H"),
    row("P-Kalium", "4,1", "mmol/L", "3,5 - 4,4", 3.5, 4.4),
    row("P-CRP", "<5", "mg/L", "<5", null, 5),
    row("P-Glukos", "7,9", "mmol/L", "4,0 - 6,0", 4, 6, "H"),
  ]),
  ...kind("Turkish report flagging in the result cell, its unit column titled Sonuç Birimi", "tr-tahlil", "2025-08-19", [
    row("Glukoz", "112", "mg/dL", "74 - 106", 74, 106, "H"),
    row("Kreatinin", "0,71", "mg/dL", "0,51 - 0,95", 0.51, 0.95),
    row("Sodyum", "133", "mmol/L", "136 - 145", 136, 145, "L"),
    row("Ferritin", "8,2", "ng/mL", "13 - 150", 13, 150, "L"),
    row("Lökosit (WBC)", "7,8", "10^3/µL", "4,5 - 11,0", 4.5, 11),
  ]),
  ...kind("Polish report flagging in the result cell under Norma", "pl-laboratorium", "2025-04-17", [
    row("Glukoza", "105", "mg/dl", "70 - 99", 70, 99, "H"),
    row("Cholesterol LDL", "162", "mg/dl", "< 115", null, 115, "H"),
    row("TSH", "2,41", "µIU/ml", "0,27 - 4,20", 0.27, 4.2),
    row("Kreatynina", "0,62", "mg/dl", "0,50 - 0,90", 0.5, 0.9),
    row("Żelazo", "41", "µg/dl", "50 - 170", 50, 170, "L"),
  ]),
  ...kind("Danish report with a Vurdering column of Høj and Lav", "da-blodprove", "2025-06-03", [
    row("Hæmoglobin", "6,9", "mmol/L", "7,3 - 9,5", 7.3, 9.5, "L"),
    row("Ferritin", "12", "µg/L", "18 - 300", 18, 300, "L"),
    row("Kolesterol", "6,4", "mmol/L", "< 5,0", null, 5, "H"),
    row("Natrium", "141", "mmol/L", "137 - 144", 137, 144),
    row("HbA1c", "49", "mmol/mol", "< 48", null, 48, "H"),
  ]),
  ...kind("Greek report with arrows in an untitled column between the result and its unit", "el-biochem", "2025-07-09", [
    row("Σάκχαρο", "131", "mg/dl", "70 - 110", 70, 110, "H"),
    row("Χοληστερίνη ολική", "245", "mg/dl", "< 200", null, 200, "H"),
    row("HDL χοληστερίνη", "36", "mg/dl", "> 40", 40, null, "L"),
    row("Τρανσαμινάση SGOT", "22", "U/L", "5 - 40", 5, 40),
    row("Σίδηρος", "58", "μg/dl", "65 - 175", 65, 175, "L"),
  ]),
  ...kind(
    "Hebrew report laid out right to left whose names are Hebrew, flags גבוה and נמוך",
    "he-lab",
    "2025-10-21",
    [
      row("גלוקוז", "131", "mg/dL", "70-100", 70, 100, "H"),
      row("המוגלובין", "10.9", "g/dL", "12.0-16.0", 12, 16, "L"),
      row("כולסטרול", "182", "mg/dL", "0-200", 0, 200),
      row("קריאטינין", "0.8", "mg/dL", "0.5-1.1", 0.5, 1.1),
    ],
    {
      // The print sets each name apart from its value as the glyphs of the line stand.
      chromium: {
        held: (
          [
            ["גלוקוז", "131", "mg/dL", "70-100", "H"],
            ["המוגלובין", "10.9", "g/dL", "12.0-16.0", "L"],
            ["כולסטרול", "182", "mg/dL", "0-200", ""],
            ["קריאטינין", "0.8", "mg/dL", "0.5-1.1", ""],
          ] as const
        ).map(([name, value, unit, reference, flag]) => heldRow(`its name column prints "${name}" set apart from the rest of its name`, `${name} ${value}`, unit, reference, "", flag)),
      },
      weasyprint: null,
      text: null,
    },
  ),
  ...kind("Brazilian report of decimal commas, counts per mm³ grouped by points and ranges written with a", "pt-br-laudo", "2025-04-16", [
    row("Hemoglobina", "11,8", "g/dL", "12,0 a 16,0", 12, 16, "L"),
    { ...row("Leucócitos", "7.800", "/mm³", "4.000 a 11.000", 4000, 11000), number: 7800 },
    { ...row("Plaquetas", "310.000", "/mm³", "150.000 a 450.000", 150000, 450000), number: 310000 },
    row("Glicose", "105", "mg/dL", "70 a 99", 70, 99, "H"),
    row("Creatinina", "0,82", "mg/dL", "0,50 a 1,10", 0.5, 1.1),
  ]),
  ...kind("Russian report with arrows in a Комментарий column and limits written до", "ru-analiz2", "2025-05-12", [
    row("Глюкоза", "6,3", "ммоль/л", "3,9 - 5,9", 3.9, 5.9, "H"),
    row("Холестерин общий", "4,9", "ммоль/л", "< 5,2", null, 5.2),
    row("АЛТ", "41", "Ед/л", "до 33", null, 33, "H"),
    row("Ферритин", "11", "нг/мл", "13 - 150", 13, 150, "L"),
    row("Витамин D (25-OH)", "18", "нг/мл", "30 - 100", 30, 100, "L"),
  ]),
  ...kind("Taiwanese hospital report flagging H in the result cell", "tw-yiyuan", "2025-09-16", [
    row("飯前血糖", "126", "mg/dL", "70-99", 70, 99, "H"),
    row("總膽固醇", "188", "mg/dL", "<200", null, 200),
    row("三酸甘油酯", "210", "mg/dL", "<150", null, 150, "H"),
    row("肌酸酐", "1.32", "mg/dL", "0.57-1.11", 0.57, 1.11, "H"),
    row("白血球", "6.4", "10^3/uL", "3.6-10.2", 3.6, 10.2),
  ]),
  // "受診日" is the day of the visit, which a report does not say is the draw's: the review asks for it.
  ...kind("Japanese health check report of this visit's results (今回) beside the last (前回), limits written 以下", "ja-kenshin", undefined, [
    row("AST(GOT)", "38", "U/L", "30以下", null, 30, "H"),
    row("ALT(GPT)", "52", "U/L", "30以下", null, 30, "H"),
    row("γ-GTP", "88", "U/L", "50以下", null, 50, "H"),
    row("中性脂肪", "142", "mg/dL", "30-149", 30, 149),
    row("HbA1c", "6.3", "%", "5.5以下", null, 5.5, "H"),
  ]),
];
