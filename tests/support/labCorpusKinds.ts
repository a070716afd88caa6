// Lab reports of the kinds real producers print beyond the everyday table:
// reports in the languages families bring (Russian, Greek, Danish,
// Norwegian, Turkish, Polish, Czech, Hungarian), each with the rows a
// careful reader takes from it; and reports whose tokens a reader cannot
// place (an OCR's slips in a unit); virology and serology as printed
// (counts in scientific notation, logarithms, titers); a US hospital's
// print with its critical and delta flags, explained footnote marks,
// references in words and for each sex, and tests given no result; tests
// drawn at several times of a day, their rows named by the time point;
// names broken at a hyphen in a narrow column or set with ligatures; flags
// printed before their values.
import { heldRow, pasteLines, row, table, type LabFixture } from "./labTruth";

const russianPaste: LabFixture = {
  name: "Russian clinic paste with flags in words after the reference and a sampling date",
  collected: "2025-03-14",
  text: pasteLines([
    "ООО «Клиника Северная»",
    "Дата взятия биоматериала: 14.03.2025 08:10",
    "Исследование          Результат   Единицы    Референсные значения",
    "Гемоглобин            118         г/л        120-160      понижен",
    "Глюкоза               6,8         ммоль/л    3,9-6,1      повышен",
    "Креатинин             84          мкмоль/л   62-106",
    "Ферритин              9           мкг/л      15-150       Понижен",
  ]),
  rows: [
    row("Гемоглобин", "118", "г/л", "120-160", 120, 160, "L"),
    row("Глюкоза", "6,8", "ммоль/л", "3,9-6,1", 3.9, 6.1, "H"),
    row("Креатинин", "84", "мкмоль/л", "62-106", 62, 106),
    row("Ферритин", "9", "мкг/л", "15-150", 15, 150, "L"),
  ],
};

const greekPdf: LabFixture = {
  name: "Greek laboratory PDF whose flag column prints Υψηλό and Χαμηλό",
  collected: "2025-02-03",
  pages: [
    [
      { x: 60, y: 780, text: "Ημερομηνία λήψης: 03/02/2025" },
      ...table(740, [60, 220, 330, 410, 510], ["Εξέταση", "Αποτέλεσμα", "Μονάδες", "Τιμές αναφοράς", ""], [
        ["Αιμοσφαιρίνη", "11,8", "g/dL", "12,0-16,0", "Χαμηλό"],
        ["Γλυκόζη", "128", "mg/dL", "70-110", "Υψηλό"],
        ["Ουρία", "32", "mg/dL", "10-50", ""],
      ]),
    ],
  ],
  rows: [
    row("Αιμοσφαιρίνη", "11,8", "g/dL", "12,0-16,0", 12, 16, "L"),
    row("Γλυκόζη", "128", "mg/dL", "70-110", 70, 110, "H"),
    row("Ουρία", "32", "mg/dL", "10-50", 10, 50),
  ],
};

const scandinavianPastes: LabFixture[] = [
  {
    name: "Danish hospital paste printing Høj and Lav after the interval",
    collected: "2025-05-06",
    text: pasteLines([
      "Prøvetagning: 06.05.2025 kl. 09:30",
      "Analyse            Resultat   Enhed     Referenceinterval",
      "Hæmoglobin         7,1        mmol/L    7,3-9,5    Lav",
      "Glukose            7,4        mmol/L    4,2-6,3    Høj",
      "Natrium            140        mmol/L    137-145",
    ]),
    rows: [
      row("Hæmoglobin", "7,1", "mmol/L", "7,3-9,5", 7.3, 9.5, "L"),
      row("Glukose", "7,4", "mmol/L", "4,2-6,3", 4.2, 6.3, "H"),
      row("Natrium", "140", "mmol/L", "137-145", 137, 145),
    ],
  },
  {
    name: "Norwegian paste whose flags read Høy and Lav",
    collected: "2025-05-07",
    text: pasteLines([
      "Prøvetaking: 07.05.2025",
      "Analyse        Resultat   Enhet      Referanseområde",
      "Kalium         5,6        mmol/L     3,5-5,0     Høy",
      "Ferritin       12         µg/L       15-200      Lav",
    ]),
    rows: [
      row("Kalium", "5,6", "mmol/L", "3,5-5,0", 3.5, 5, "H"),
      row("Ferritin", "12", "µg/L", "15-200", 15, 200, "L"),
    ],
  },
];

const turkishPaste: LabFixture = {
  name: "Turkish hospital paste with Yüksek and Düşük",
  collected: "2025-04-01",
  text: pasteLines([
    "Numune alınma tarihi: 01.04.2025 10:12",
    "Tetkik         Sonuç    Birim    Referans Aralığı",
    "Hemoglobin     11,8     g/dL     12,0-16,0   Düşük",
    "Glukoz         128      mg/dL    70-100      Yüksek",
    "Kreatinin      0,8      mg/dL    0,5-1,1",
  ]),
  rows: [
    row("Hemoglobin", "11,8", "g/dL", "12,0-16,0", 12, 16, "L"),
    row("Glukoz", "128", "mg/dL", "70-100", 70, 100, "H"),
    row("Kreatinin", "0,8", "mg/dL", "0,5-1,1", 0.5, 1.1),
  ],
};

const centralEuropeanPastes: LabFixture[] = [
  {
    name: "Polish lab paste with podwyższony and obniżony",
    collected: "2025-03-14",
    text: pasteLines([
      "Data pobrania: 14.03.2025",
      "Badanie        Wynik    Jednostka   Zakres referencyjny",
      "Hemoglobina    11,8     g/dl        12,0-16,0   obniżony",
      "Glukoza        128      mg/dl       70-99       podwyższony",
    ]),
    rows: [
      row("Hemoglobina", "11,8", "g/dl", "12,0-16,0", 12, 16, "L"),
      row("Glukoza", "128", "mg/dl", "70-99", 70, 99, "H"),
    ],
  },
  {
    name: "Czech lab paste with zvýšený and snížený",
    collected: "2025-03-15",
    text: pasteLines([
      "Datum odběru: 15.03.2025",
      "Vyšetření   Výsledek   Jednotka   Referenční meze",
      "Hemoglobin  118        g/l        120-160     snížený",
      "Glukóza     6,8        mmol/l     3,9-5,6     zvýšený",
    ]),
    rows: [
      row("Hemoglobin", "118", "g/l", "120-160", 120, 160, "L"),
      row("Glukóza", "6,8", "mmol/l", "3,9-5,6", 3.9, 5.6, "H"),
    ],
  },
  {
    name: "Hungarian lab paste with magas and alacsony and a year-first date",
    collected: "2025-03-16",
    text: pasteLines([
      "Mintavétel: 2025.03.16 07:45",
      "Vizsgálat   Eredmény   Egység   Referencia tartomány",
      "Hemoglobin  118        g/l      120-160    alacsony",
      "Glükóz      6,8        mmol/l   3,9-6,1    magas",
    ]),
    rows: [
      row("Hemoglobin", "118", "g/l", "120-160", 120, 160, "L"),
      row("Glükóz", "6,8", "mmol/l", "3,9-6,1", 3.9, 6.1, "H"),
    ],
  },
];

const unknownUnit = (unit: string) => `its unit "${unit}" is not one the reader knows`;

const ocrSlips: LabFixture = {
  name: "a scanned hormone panel whose OCR text misreads the letters of some units",
  collected: "2025-01-20",
  text: pasteLines([
    "ENDOCRINE PANEL           Collected: 01/20/2025 07:55",
    "Testosterone, Total   512    ng/dk     264-916",
    "SHBG                  38     nmol/L    16.5-55.9",
    "Estradiol             31     pg/rnL    7.6-42.6",
    "Glucose               92     mg/dI     70-99",
    "Prolactin             11.2   ng/mL     4.0-15.2",
  ]),
  rows: [
    heldRow(unknownUnit("ng/dk"), "Testosterone, Total", "512", "ng/dk", "264-916"),
    row("SHBG", "38", "nmol/L", "16.5-55.9", 16.5, 55.9),
    heldRow(unknownUnit("pg/rnL"), "Estradiol", "31", "pg/rnL", "7.6-42.6"),
    heldRow(unknownUnit("mg/dI"), "Glucose", "92", "mg/dI", "70-99"),
    row("Prolactin", "11.2", "ng/mL", "4.0-15.2", 4, 15.2),
  ],
};

const viralLoadPdf: LabFixture = {
  name: "a virology PDF of viral loads in scientific notation, their logarithms and a result in words beside a number",
  collected: "2025-06-02",
  pages: [
    [
      { x: 60, y: 780, text: "MOLECULAR VIROLOGY" },
      { x: 60, y: 765, text: "Specimen Collected: 06/02/2025 10:40" },
      ...table(730, [60, 250, 360, 470], ["Test", "Result", "Units", "Reference Range"], [
        ["HIV-1 RNA, Quantitative", "1.2E+05", "copies/mL", "<20"],
        ["HIV-1 RNA, log10", "5.08", "log copies/mL", "<1.30"],
        ["Hepatitis B Virus DNA", "<20 (Not detected)", "IU/mL", "Not detected"],
        ["HCV RNA, Quantitative", "3.4E+06 (Detected)", "IU/mL", "Not detected"],
      ]),
    ],
  ],
  rows: [
    { ...row("HIV-1 RNA, Quantitative", "1.2E+05", "copies/mL", "<20", null, 20, "H"), number: 120000 },
    row("HIV-1 RNA, log10", "5.08", "log copies/mL", "<1.30", null, 1.3, "H"),
    row("Hepatitis B Virus DNA", "<20", "IU/mL", "Not detected", null, null),
    { ...row("HCV RNA, Quantitative", "3.4E+06", "IU/mL", "Not detected", null, null, "ABNORMAL"), number: 3400000 },
  ],
};

const serologyPaste: LabFixture = {
  name: "a serology paste of titers, one alone on its line, read as printed",
  collected: "2025-06-03",
  text: pasteLines([
    "SEROLOGY                    Collected: 06/03/2025",
    "Measles IgG titer           1:160",
    "Mycoplasma pneumoniae titer <1:10      <1:10",
    "ASO titer                   1:320      <1:200    H",
    "Rubella IgG                 45 IU/mL   >10",
    "Your next appointment is at 1:30 on Friday.",
  ]),
  rows: [
    row("Measles IgG titer", "1:160", "", "", null, null),
    row("Mycoplasma pneumoniae titer", "<1:10", "", "<1:10", null, null),
    row("ASO titer", "1:320", "", "<1:200", null, null, "H"),
    row("Rubella IgG", "45", "IU/mL", ">10", 10, null),
  ],
};

const usHospitalPdf: LabFixture = {
  name: "a US hospital print with critical and delta flags, footnote marks it explains, references in words and rows of no result",
  collected: "2025-03-14",
  pages: [
    [
      { x: 50, y: 790, text: "ST. BRENDAN MEDICAL CENTER — CLINICAL LABORATORY" },
      { x: 50, y: 775, text: "Collected: 03/14/2025 07:40    Received: 03/14/2025 08:02" },
      ...table(740, [50, 190, 260, 310, 380], ["Test", "Result", "Flag", "Units", "Reference Range"], [
        ["Hemoglobin", "11.9", "L", "g/dL", "M: 13.5-17.5 F: 12.0-15.5"],
        ["Potassium", "6.8", "HH", "mmol/L", "3.5 to 5.0"],
        ["Sodium", "118", "LL", "mmol/L", "136-145"],
        ["Troponin I", "2.31", "CRIT", "ng/mL", "<0.04"],
        ["Creatinine", "2.1 D", "H", "mg/dL", "0.6-1.2"],
        ["Glucose", "245#", "H", "mg/dL", "70-99"],
        ["BUN", "31 (a)", "H", "mg/dL", "7-20"],
        ["ALT", "52", "H", "U/L", "up to 40"],
        ["Triglycerides", "180", "H", "mg/dL", "less than 150"],
        ["Cholesterol, Total", "212", "H", "mg/dL", "Desirable: <200"],
        ["Magnesium", "TNP", "", "mg/dL", "1.6-2.6"],
        ["Lactate", "QNS", "", "mmol/L", "0.5-2.2"],
        ["Ammonia", "Cancelled", "", "umol/L", "11-32"],
      ]),
      { x: 50, y: 480, text: "# Result repeated and verified." },
      { x: 50, y: 466, text: "(a) Specimen slightly hemolyzed." },
      { x: 50, y: 452, text: "H=High  L=Low  HH/LL=Critical  D=Delta check" },
    ],
  ],
  rows: [
    row("Hemoglobin", "11.9", "g/dL", "M: 13.5-17.5 F: 12.0-15.5", null, null, "L"),
    row("Potassium", "6.8", "mmol/L", "3.5 to 5.0", 3.5, 5, "HH"),
    row("Sodium", "118", "mmol/L", "136-145", 136, 145, "LL"),
    row("Troponin I", "2.31", "ng/mL", "<0.04", null, 0.04, "CRITICAL"),
    row("Creatinine", "2.1", "mg/dL", "0.6-1.2", 0.6, 1.2, "H"),
    row("Glucose", "245", "mg/dL", "70-99", 70, 99, "H"),
    row("BUN", "31", "mg/dL", "7-20", 7, 20, "H"),
    row("ALT", "52", "U/L", "up to 40", null, 40, "H"),
    row("Triglycerides", "180", "mg/dL", "less than 150", null, 150, "H"),
    row("Cholesterol, Total", "212", "mg/dL", "Desirable: <200", null, 200, "H"),
  ],
  notes: [["Magnesium", "TNP"], ["Lactate", "QNS"], ["Ammonia", "Cancelled"]],
};

// The same marks where the report explains none of them: what they say is not known, and their rows are held.
const unexplainedMarks: LabFixture = {
  name: "a pasted hospital table with marks after values that it never explains",
  collected: "2025-03-15",
  text: pasteLines([
    "Collected: 03/15/2025 06:10",
    "Test          Result    Flag   Units    Reference",
    "Creatinine    2.1 D     H      mg/dL    0.6-1.2",
    "Glucose       245#      H      mg/dL    70-99",
    "Sodium        139              mmol/L   136-145",
  ]),
  rows: [
    heldRow(`it prints "D" where no value, unit, flag or reference stands`, "Creatinine", "2.1 D", "mg/dL", "0.6-1.2", "H"),
    heldRow(`it prints "#" where no value, unit, flag or reference stands`, "Glucose", "245#", "mg/dL", "70-99", "H"),
    row("Sodium", "139", "mmol/L", "136-145", 136, 145),
  ],
};

const glucoseToleranceStage = (test: string, time: string, value: string, unit: string, reference: string, low: number | null, high: number | null, flag: "" | "H" = "") =>
  row(`${test}, ${time}`, value, unit, reference, low, high, flag);

const glucoseTolerancePdf: LabFixture = {
  name: "a glucose tolerance PDF of glucose and insulin, each named once above its time points",
  collected: "2025-04-22",
  pages: [
    [
      { x: 60, y: 780, text: "Collected: 04/22/2025 07:30" },
      ...table(740, [60, 250, 330, 420], ["Test", "Result", "Units", "Reference Range"], [
        ["GLUCOSE TOLERANCE, 2 ANALYTES"],
        ["Glucose"],
        ["Fasting", "92", "mg/dL", "65-99"],
        ["1 Hour (60 min)", "185", "mg/dL", "<180"],
        ["2 Hour (120 min)", "140", "mg/dL", "<155"],
        ["Insulin"],
        ["Fasting", "8.1", "uIU/mL", "2.6-24.9"],
        ["1 Hour (60 min)", "95.2", "uIU/mL"],
        ["2 Hour (120 min)", "60.3", "uIU/mL"],
      ]),
    ],
  ],
  rows: [
    glucoseToleranceStage("Glucose", "Fasting", "92", "mg/dL", "65-99", 65, 99),
    glucoseToleranceStage("Glucose", "1 Hour (60 min)", "185", "mg/dL", "<180", null, 180, "H"),
    glucoseToleranceStage("Glucose", "2 Hour (120 min)", "140", "mg/dL", "<155", null, 155),
    glucoseToleranceStage("Insulin", "Fasting", "8.1", "uIU/mL", "2.6-24.9", 2.6, 24.9),
    glucoseToleranceStage("Insulin", "1 Hour (60 min)", "95.2", "uIU/mL", "", null, null),
    glucoseToleranceStage("Insulin", "2 Hour (120 min)", "60.3", "uIU/mL", "", null, null),
  ],
};

const cortisolSuppressionPaste: LabFixture = {
  name: "a cortisol stimulation paste naming the test on its first row, then minutes only; a time point under no test is held",
  collected: "2025-04-23",
  text: pasteLines([
    "Collected: 04/23/2025 08:00",
    "Test                    Result   Units    Reference",
    "Cortisol, Baseline      18.2     ug/dL    6.2-19.4",
    "30 min                  22.1     ug/dL",
    "60 min                  26.4     ug/dL    >18.0",
    "Sodium                  140      mmol/L   135-145",
    "",
    "8 AM                    4.1      ug/dL",
  ]),
  rows: [
    row("Cortisol, Baseline", "18.2", "ug/dL", "6.2-19.4", 6.2, 19.4),
    row("Cortisol, 30 min", "22.1", "ug/dL", "", null, null),
    row("Cortisol, 60 min", "26.4", "ug/dL", ">18.0", 18, null),
    row("Sodium", "140", "mmol/L", "135-145", 135, 145),
    heldRow("its name is only a time point, under no test named above it", "8 AM", "4.1", "ug/dL", ""),
  ],
};

const narrowNameColumn: LabFixture = {
  name: "a PDF whose narrow name column breaks long names at hyphens, soft hyphens and blanks, with ligatures in the names",
  collected: "2025-05-12",
  pages: [
    [
      { x: 60, y: 780, text: "Collected: 05/12/2025 09:05" },
      ...table(740, [60, 170, 230, 290], ["Test", "Result", "Units", "Reference"], [
        ["Alanine amino-", "88", "U/L", "7-56"],
        ["transferase"],
        ["Aspartate amino\u00AD"],
        ["transferase", "41", "U/L", "10-40"],
        ["Anti-"],
        ["Xa activity", "0.45", "IU/mL", "0.30-0.70"],
        ["\uFB01brinogen", "3.1", "g/L", "2.0-4.0"],
        ["Ca\uFB00eine", "4.0", "mg/L", "2.0-10.0"],
        ["Gamma-glutamyl-"],
      ]),
    ],
  ],
  rows: [
    row("Alanine aminotransferase", "88", "U/L", "7-56", 7, 56, "H"),
    row("Aspartate aminotransferase", "41", "U/L", "10-40", 10, 40, "H"),
    row("Anti-Xa activity", "0.45", "IU/mL", "0.30-0.70", 0.3, 0.7),
    row("fibrinogen", "3.1", "g/L", "2.0-4.0", 2, 4),
    row("Caffeine", "4.0", "mg/L", "2.0-10.0", 2, 10),
  ],
};

const flagFirstColumns: LabFixture = {
  name: "a PDF printing each flag before its value in the result column, and a paste doing the same",
  collected: "2025-05-13",
  pages: [
    [
      { x: 60, y: 780, text: "Date Collected: 05/13/2025" },
      ...table(740, [60, 220, 300, 380], ["Test", "Result", "Units", "Reference Interval"], [
        ["WBC", "H 11.2", "x10^3/uL", "4.0-10.5"],
        ["Sodium", "L 133", "mmol/L", "136-145"],
        ["Potassium", "4.1", "mmol/L", "3.5-5.1"],
        ["Platelets", "HH 1020", "x10^3/uL", "150-400"],
        ["Glucose", "Q 140", "mg/dL", "70-99"],
      ]),
    ],
  ],
  rows: [
    row("WBC", "11.2", "x10^3/uL", "4.0-10.5", 4, 10.5, "H"),
    row("Sodium", "133", "mmol/L", "136-145", 136, 145, "L"),
    row("Potassium", "4.1", "mmol/L", "3.5-5.1", 3.5, 5.1),
    row("Platelets", "1020", "x10^3/uL", "150-400", 150, 400, "HH"),
    heldRow(`it prints "Q" where no value, unit, flag or reference stands`, "Glucose", "Q 140", "mg/dL", "70-99"),
  ],
};

const cutNamesPaste: LabFixture = {
  name: "a paste of a narrow column whose names broke at hyphens, one of them with the rest of its name lost",
  collected: "2025-05-14",
  text: pasteLines([
    "Collected: 05/14/2025",
    "Test                 Result   Units   Reference",
    "Gamma-glutamyl trans-",
    "ferase               61       U/L     8-61",
    "Lactate dehydro-     240      U/L     140-280",
    "genase",
    "Creatine ki-         190      U/L     30-200",
    "",
    "phosphatase          88       U/L     40-129",
    "",
    "Sodium               140      mmol/L  135-145",
  ]),
  rows: [
    row("Gamma-glutamyl transferase", "61", "U/L", "8-61", 8, 61),
    row("Lactate dehydrogenase", "240", "U/L", "140-280", 140, 280),
    heldRow("its name is cut short at a hyphen, and the rest of it was not found", "Creatine ki-", "190", "U/L", "30-200"),
    heldRow("its name is the end of a word broken at a hyphen, and its start was not found", "phosphatase", "88", "U/L", "40-129"),
    row("Sodium", "140", "mmol/L", "135-145", 135, 145),
  ],
};

const unitsWithFlagsAndPointedCounts: LabFixture = {
  name: "a paste whose unit column carries the flags, and a count per cubic millimetre grouped with a point",
  collected: "2025-05-15",
  text: pasteLines([
    "Collected: 05/15/2025",
    "Test        Result   Units      Reference",
    "Glucose     105      mg/dL H    70-99",
    "Potassium   5.9      H mmol/L   3.5-5.1",
    "WBC         7.800    /mm3       4.000-11.000",
    "Hemoglobin  13.2     g/dL       12.0-15.5",
  ]),
  rows: [
    row("Glucose", "105", "mg/dL", "70-99", 70, 99, "H"),
    row("Potassium", "5.9", "mmol/L", "3.5-5.1", 3.5, 5.1, "H"),
    { ...row("WBC", "7.800", "/mm3", "4.000-11.000", 4000, 11000), number: 7800 },
    row("Hemoglobin", "13.2", "g/dL", "12.0-15.5", 12, 15.5),
  ],
};

// Two panels whose rows stand a point or two apart in height, so that a line of the page holds a row of each.
const offsetPanels: LabFixture = {
  name: "two panels side by side whose rows do not quite line up, the right one's names close after the left one's references",
  collected: "2025-05-16",
  pages: [
    [
      { x: 40, y: 780, text: "Collected: 05/16/2025" },
      ...[
        [40, "Test"], [140, "Result"], [190, "Units"], [240, "Reference"],
        [318, "Test"], [420, "Result"], [470, "Flag"], [500, "Units"], [545, "Reference"],
      ].map(([x, text]) => ({ x: x as number, y: 740, text: text as string })),
      ...[
        [720, ["Sodium", "139", "mmol/L", "136-145"], ["Cholesterol", "245", "H", "mg/dL", "<200"]],
        [702, ["Potassium", "4.1", "mmol/L", "3.5-5.1"], ["Triglycerides", "180", "H", "mg/dL", "0-149"]],
        [684, ["Chloride", "101", "mmol/L", "98-107"], ["HDL", "38", "L", "mg/dL", ">39"]],
      ].flatMap(([y, left, right]) => [
        ...(left as string[]).map((text, index) => ({ x: [40, 140, 190, 240][index], y: y as number, text })),
        ...(right as string[]).map((text, index) => ({ x: [318, 420, 470, 500, 545][index], y: (y as number) - 2, text })),
      ]),
    ],
  ],
  rows: [
    row("Sodium", "139", "mmol/L", "136-145", 136, 145),
    row("Potassium", "4.1", "mmol/L", "3.5-5.1", 3.5, 5.1),
    row("Chloride", "101", "mmol/L", "98-107", 98, 107),
    row("Cholesterol", "245", "mg/dL", "<200", null, 200, "H"),
    row("Triglycerides", "180", "mg/dL", "0-149", 0, 149, "H"),
    row("HDL", "38", "mg/dL", ">39", 39, null, "L"),
  ],
};

const flagFirstPaste: LabFixture = {
  name: "a paste of lines printing the flag before the value, in letters and in words, beside a name ending in a letter",
  collected: "2025-05-17",
  text: pasteLines([
    "Collected: 05/17/2025",
    "WBC H 11.2 x10^3/uL 4.0-10.5",
    "Sodium LOW 133 mmol/L 136-145",
    "Vitamin A 45 ug/dL 20-60",
    "Prothrombin Time sec 11.2 Male: 10.3-14.0 Female: 9.4-12.5",
    "PTT 31.0 sec Male: 25.0-36.5 Female: 24.0-35.0",
  ]),
  rows: [
    row("WBC", "11.2", "x10^3/uL", "4.0-10.5", 4, 10.5, "H"),
    row("Sodium", "133", "mmol/L", "136-145", 136, 145, "L"),
    row("Vitamin A", "45", "ug/dL", "20-60", 20, 60),
    heldRow(`it prints the unit "sec" before its value, at the end of its name`, "Prothrombin Time sec", "11.2", "", "Male: 10.3-14.0 Female: 9.4-12.5"),
    row("PTT", "31.0", "sec", "Male: 25.0-36.5 Female: 24.0-35.0", null, null),
  ],
};

// Viral loads in scientific notation with a point, in a report that writes its decimals with a comma.
const germanViralLoads: LabFixture = {
  name: "German paste of decimal commas whose viral loads print their mantissa with a point or a comma",
  collected: "2025-03-14",
  text: pasteLines([
    "Entnahme: 14.03.2025",
    "Kreatinin          1,250      mg/dl      0,500-1,100   erhöht",
    "Glukose            5,6        mmol/l     3,9-6,1",
    "HIV-1 RNA          1.2E+05    Kopien/ml  <20",
    "HBV DNA            3,4E+03    IU/mL      <10",
  ]),
  rows: [
    { ...row("Kreatinin", "1,250", "mg/dl", "0,500-1,100", 0.5, 1.1, "H"), number: 1.25 },
    row("Glukose", "5,6", "mmol/l", "3,9-6,1", 3.9, 6.1),
    { ...row("HIV-1 RNA", "1.2E+05", "Kopien/ml", "<20", null, 20, "H"), number: 120000 },
    { ...row("HBV DNA", "3,4E+03", "IU/mL", "<10", null, 10, "H"), number: 3400 },
  ],
};

// Flags set in their own narrow column between the names and the results, nearer the names.
const flagsBesideNames: LabFixture = {
  name: "a PDF whose flags stand in an untitled column right after the names, nearer them than the results",
  collected: "2025-05-18",
  pages: [
    [
      { x: 60, y: 780, text: "Collected: 05/18/2025" },
      ...table(740, [60, 140, 220, 300, 380], ["Test", "", "Result", "Units", "Reference"], [
        ["WBC", "H", "11.2", "x10^3/uL", "4.0-10.5"],
        ["Sodium", "L", "133", "mmol/L", "136-145"],
        ["Vitamin A", "", "45", "ug/dL", "20-60"],
        ["Potassium", "", "4.1", "mmol/L", "3.5-5.1"],
      ]),
    ],
  ],
  rows: [
    row("WBC", "11.2", "x10^3/uL", "4.0-10.5", 4, 10.5, "H"),
    row("Sodium", "133", "mmol/L", "136-145", 136, 145, "L"),
    row("Vitamin A", "45", "ug/dL", "20-60", 20, 60),
    row("Potassium", "4.1", "mmol/L", "3.5-5.1", 3.5, 5.1),
  ],
};

// A glucose tolerance table printing each time point in a "Time" column, the name once or on every row.
const timeColumnPaste: LabFixture = {
  name: "a glucose tolerance paste whose time points stand in a Time column, the name printed on the first row only",
  collected: "2025-04-24",
  text: pasteLines([
    "Collected: 04/24/2025 07:15",
    "Test       Time              Result  Units   Reference",
    "Glucose    Fasting           92      mg/dL   65-99",
    "           1 Hour (60 min)   185     mg/dL   <180",
    "           2 Hour            140     mg/dL   <155",
    "Sodium                       140     mmol/L  135-145",
  ]),
  rows: [
    row("Glucose, Fasting", "92", "mg/dL", "65-99", 65, 99),
    row("Glucose, 1 Hour (60 min)", "185", "mg/dL", "<180", null, 180, "H"),
    row("Glucose, 2 Hour", "140", "mg/dL", "<155", null, 155),
    row("Sodium", "140", "mmol/L", "135-145", 135, 145),
  ],
};

const timeColumnPdf: LabFixture = {
  name: "a cortisol suppression PDF printing the name on every row beside a Time column",
  collected: "2025-04-25",
  pages: [
    [
      { x: 60, y: 780, text: "Collected: 04/25/2025" },
      ...table(740, [60, 160, 260, 330, 400], ["Test", "Time", "Result", "Units", "Reference"], [
        ["Cortisol", "Baseline", "18.2", "ug/dL", "6.2-19.4"],
        ["Cortisol", "30 min", "22.1", "ug/dL", ">18.0"],
        ["Cortisol", "60 min", "26.4", "ug/dL", ">18.0"],
      ]),
    ],
  ],
  rows: [
    row("Cortisol, Baseline", "18.2", "ug/dL", "6.2-19.4", 6.2, 19.4),
    row("Cortisol, 30 min", "22.1", "ug/dL", ">18.0", 18, null),
    row("Cortisol, 60 min", "26.4", "ug/dL", ">18.0", 18, null),
  ],
};

// A test's name alone on its line under a row whose name may go on ("Occult Blood"): above time points it names their test.
const seriesUnderWordRow: LabFixture = {
  name: "a paste whose time-point rows follow a row whose name could go on to the next line",
  collected: "2025-04-26",
  text: pasteLines([
    "Collected: 04/26/2025",
    "Test             Result      Units   Reference",
    "Occult Blood     Detected            Not Detected",
    "Glucose",
    "Fasting          92          mg/dL   65-99",
    "2 Hour           140         mg/dL   <155",
  ]),
  rows: [
    row("Occult Blood", "Detected", "", "Not Detected", null, null, "ABNORMAL"),
    row("Glucose, Fasting", "92", "mg/dL", "65-99", 65, 99),
    row("Glucose, 2 Hour", "140", "mg/dL", "<155", null, 155),
  ],
};

const SENTENCE = "it is written in a sentence, not printed as a result";

// A nurse's note listing a panel after its name ("Cholesterol: total 224, LDL 151").
const nurseNote: LabFixture = {
  name: "a practice nurse's note giving a lipid panel as a list after its name and other values in sentences",
  text: pasteLines([
    "From: Riverside Family Medicine <nurse@riverside.example>",
    "Subject: Your lab results",
    "",
    "Hi Jane,",
    "",
    "Dr. Patel reviewed your labs. Your TSH was 6.8, which is a little high (normal 0.4-4.0), so we will repeat it in 6 weeks.",
    "Your hemoglobin A1c is 6.1% - prediabetes range. Vitamin D came back low at 18 ng/mL.",
    "Cholesterol: total 224, LDL 151, HDL 48, triglycerides 125.",
    "",
    "Take care,",
    "Maria, RN",
  ]),
  rows: [
    heldRow(SENTENCE, "TSH", "6.8", "", ""),
    heldRow(SENTENCE, "Hemoglobin A1c", "6.1", "%", ""),
    heldRow(SENTENCE, "Vitamin D", "18", "ng/mL", ""),
    heldRow(SENTENCE, "Total cholesterol", "224", "", ""),
    heldRow(SENTENCE, "LDL", "151", "", ""),
    heldRow(SENTENCE, "HDL", "48", "", ""),
    heldRow(SENTENCE, "Triglycerides", "125", "", ""),
  ],
};

export const KIND_LAYOUTS: readonly LabFixture[] = [russianPaste, greekPdf, ...scandinavianPastes, turkishPaste, ...centralEuropeanPastes, ocrSlips, viralLoadPdf, serologyPaste, usHospitalPdf, unexplainedMarks, glucoseTolerancePdf, cortisolSuppressionPaste, narrowNameColumn, flagFirstColumns, cutNamesPaste, unitsWithFlagsAndPointedCounts, offsetPanels, flagFirstPaste, germanViralLoads, flagsBesideNames, timeColumnPaste, timeColumnPdf, seriesUnderWordRow, nurseNote];
