// Long test names cut at each of their blanks, read back as one name; and
// lines of other kinds above or under a row, read as no part of its name;
// names broken at a hyphen joined whole.
import { describe, expect, it } from "vitest";
import { endsInIonCharge, endsWrappedName, joinedName, startsWrappedName } from "./wrappedNames";

const LONG_NAMES = [
  "Alkaline Phosphatase",
  "Thyroid Stimulating Hormone (TSH)",
  "Alanine Aminotransferase (ALT)",
  "Aspartate Aminotransferase (AST)",
  "Gamma Glutamyl Transferase",
  "Lactate Dehydrogenase",
  "Creatine Kinase",
  "White Blood Cell Count",
  "Red Blood Cell Count",
  "Mean Corpuscular Volume (MCV)",
  "Mean Corpuscular Hemoglobin Concentration",
  "Red Cell Distribution Width",
  "Estimated Glomerular Filtration Rate",
  "Prostate Specific Antigen",
  "C-Reactive Protein (CRP)",
  "Total Iron Binding Capacity",
  "Transferrin Saturation",
  "Activated Partial Thromboplastin Time",
  "Prothrombin Time",
  "Erythrocyte Sedimentation Rate",
  "Creatinine Clearance",
  "Uric Acid",
  "Total Cholesterol",
  "Free Thyroxine Index",
];

// Each cut of each name: the words before it and the words after.
const cuts = LONG_NAMES.flatMap((name) => {
  const words = name.split(" ");
  return words.slice(1).map((_, at) => [words.slice(0, at + 1).join(" "), words.slice(at + 1).join(" ")] as const);
});

describe("a long name wrapped at a blank", () => {
  it.each([...cuts, ["Blood Urea", "Nitrogen (BUN)"] as const])("%s over %s starts one name", (above, rest) => {
    expect(startsWrappedName(above, rest)).toBe(true);
  });
});

describe("a line above a row that is no part of its name", () => {
  it.each([
    ["Liver Function", "ALT"],
    ["LIVER PANEL", "Alkaline Phosphatase"],
    ["Complete Blood Count", "White Blood Cell Count"],
    ["THYROID", "TSH"],
    ["Hemoglobin", "Hgb"],
    ["Asthma", "Glucose"],
    ["Blood", "Urea Nitrogen (BUN)"],
    ["Glucose", "Sodium"],
    ["Lipid Panel", "Total Cholesterol"],
    ["Iron Studies", "Ferritin"],
    ["Kidney", "Creatinine"],
    ["Results:", "Sodium"],
    ["Hi Jane,", "Glucose"],
  ])("%s over %s", (above, name) => {
    expect(startsWrappedName(above, name)).toBe(false);
  });
});

describe("the rest of a long name under its row", () => {
  it.each([
    ["Alkaline", "Phosphatase"],
    ["Thyroid Stimulating", "Hormone (TSH)"],
    ["Blood Urea", "Nitrogen (BUN)"],
    ["White Blood", "Cell Count"],
    ["Mean Corpuscular", "Volume (MCV)"],
    ["C-Reactive", "Protein (CRP)"],
    ["Gamma Glutamyl", "Transferase"],
    ["Estimated Glomerular", "Filtration Rate"],
  ])("%s over %s ends one name", (name, below) => {
    expect(endsWrappedName(name, below)).toBe(true);
  });

  it.each([
    ["Creatinine", "Hemoglobin"],
    ["Platelets", "Complete Blood Count"],
    ["Glucose, Fasting", "Liver Function Tests"],
    ["Bilirubin, Total", "Lipid Panel"],
    ["Sodium", "CHEMISTRY"],
    ["Potassium", "Specimen hemolyzed."],
  ])("%s over %s does not", (name, below) => {
    expect(endsWrappedName(name, below)).toBe(false);
  });
});

describe("a line of words above a table's first row", () => {
  it.each([
    ["Sarah Vincent", "Glucose", false],
    ["Maria Vidal", "Sodium", false],
    ["Raj Kumar", "Potassium", false],
    ["Alkaline", "Phosphatase", true],
    ["Alanine", "Aminotransferase (ALT)", true],
    ["Blood Urea", "Nitrogen (BUN)", true],
  ])("%s over %s starts one name: %s", (above, name, joins) => {
    expect(startsWrappedName(above, name, false)).toBe(joins);
  });
});

describe("a name broken at a hyphen", () => {
  // Each long name hyphenated inside each word of five letters or more, as a narrow column breaks it.
  const hyphenated = LONG_NAMES.flatMap((name) =>
    [...name.matchAll(/\p{L}{5,}/gu)].map((word) => {
      const at = word.index + 2;
      return [name.slice(0, at) + "-", name.slice(at), name] as const;
    }),
  );

  it.each([...hyphenated, ["Anti-", "Xa activity", "Anti-Xa activity"] as const])(
    "%s over %s is %s",
    (first, rest, name) => {
      expect([startsWrappedName(first, rest), endsWrappedName(first, rest)]).toEqual([true, true]);
      expect(joinedName(first, rest)).toBe(name);
    },
  );
});

describe("a name ending in an anion's charge", () => {
  it.each([
    ["cCl-", true],
    ["HCO3-", true],
    ["Bicarbonate, cHCO3-", true],
    ["Alanine amino-", false],
    ["Vitamin D, 25-", false],
    ["Anti-", false],
  ])("%s: %s", (name, ion) => {
    expect(endsInIonCharge(name)).toBe(ion);
  });
});
