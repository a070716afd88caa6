// The adrenal entry dialog: groups shown by episode type, in dialog order.
import * as def from "../definitions/adrenal";
import type { EntryFormSchema, FormState } from "./schema";
import { CLOSING_SECTIONS, actionBoxes, amount, box, checks, closingFields, forTypes, pick, plain, severityField, shownWhile, text, typeCardsField } from "./template";

const T = "episodeType";
const direction = (form: FormState) => String(form.direction ?? "");
const lab = (name: string, label: string, placeholder: string, hint?: string) => amount(name, label, "labs", "number", placeholder, { step: 0.1, ...(hint ? { hint } : {}) });

export const ADRENAL_FORM: EntryFormSchema = {
  sections: [plain("type"), plain("symptoms"), plain("stressDose"), plain("crisis", "Crisis warning signs"), plain("labs", "Lab results"), ...CLOSING_SECTIONS],
  fields: [
    typeCardsField(T, def.EPISODE_TYPES, "What type of event?", "symptoms"),
    ...forTypes(T, ["symptoms", "general"], [
      pick("direction", "Direction", "symptoms", [
        { value: "insufficiency", label: "Insufficiency (too little cortisol)" },
        { value: "excess", label: "Excess (too much cortisol)" },
        { value: "unsure", label: "Unsure" },
      ], "Insufficiency, excess, or unsure?"),
      ...shownWhile((f) => ["insufficiency", "unsure", ""].includes(direction(f)), [checks("insufficiencySymptoms", "Insufficiency symptoms", "symptoms", def.INSUFFICIENCY_SYMPTOMS)]),
      ...shownWhile((f) => ["excess", "unsure"].includes(direction(f)), [checks("excessSymptoms", "Excess symptoms", "symptoms", def.EXCESS_SYMPTOMS)]),
    ]),
    ...forTypes(T, ["stress-dose", "general"], [
      box("stressDoseGiven", "Stress dose given", "stressDose"),
      text("stressDoseMed", "Medication", "stressDose", "e.g. hydrocortisone"),
      amount("stressDoseMg", "Dose (mg)", "stressDose", "number", "e.g. 20"),
      text("stressDoseReason", "Reason", "stressDose", "illness, fever, surgery, injury, vomiting…"),
      box("routeInjection", "Given as emergency IM injection (Solu-Cortef)", "stressDose"),
    ]),
    ...forTypes(T, ["crisis-warning", "general"], [
      box("vomiting", "Vomiting", "crisis"),
      box("unableToKeepMedsDown", "Can't keep steroids down", "crisis"),
      box("severeWeakness", "Severe weakness", "crisis"),
      box("confusion", "Confusion / altered mental state", "crisis"),
      box("emergencyInjectionUsed", "Emergency injection used", "crisis"),
    ]),
    ...forTypes(T, ["labs", "general"], [
      lab("cortisol", "Cortisol (µg/dL)", "e.g. 12", def.LAB_REFERENCE_RANGES.cortisol),
      lab("acth", "ACTH (pg/mL)", "e.g. 25"),
      lab("sodium", "Sodium (mmol/L)", "e.g. 138", def.LAB_REFERENCE_RANGES.sodium),
      lab("potassium", "Potassium (mmol/L)", "e.g. 4.2", def.LAB_REFERENCE_RANGES.potassium),
      text("labNotes", "Lab notes", "labs", "timing, fasting, test type…"),
    ]),
    severityField("adrenal"),
    ...actionBoxes([
      ["erVisit", "ER / urgent care visit"],
      ["endoNotified", "Endocrinologist notified"],
    ]),
    ...closingFields(),
  ],
};
