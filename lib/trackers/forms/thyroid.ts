// The thyroid entry dialog: groups shown by episode type, in dialog order.
import * as def from "../definitions/thyroid";
import type { EntryFormSchema } from "./schema";
import { CLOSING_SECTIONS, actionBoxes, amount, box, checks, closingFields, forTypes, pick, plain, severityField, text, typeCardsField } from "./template";

const T = "episodeType";
const lab = (name: string, label: string, placeholder: string, hint?: string) => amount(name, label, "labs", "number", placeholder, hint ? { hint } : {});

export const THYROID_FORM: EntryFormSchema = {
  sections: [plain("type"), plain("symptoms"), plain("labs", "Lab values"), plain("medication", "Medication"), plain("emergency", "Emergency check"), ...CLOSING_SECTIONS],
  fields: [
    typeCardsField(T, def.EPISODE_TYPES, "What type of event?", "symptoms"),
    ...forTypes(T, ["symptoms", "general"], [
      pick("direction", "Which direction does it feel like?", "symptoms", [
        { value: "hypo", label: "Hypo (under-active — slow, cold, tired)" },
        { value: "hyper", label: "Hyper (over-active — racing, hot, wired)" },
        { value: "mixed", label: "Mixed / swinging" },
        { value: "unsure", label: "Not sure" },
      ], "Select direction"),
      checks("hypoSymptoms", "Hypothyroid symptoms (under-active)", "symptoms", def.HYPO_SYMPTOMS),
      checks("hyperSymptoms", "Hyperthyroid symptoms (over-active)", "symptoms", def.HYPER_SYMPTOMS),
    ]),
    ...forTypes(T, ["labs", "general"], [
      lab("tsh", "TSH", "e.g. 2.5", def.LAB_REFERENCE_RANGES.tsh),
      lab("freeT4", "Free T4", "e.g. 1.2", def.LAB_REFERENCE_RANGES.freeT4),
      lab("freeT3", "Free T3", "e.g. 3.1", def.LAB_REFERENCE_RANGES.freeT3),
      lab("tpoAntibodies", "TPO antibodies (Hashimoto's marker)", "e.g. 35"),
      lab("trab", "TRAb (TSH-receptor / Graves' marker)", "e.g. 1.2"),
      { ...text("labNotes", "Lab notes (units, reference ranges from your report)", "labs", "Assay, units, lab's own ranges..."), control: "textarea", rows: 2 },
    ]),
    ...forTypes(T, ["medication", "general"], [
      text("medName", "Medication name", "medication", "levothyroxine, methimazole, etc."),
      amount("medDoseMcg", "Dose (mcg)", "medication", "number", "e.g. 75"),
      box("takenFasting", "Taken fasting / empty stomach", "medication"),
      box("recentDoseChange", "Recent dose change", "medication"),
    ]),
    box("feverPresent", "Fever", "emergency"),
    box("confusionAgitation", "Confusion or agitation", "emergency"),
    box("extremeColdDrowsy", "Extreme cold + drowsiness / unresponsive", "emergency"),
    severityField("thyroid"),
    ...actionBoxes([
      ["erVisit", "ER / urgent care visit"],
      ["endoNotified", "Endocrinologist notified"],
    ]),
    ...closingFields(),
  ],
};
