// Genito-urinary definition: lists, the retention threshold, the live
// warnings and the urinary-infection triage.
import { GU_TYPES } from "./episode-types";
import { SEVERITY_LEVELS, type FormValues, type Warning, episodeTypeLookup, listOf, numeric, options } from "./shape";

export const ROUTE_KEY = "gu";
export const EPISODE_TYPES = GU_TYPES;
export const getEpisodeType = episodeTypeLookup(EPISODE_TYPES);
export { SEVERITY_LEVELS };

export const VOIDING_SYMPTOMS = options([
  ["frequency", "Increased frequency"], ["urgency", "Sudden urgency"], ["hesitancy", "Hesitancy (trouble starting)"],
  ["weak-stream", "Weak stream"], ["intermittency", "Stop/start stream"], ["straining", "Straining to void"],
  ["incomplete-emptying", "Feeling of incomplete emptying"], ["nocturia", "Waking at night to urinate"], ["double-voiding", "Double voiding"],
]);

export const PAIN_LOCATIONS = options([
  ["suprapubic", "Suprapubic / lower belly"], ["urethral", "Urethral / burning with urination"], ["flank", "Flank (kidney area)"],
  ["pelvic", "Pelvic"], ["perineal", "Perineal"], ["testicular", "Testicular"], ["labial", "Labial"], ["diffuse", "Diffuse / hard to localize"],
]);

export const INCONTINENCE_TYPES = options([
  ["stress", "Stress", "Leaks with cough, sneeze, laugh, or exertion"],
  ["urge", "Urge", "Sudden strong urge followed by leak before reaching bathroom"],
  ["overflow", "Overflow", "Dribbling due to bladder not emptying fully"],
  ["mixed", "Mixed", "Combination of stress and urge"],
  ["functional", "Functional", "Can't reach the bathroom in time (mobility or cognitive)"],
  ["other", "Other / unsure"],
]);

export const URINE_COLORS = options([
  ["clear", "Clear", "Very well hydrated or overhydrated"],
  ["pale-yellow", "Pale yellow", "Well hydrated — normal"],
  ["yellow", "Yellow", "Normal"],
  ["dark-yellow", "Dark yellow", "Mildly dehydrated"],
  ["amber", "Amber / orange", "Dehydrated or bilirubin"],
  ["pink", "Pink / light red", "Hematuria — log and monitor"],
  ["red", "Red", "Visible blood — warrants evaluation"],
  ["brown", "Brown / cola-colored", "Possible rhabdo, liver issue, or old blood"],
  ["cloudy", "Cloudy / foamy", "Possible infection or protein"],
]);

export const DISCHARGE_CHARACTERS = options([
  ["clear", "Clear"], ["white-milky", "White/milky"], ["yellow-green", "Yellow/green"], ["gray", "Gray"],
  ["cottage-cheese", "Cottage cheese"], ["bloody", "Bloody"], ["other", "Other"],
]);

/** Retained urine above this volume risks reflux and kidney damage. */
export const RETENTION_THRESHOLD_ML = 300;

export type TriageRoute = "uncomplicated" | "complicated" | "catheter" | "yeast" | "bv" | "sti_possible" | "hematuria_no_infection";

export const TRIAGE_ROUTES: Readonly<Record<TriageRoute, { level: "urgent" | "routine"; lines: readonly string[] }>> = {
  uncomplicated: {
    level: "routine",
    lines: [
      "Symptoms suggest a simple UTI. Telehealth or your primary care within 1-2 days is usually fine.",
      "Drink plenty of water. OTC phenazopyridine (AZO) helps burning but doesn't treat infection.",
      "Note: it turns urine bright orange — normal, not blood.",
    ],
  },
  complicated: {
    level: "urgent",
    lines: [
      "Fever or flank pain with UTI symptoms suggests the infection may have spread to your kidneys (pyelonephritis).",
      "This needs same-day evaluation — oral antibiotics may not be enough.",
      "Go to urgent care or your provider today. If you feel very unwell, go to the ER.",
    ],
  },
  catheter: {
    level: "urgent",
    lines: [
      "UTI with a urinary catheter (CAUTI) often requires catheter evaluation or change in addition to antibiotics.",
      "Contact your care team today — don't wait on this one.",
    ],
  },
  yeast: {
    level: "routine",
    lines: [
      "Typical yeast infection symptoms. OTC treatment (Monistat/fluconazole) is reasonable for a first or occasional episode.",
      "If this is your 4th+ this year, or OTC treatment isn't working, see a provider — may be resistant strain, diabetes, or immune issue.",
    ],
  },
  bv: {
    level: "routine",
    lines: [
      "Gray discharge with fishy odor suggests bacterial vaginosis (BV).",
      "BV needs prescription antibiotics — OTC yeast treatments won't help.",
      "Telehealth is fine for this; it's common and treatable.",
    ],
  },
  sti_possible: {
    level: "routine",
    lines: [
      "Yellow or green discharge warrants STI testing, especially with a new partner.",
      "Telehealth or a sexual health clinic can arrange testing discreetly.",
      "Many STIs have no symptoms — testing is the only way to know.",
    ],
  },
  hematuria_no_infection: {
    level: "urgent",
    lines: [
      "Blood in urine without infection symptoms needs evaluation to rule out kidney stones, bladder issues, or other causes.",
      "One episode after intense exercise can be normal, but recurrent or unexplained hematuria warrants urology referral.",
    ],
  },
};

/** Where urinary-infection signs should send the user; the first matching step decides. */
export function triageUrinaryInfection(v: FormValues): TriageRoute | null {
  const infection = v.infectionSuspected === true || v.episodeType === "infection";
  const blood = v.bloodVisible === true;
  if (!infection && !blood) return null;
  if (v.feverPresent === true || v.flankPain === true) return "complicated";
  if (v.recentCatheterUse === true && infection) return "catheter";
  if (blood && !infection) return "hematuria_no_infection";
  if (v.dischargeCharacter === "cottage-cheese") return "yeast";
  if (v.dischargeCharacter === "gray") return "bv";
  if (v.dischargeCharacter === "yellow-green") return "sti_possible";
  return "uncomplicated";
}

export function getWarnings(v: FormValues): Warning[] {
  const warnings: Warning[] = [];
  const retained = numeric(v.estimatedRetentionMl);
  if (v.retentionSuspected === true && retained !== null && retained > RETENTION_THRESHOLD_ML) {
    warnings.push({
      level: "destructive",
      title: "Retention over 300mL — seek care",
      lines: [
        "Urinary retention over 300mL risks ureteral reflux and kidney damage.",
        "If you cannot void or suspect significant retention, contact your care team or go to urgent care.",
        "If you have a catheter, this is a device emergency.",
      ],
    });
  }
  if (v.flankPain === true && v.feverPresent === true) {
    warnings.push({
      level: "destructive",
      title: "Flank pain + fever — urgent evaluation needed",
      lines: [
        "Flank pain with fever suggests the infection may have reached your kidneys (pyelonephritis).",
        "This requires prompt medical evaluation — oral antibiotics alone may not be sufficient.",
      ],
    });
  }
  if (v.bloodVisible === true) {
    warnings.push({
      level: "destructive",
      title: "Visible blood in urine",
      lines: [
        "Visible blood in urine always warrants evaluation.",
        "Some causes are benign (UTI, exercise) but others are not. Log this and contact your provider.",
      ],
    });
  }
  const route = triageUrinaryInfection(v);
  if (route) {
    const { level, lines } = TRIAGE_ROUTES[route];
    warnings.push({ level: level === "urgent" ? "destructive" : "warning", lines });
  }
  return warnings;
}

/** Pain severity is kept only while some pain location is ticked. */
export function keepsPainSeverity(v: FormValues): boolean {
  return listOf(v.painLocations).length > 0;
}
