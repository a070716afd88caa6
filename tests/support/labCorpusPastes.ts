// Lab reports as text: hospital exports with columns kept by blanks,
// portal pages pasted with one field per line or cut by tabs, and pasted
// lines with flags in brackets, notes for results, word results, titers,
// labelled references and units of every spelling.
import { heldRow, noteRow, pasteLines, row, type LabFixture } from "./labTruth";

const hospitalExport: LabFixture = {
  name: "hospital text export with columns kept by blanks and bracketed flags",
  collected: "2025-06-01",
  text: pasteLines([
    "RIVERSIDE GENERAL HOSPITAL LABORATORY          Page 1 of 1",
    "Patient: DOE, JANE          MRN: 00482913          Printed: 06/02/2025 14:22",
    "Collected: 06/01/2025 07:40",
    "",
    "CBC WITH DIFFERENTIAL",
    "Test                 Result        Reference Range     Units",
    "WBC                  14.2 (H)      4.0-10.5            K/uL",
    "RBC                  3.61 (L)      3.80-5.10           M/uL",
    "Hemoglobin           10.9 (L)      11.5-15.0           g/dL",
    "Hematocrit           33.1 (L)      34.5-44.5           %",
    "MCV                  91.7          80.0-100.0          fL",
    "Platelets            96 (L)        150-400             K/uL",
    "",
    "BASIC METABOLIC PANEL",
    "Test                 Result        Reference Range     Units",
    "Sodium               131 (L)       136-145             mmol/L",
    "Potassium            5.6 (H)       3.5-5.1             mmol/L",
    "Glucose              212 (H)       70-99               mg/dL",
    "BUN                  18            7-20                mg/dL",
    "Creatinine           1.41 (H)      0.57-1.00           mg/dL",
    "eGFR                 41 (L)        >59                 mL/min/1.73m2",
    "",
    "1200 Harbor View Drive, Lakeside, OR 97035",
  ]),
  rows: [
    row("WBC", "14.2", "K/uL", "4.0-10.5", 4, 10.5, "H"),
    row("RBC", "3.61", "M/uL", "3.80-5.10", 3.8, 5.1, "L"),
    row("Hemoglobin", "10.9", "g/dL", "11.5-15.0", 11.5, 15, "L"),
    row("Hematocrit", "33.1", "%", "34.5-44.5", 34.5, 44.5, "L"),
    row("MCV", "91.7", "fL", "80.0-100.0", 80, 100),
    row("Platelets", "96", "K/uL", "150-400", 150, 400, "L"),
    row("Sodium", "131", "mmol/L", "136-145", 136, 145, "L"),
    row("Potassium", "5.6", "mmol/L", "3.5-5.1", 3.5, 5.1, "H"),
    row("Glucose", "212", "mg/dL", "70-99", 70, 99, "H"),
    row("BUN", "18", "mg/dL", "7-20", 7, 20),
    row("Creatinine", "1.41", "mg/dL", "0.57-1.00", 0.57, 1, "H"),
    row("eGFR", "41", "mL/min/1.73m2", ">59", 59, null, "L"),
  ],
};

const pastedBracketFlags: LabFixture = {
  name: "pasted lines with flags in brackets, stars and words",
  text: pasteLines([
    "Chemistry results",
    "Sodium 129 [L] 135-145 mmol/L",
    "Potassium 6.2 *H* 3.5-5.1 mmol/L",
    "Calcium 10.9 H* 8.6-10.3 mg/dL",
    "Magnesium 1.4 (L) 1.6-2.3 mg/dL",
    "Glucose 45 (Critical Low) 70-99 mg/dL",
    "Chloride 101 98-107 mmol/L",
    "Albumin 3.0 Low 3.5-5.0 g/dL",
  ]),
  rows: [
    row("Sodium", "129", "mmol/L", "135-145", 135, 145, "L"),
    row("Potassium", "6.2", "mmol/L", "3.5-5.1", 3.5, 5.1, "H"),
    row("Calcium", "10.9", "mg/dL", "8.6-10.3", 8.6, 10.3, "H"),
    row("Magnesium", "1.4", "mg/dL", "1.6-2.3", 1.6, 2.3, "L"),
    row("Glucose", "45", "mg/dL", "70-99", 70, 99, "LL"),
    row("Chloride", "101", "mmol/L", "98-107", 98, 107),
    row("Albumin", "3.0", "g/dL", "3.5-5.0", 3.5, 5, "L"),
  ],
};

const portalFieldLines: LabFixture = {
  name: "patient portal pasted with one field per line",
  text: pasteLines([
    "Lab Results",
    "Component",
    "Hemoglobin A1c",
    "Your Value",
    "6.9 %",
    "Standard Range",
    "4.0 - 5.6 %",
    "High",
    "Component",
    "Glucose",
    "Your Value",
    "198 mg/dL",
    "Standard Range",
    "65 - 99 mg/dL",
    "High",
    "Component",
    "LDL Cholesterol",
    "Your Value",
    "96 mg/dL",
    "Standard Range",
    "<100 mg/dL",
    "Component",
    "eGFR",
    "Your Value",
    "52 mL/min/1.73m2",
    "Standard Range",
    ">59 mL/min/1.73m2",
    "Low",
    "Component",
    "TSH",
    "Your Value",
    "1.82 uIU/mL",
    "Standard Range",
    "0.45 - 4.50 uIU/mL",
    "Component",
    "Hemoglobin",
    "Your Value",
    "11.2 g/dL",
    "Standard Range",
    "Male: 13.2 - 16.6 g/dL",
    "Female: 11.6 - 15.0 g/dL",
  ]),
  rows: [
    row("Hemoglobin A1c", "6.9", "%", "4.0 - 5.6", 4, 5.6, "H"),
    row("Glucose", "198", "mg/dL", "65 - 99", 65, 99, "H"),
    row("LDL Cholesterol", "96", "mg/dL", "<100", null, 100),
    row("eGFR", "52", "mL/min/1.73m2", ">59", 59, null, "L"),
    row("TSH", "1.82", "uIU/mL", "0.45 - 4.50", 0.45, 4.5),
    row("Hemoglobin", "11.2", "g/dL", "Male: 13.2 - 16.6 Female: 11.6 - 15.0", null, null),
  ],
};

const portalFieldsWithFlagTitles: LabFixture = {
  name: "portal fields with a flag title, word results and a note",
  text: pasteLines([
    "Test",
    "SARS-CoV-2 PCR",
    "Result",
    "Not Detected",
    "Reference Range",
    "Not Detected",
    "Test",
    "Strep A Antigen",
    "Result",
    "Positive",
    "Flag",
    "Abnormal",
    "Reference Range",
    "Negative",
    "Test",
    "Urine Culture",
    "Result",
    "See Comment",
    "Test",
    "Ferritin",
    "Result",
    "8 ng/mL",
    "Flag",
    "L",
    "Reference Range",
    "15 - 150 ng/mL",
  ]),
  rows: [
    row("SARS-CoV-2 PCR", "Not Detected", "", "Not Detected", null, null),
    row("Strep A Antigen", "Positive", "", "Negative", null, null, "ABNORMAL"),
    noteRow("Urine Culture", "See Comment", "", ""),
    row("Ferritin", "8", "ng/mL", "15 - 150", 15, 150, "L"),
  ],
};

const tabbedInAndOutOfRange: LabFixture = {
  name: "pasted table cut by tabs with in-range and out-of-range columns",
  text: pasteLines([
    "Test Name\tIn Range\tOut Of Range\tReference Range\tLab",
    "Cholesterol, Total\t\t241 H\t<200 mg/dL\tEN",
    "HDL Cholesterol\t52\t\t>39 mg/dL\tEN",
    "Triglycerides\t\t171\t<150 mg/dL\tEN",
    "Glucose\t88\t\t65-99 mg/dL\tEN",
    "Vitamin D, 25-OH\t\t21 L\t30-100 ng/mL\tEN",
    "Urine Protein\t\tPositive\tNegative\tEN",
  ]),
  rows: [
    row("Cholesterol, Total", "241", "mg/dL", "<200", null, 200, "H"),
    row("HDL Cholesterol", "52", "mg/dL", ">39", 39, null),
    row("Triglycerides", "171", "mg/dL", "<150", null, 150, "H"),
    row("Glucose", "88", "mg/dL", "65-99", 65, 99),
    row("Vitamin D, 25-OH", "21", "ng/mL", "30-100", 30, 100, "L"),
    row("Urine Protein", "Positive", "", "Negative", null, null, "ABNORMAL"),
  ],
};

const pastedNotes: LabFixture = {
  name: "pasted lines whose result is a note, with the reference after it",
  text: pasteLines([
    "Test Result Flag Units Reference Range",
    "HCV Antibody See Note Non-Reactive",
    "Hepatitis B Core Ab Pending Negative",
    "Cortisol, AM TNP mcg/dL 6.2-19.4",
    "Potassium QNS mmol/L 3.5-5.1",
    "Sodium 138 mmol/L 135-145",
  ]),
  rows: [
    noteRow("HCV Antibody", "See Note", "", "Non-Reactive"),
    noteRow("Hepatitis B Core Ab", "Pending", "", "Negative"),
    row("Sodium", "138", "mmol/L", "135-145", 135, 145),
  ],
  notes: [["Cortisol, AM", "TNP"], ["Potassium", "QNS"]],
};

const pastedUrinalysis: LabFixture = {
  name: "pasted urinalysis with words and grades",
  text: pasteLines([
    "URINALYSIS",
    "Color Yellow Yellow",
    "Clarity Cloudy A Clear",
    "Protein 1+ A Negative",
    "Glucose, Urine Negative Negative",
    "Ketones Trace A Negative",
    "Occult Blood Large A Negative",
    "WBC, Urine 12 H /HPF 0-5",
    "Casts, Hyaline 3 H /LPF 0-2",
    "Bacteria Few None Seen",
  ]),
  rows: [
    row("Color", "Yellow", "", "Yellow", null, null),
    row("Clarity", "Cloudy", "", "Clear", null, null, "ABNORMAL"),
    // Blood has a protein and ketones too: under a heading over urine's tests alone they are named with it.
    row("Protein, Urine", "1+", "", "Negative", null, null, "ABNORMAL"),
    row("Glucose, Urine", "Negative", "", "Negative", null, null),
    row("Ketones, Urine", "Trace", "", "Negative", null, null, "ABNORMAL"),
    row("Occult Blood", "Large", "", "Negative", null, null, "ABNORMAL"),
    row("WBC, Urine", "12", "/HPF", "0-5", 0, 5, "H"),
    row("Casts, Hyaline", "3", "/LPF", "0-2", 0, 2, "H"),
    row("Bacteria", "Few", "", "None Seen", null, null),
  ],
};

const pastedSerology: LabFixture = {
  name: "pasted serology with titers",
  text: pasteLines([
    "ANA Screen, IFA Positive Abnormal Negative",
    "ANA Titer 1:320 H <1:80",
    "dsDNA Ab 4 IU/mL <5",
    "Measles IgG Immune >1.09",
    "Hepatitis B Surface Ab 8 L mIU/mL >=10",
    "Cold Agglutinin Titer 1:8 <1:32",
  ]),
  rows: [
    row("ANA Screen, IFA", "Positive", "", "Negative", null, null, "ABNORMAL"),
    row("ANA Titer", "1:320", "", "<1:80", null, null, "H"),
    row("dsDNA Ab", "4", "IU/mL", "<5", null, 5),
    row("Measles IgG", "Immune", "", ">1.09", 1.09, null),
    row("Hepatitis B Surface Ab", "8", "mIU/mL", ">=10", 10, null, "L"),
    row("Cold Agglutinin Titer", "1:8", "", "<1:32", null, null),
  ],
};

const pastedLabelledReferences: LabFixture = {
  name: "pasted lines with references labelled by sex and goal, continued on the next line",
  text: pasteLines([
    "Test Result Flag Units Reference Range",
    "Hemoglobin 12.4 g/dL Male: 13.2-16.6",
    "Female: 11.6-15.0",
    "Hematocrit 36.0 % Male: 38.3-48.6",
    "Female: 35.5-44.9",
    "Cholesterol 224 H mg/dL Desirable: <200",
    "Free T4 1.1 ng/dL Adult: 0.8-1.8",
  ]),
  rows: [
    row("Hemoglobin", "12.4", "g/dL", "Male: 13.2-16.6 Female: 11.6-15.0", null, null),
    row("Hematocrit", "36.0", "%", "Male: 38.3-48.6 Female: 35.5-44.9", null, null),
    row("Cholesterol", "224", "mg/dL", "Desirable: <200", null, 200, "H"),
    row("Free T4", "1.1", "ng/dL", "Adult: 0.8-1.8", null, null),
  ],
};

const pastedUnitSpellings: LabFixture = {
  name: "pasted lines with units of every spelling, known or not",
  text: pasteLines([
    "Platelet Count 96 Low Thousand/uL 140 - 400",
    "RBC 3.9 Million/uL 3.8 - 5.1",
    "WBC 11.8 High x10^3/uL 4.0 - 11.0",
    "Neutrophils, Absolute 8.9 H 10*3/uL 1.4 - 7.0",
    "Lymphocytes, Absolute 1.2 x10E3/uL 0.7 - 3.1",
    "eGFR 31 L mL/min/1.73m2 >59",
    "Microalbumin/Creatinine 88 H mg/g creat <30",
    "GGT 71 H IU/L 3 - 70",
    "Osmolality, Serum 301 H mOsm/kg 275 - 295",
    "Anti-TPO 112 H AU/mL <35",
    "Lipoprotein (a) 182 H nmol 0 - 75",
  ]),
  rows: [
    row("Platelet Count", "96", "Thousand/uL", "140 - 400", 140, 400, "L"),
    row("RBC", "3.9", "Million/uL", "3.8 - 5.1", 3.8, 5.1),
    row("WBC", "11.8", "x10^3/uL", "4.0 - 11.0", 4, 11, "H"),
    row("Neutrophils, Absolute", "8.9", "10*3/uL", "1.4 - 7.0", 1.4, 7, "H"),
    row("Lymphocytes, Absolute", "1.2", "x10E3/uL", "0.7 - 3.1", 0.7, 3.1),
    row("eGFR", "31", "mL/min/1.73m2", ">59", 59, null, "L"),
    row("Microalbumin/Creatinine", "88", "mg/g creat", "<30", null, 30, "H"),
    row("GGT", "71", "IU/L", "3 - 70", 3, 70, "H"),
    row("Osmolality, Serum", "301", "mOsm/kg", "275 - 295", 275, 295, "H"),
    row("Anti-TPO", "112", "AU/mL", "<35", null, 35, "H"),
    heldRow('its unit "nmol" is not one the reader knows', "Lipoprotein (a)", "182", "nmol", "0 - 75", "H"),
  ],
};

const exportWithStatus: LabFixture = {
  name: "text export with a status column kept by blanks",
  text: pasteLines([
    "Test              Result    Units     Reference      Status",
    "INR               2.6                 0.9-1.1        Final",
    "PT                28.4      sec       9.4-12.5       Final",
    "Fibrinogen        480       mg/dL     200-450        Corrected",
    "Antithrombin III  71        %         80-120         Final",
  ]),
  rows: [
    row("INR", "2.6", "", "0.9-1.1", 0.9, 1.1, "H"),
    row("PT", "28.4", "sec", "9.4-12.5", 9.4, 12.5, "H"),
    row("Fibrinogen", "480", "mg/dL", "200-450", 200, 450, "H"),
    row("Antithrombin III", "71", "%", "80-120", 80, 120, "L"),
  ],
};

const exportOverPages: LabFixture = {
  name: "text of a report going on over a page break under the same header",
  collected: "2025-01-22",
  text: pasteLines([
    "Summit Reference Laboratories",
    "Date Collected: 01/22/2025",
    "Test Result Flag Units Reference Interval",
    "Vitamin B12 180 L pg/mL 232-1245",
    "Folate 4.1 ng/mL >3.0",
    "",
    "--- Page Break ---",
    "",
    "Patient: Jane Doe MRN: 00482913 Printed: 01/23/2025",
    "Page 2 of 2",
    "Homocysteine 18.2 H umol/L 0.0-14.5",
    "Methylmalonic Acid 512 H nmol/L 87-318",
    "WBC 6.1 5.8 x10E3/uL 3.4-10.8",
  ]),
  rows: [
    row("Vitamin B12", "180", "pg/mL", "232-1245", 232, 1245, "L"),
    row("Folate", "4.1", "ng/mL", ">3.0", 3, null),
    row("Homocysteine", "18.2", "umol/L", "0.0-14.5", 0, 14.5, "H"),
    row("Methylmalonic Acid", "512", "nmol/L", "87-318", 87, 318, "H"),
    heldRow("its value column holds more than one value", "WBC", "6.1", "x10E3/uL", "3.4-10.8"),
  ],
};

const valuesWithUnitGlued: LabFixture = {
  name: "pasted lines with units and flags glued to the value",
  text: pasteLines([
    "Glucose 198mg/dL (70-99) H",
    "Hemoglobin A1c 6.9% H 4.0-5.6",
    "Potassium 3.1L mmol/L 3.5-5.1",
    "Creatinine 0.8 mg/dL 0.6-1.1",
  ]),
  rows: [
    row("Glucose", "198", "mg/dL", "70-99", 70, 99, "H"),
    row("Hemoglobin A1c", "6.9", "%", "4.0-5.6", 4, 5.6, "H"),
    row("Potassium", "3.1", "mmol/L", "3.5-5.1", 3.5, 5.1, "L"),
    row("Creatinine", "0.8", "mg/dL", "0.6-1.1", 0.6, 1.1),
  ],
};

const clinicNote: LabFixture = {
  name: "a clinic note with prose around a few lab lines",
  text: pasteLines([
    "Follow-up visit. Patient reports fatigue for 3 weeks and 2 episodes of dizziness.",
    "She was seen in the ED on 03/02/2025 and given 1 L of fluids.",
    "Labs today:",
    "Hemoglobin 9.8 L g/dL 11.6-15.0",
    "Ferritin 6 L ng/mL 15-150",
    "Plan: start oral iron 325 mg daily, recheck in 6 weeks.",
  ]),
  rows: [
    row("Hemoglobin", "9.8", "g/dL", "11.6-15.0", 11.6, 15, "L"),
    row("Ferritin", "6", "ng/mL", "15-150", 15, 150, "L"),
  ],
};

const resultCards: LabFixture = {
  name: "result cards with word results, a note and a flag in brackets",
  text: pasteLines([
    "Hemoglobin A1c",
    "Result: 6.9 % (H)",
    "Status: Final",
    "Reference range: 4.0-5.6",
    "",
    "Chlamydia trachomatis RNA",
    "Result: Not Detected",
    "Performing Lab: Summit Reference Laboratories",
    "Reference range: Not Detected",
    "",
    "Hepatitis C Antibody",
    "Result: See Note",
    "Reference range: Non-Reactive",
    "",
    "Vitamin D, 25-Hydroxy",
    "Result: 19 ng/mL",
    "Abnormal Flag: Low",
    "Reference range: 30-100",
  ]),
  rows: [
    row("Hemoglobin A1c", "6.9", "%", "4.0-5.6", 4, 5.6, "H"),
    row("Chlamydia trachomatis RNA", "Not Detected", "", "Not Detected", null, null),
    noteRow("Hepatitis C Antibody", "See Note", "", "Non-Reactive"),
    row("Vitamin D, 25-Hydroxy", "19", "ng/mL", "30-100", 30, 100, "L"),
  ],
};

const fixedWidthWithFlags: LabFixture = {
  name: "fixed-width text file with flag and status columns",
  text: pasteLines([
    "THYROID AND IRON STUDIES",
    "Test Name          Result    Flag   Units      Reference Range    Status",
    "TSH                7.92      H      uIU/mL     0.45-4.50          Final",
    "Free T4            0.71      L      ng/dL      0.82-1.77          Final",
    "TPO Antibodies     212       H      IU/mL      0-34               Final",
    "Iron               41        L      ug/dL      27-159             Corrected",
    "Transferrin Sat    12               %          15-55              Final",
    "Ferritin           Pending          ng/mL      15-150",
  ]),
  rows: [
    row("TSH", "7.92", "uIU/mL", "0.45-4.50", 0.45, 4.5, "H"),
    row("Free T4", "0.71", "ng/dL", "0.82-1.77", 0.82, 1.77, "L"),
    row("TPO Antibodies", "212", "IU/mL", "0-34", 0, 34, "H"),
    row("Iron", "41", "ug/dL", "27-159", 27, 159, "L"),
    row("Transferrin Sat", "12", "%", "15-55", 15, 55, "L"),
    noteRow("Ferritin", "Pending", "ng/mL", "15-150"),
  ],
};

const tabbedPortal: LabFixture = {
  name: "portal table pasted with tabs, value and unit in one cell",
  text: pasteLines([
    "Component\tValue\tStandard Range\tFlag",
    "Hemoglobin A1c\t7.4 %\t4.0 - 5.6 %\tHigh",
    "Creatinine\t1.02 mg/dL\t0.57 - 1.00 mg/dL\tHigh",
    "HIV Screen\tNon-Reactive\tNon-Reactive\t",
    "Chlamydia NAAT\tNot Detected\tNot Detected\t",
    "Vitamin B12\t1,450 pg/mL\t232 - 1,245 pg/mL\tHigh",
  ]),
  rows: [
    row("Hemoglobin A1c", "7.4", "%", "4.0 - 5.6", 4, 5.6, "H"),
    row("Creatinine", "1.02", "mg/dL", "0.57 - 1.00", 0.57, 1, "H"),
    row("HIV Screen", "Non-Reactive", "", "Non-Reactive", null, null),
    row("Chlamydia NAAT", "Not Detected", "", "Not Detected", null, null),
    row("Vitamin B12", "1,450", "pg/mL", "232 - 1,245", 232, 1245, "H"),
  ],
};

// A time point column and a collection time column, the later points under no name.
const pastedTimeColumns: LabFixture = {
  name: "pasted rows under a time point column and a collection time column, later points under no name",
  collected: "2025-03-14",
  text: pasteLines([
    "Collected: 03/14/2025",
    "Test\tTime\tResult\tUnits\tCollection Time\tReference Range",
    "Sodium\t\t139\tmmol/L\t08:05\t136-145",
    "Glucose\tFasting\t92\tmg/dL\t08:05\t70-99",
    "\t1 Hour\t150\tmg/dL\t09:05\t<180",
    "\t2 Hour\t118\tmg/dL\t10:05\t<140",
  ]),
  rows: [
    row("Sodium", "139", "mmol/L", "136-145", 136, 145),
    row("Glucose, Fasting", "92", "mg/dL", "70-99", 70, 99),
    row("Glucose, 1 Hour", "150", "mg/dL", "<180", null, 180),
    row("Glucose, 2 Hour", "118", "mg/dL", "<140", null, 140),
  ],
};

// A urinalysis going on, with no heading of its own, to a blood count's rows in its units; then a day's collection of urine.
const BLOOD_UNIT = (unit: string) => `it is printed under "URINALYSIS" in ${unit}, a unit no test of urine is printed in, so whether it was measured in urine or in blood cannot be told`;
const urinalysisOverCountUnits: LabFixture = {
  name: "urinalysis whose last rows print a blood count's units, over a day's urine collection",
  collected: "2025-03-24",
  text: pasteLines([
    "Collected: 03/24/2025 08:15",
    "URINALYSIS",
    "Test                 Result        Reference Range     Units",
    "Specific Gravity     1.021         1.005-1.030",
    "Protein              30            0-14                mg/dL",
    "WBC                  3             0-5                 /HPF",
    "WBC                  11.8          4.0-11.0            x10^9/L",
    "Hemoglobin           10.4          12.0-16.0           g/dL",
    "",
    "24-HOUR URINE",
    "Test                 Result        Reference Range     Units",
    "Protein              412           0-150               mg/24h",
    "Creatinine           1.2           0.8-1.8             g/24h",
  ]),
  rows: [
    row("Specific Gravity", "1.021", "", "1.005-1.030", 1.005, 1.03),
    { ...row("Protein", "30", "mg/dL", "0-14", 0, 14, "H"), held: 'it is printed under "URINALYSIS" beside "WBC" in x10^9/L, a unit no test of urine is printed in, so whether it was measured in urine or in blood cannot be told' },
    { ...row("WBC", "3", "/HPF", "0-5", 0, 5), held: 'it is printed under "URINALYSIS" beside "WBC" in x10^9/L, a unit no test of urine is printed in, so whether it was measured in urine or in blood cannot be told' },
    { ...row("WBC", "11.8", "x10^9/L", "4.0-11.0", 4, 11, "H"), held: BLOOD_UNIT("x10^9/L") },
    { ...row("Hemoglobin", "10.4", "g/dL", "12.0-16.0", 12, 16, "L"), held: BLOOD_UNIT("g/dL") },
    row("Protein, 24-hour urine", "412", "mg/24h", "0-150", 0, 150, "H"),
    row("Creatinine, 24-hour urine", "1.2", "g/24h", "0.8-1.8", 0.8, 1.8),
  ],
};

export const PASTED_LAYOUTS: readonly LabFixture[] = [
  urinalysisOverCountUnits,
  pastedTimeColumns,
  hospitalExport,
  pastedBracketFlags,
  portalFieldLines,
  portalFieldsWithFlagTitles,
  tabbedInAndOutOfRange,
  pastedNotes,
  pastedUrinalysis,
  pastedSerology,
  pastedLabelledReferences,
  pastedUnitSpellings,
  exportWithStatus,
  exportOverPages,
  valuesWithUnitGlued,
  clinicNote,
  resultCards,
  fixedWidthWithFlags,
  tabbedPortal,
];
