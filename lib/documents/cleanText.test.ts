import { describe, expect, it } from "vitest";
import { cleanPdfText } from "./cleanText";

describe("cleanPdfText", () => {
  it.each([
    ["units stay whole", "Creatinine 5.4 mg/dL, TSH 12 mIU/L, 140 mEq and 3 x10^3/uL", "Creatinine 5.4 mg/dL, TSH 12 mIU/L, 140 mEq and 3 x10^3/uL"],
    ["case changes kept as written", "HgbA1c HbA1c ElevatedGlucose PLT 250 x10E3/uL TSH 2.1 µUI/mL MCV 88 fL", "HgbA1c HbA1c ElevatedGlucose PLT 250 x10E3/uL TSH 2.1 µUI/mL MCV 88 fL"],
    ["lab names and glued units stay whole", "Glucose 19mg/dL, BP 120/80mmHg, pH 7.31, eGFR 58, IgG 1,200 mg/dL, IgM, pCO2 48, pO2 80", "Glucose 19mg/dL, BP 120/80mmHg, pH 7.31, eGFR 58, IgG 1,200 mg/dL, IgM, pCO2 48, pO2 80"],
    ["nucleic-acid words stay whole", "mRNA cfDNA lncRNA", "mRNA cfDNA lncRNA"],
    ["no blank put into a word", "xmg/dLy mIU/mL", "xmg/dLy mIU/mL"],
    ["broken words in any case", "Kyphosi s and KYPHOSI S, Iordosis, THORACOLUMBAR", "kyphosis and kyphosis, lordosis, thoracolumbar"],
    ["blank before punctuation", "Impression : normal .\nNext ; one", "Impression: normal.\nNext; one"],
    ["white space evened out", "  a \t  b\r\n\r\n\r\n\r\nc\n\n\n\nd  ", "a b\n\nc\n\nd"],
    ["placeholder-like text is restored exactly", "mg/dL mg/dL mEq mRNA", "mg/dL mg/dL mEq mRNA"],
  ])("%s", (_, raw, cleaned) => {
    expect(cleanPdfText(raw)).toBe(cleaned);
  });
});
