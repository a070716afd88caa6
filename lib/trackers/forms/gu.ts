// The genito-urinary entry dialog: groups shown by episode type, in dialog order.
import * as def from "../definitions/gu";
import type { Option } from "../definitions/shape";
import type { EntryFormSchema, FormState, Measure } from "./schema";
import { CLOSING_SECTIONS, actionBoxes, amount, box, checks, closingFields, forTypes, pick, plain, severityField, shownWhile, text, typeCardsField } from "./template";

const ML: Measure = { quantity: "volume", unit: "ml" };

const T = "episodeType";
const withDescription = (options: readonly Option[]) => options.map((o) => ({ value: o.value, label: o.description ? `${o.label} — ${o.description}` : o.label }));
const infectionShown = (form: FormState) => form.infectionSuspected === true || form.episodeType === "infection";
const hasPainLocation = (form: FormState) => Array.isArray(form.painLocations) && form.painLocations.length > 0;

export const GU_FORM: EntryFormSchema = {
  sections: [
    plain("type"),
    plain("voiding"),
    plain("retention"),
    plain("appearance"),
    plain("incontinence"),
    plain("pain"),
    plain("infection"),
    { id: "sexual", title: "Sexual health symptoms" },
    plain("pelvic", "Pelvic floor"),
    ...CLOSING_SECTIONS,
  ],
  fields: [
    typeCardsField(T, def.EPISODE_TYPES, "What type of event?", "voiding"),
    ...forTypes(T, ["voiding", "retention", "general"], [
      checks("voidingSymptoms", "Voiding symptoms", "voiding", def.VOIDING_SYMPTOMS),
      amount("voidingFrequency", "Times per day", "voiding", "integer", "e.g. 12", { measures: "count" }),
      amount("nocturia", "Times per night (nocturia)", "voiding", "integer", "e.g. 3", { measures: "count" }),
    ]),
    ...forTypes(T, ["retention", "voiding"], [
      box("retentionSuspected", "Urinary retention suspected", "retention"),
      ...shownWhile((f) => f.retentionSuspected === true, [
        amount("estimatedRetentionMl", "Estimated retained volume (mL)", "retention", "number", "e.g. 350", { measures: ML, hint: "If measured by bladder scan or straight cath" }),
        box("cathedRequired", "Catheterization required — manage in Maintain", "retention"),
        amount("cathedVolumeOut", "Volume drained (mL)", "retention", "number", "e.g. 650", { measures: ML, showWhen: { field: "cathedRequired" } }),
      ]),
    ]),
    ...forTypes(T, ["output", "voiding", "general"], [
      pick("color", "Urine appearance", "appearance", withDescription(def.URINE_COLORS), "Select color"),
      box("bloodVisible", "Visible blood", "appearance"),
    ]),
    ...forTypes(T, ["output"], [amount("outputMl", "Measured output (mL)", "appearance", "number", "e.g. 300", { measures: ML })]),
    ...forTypes(T, ["incontinence"], [
      pick("incontinenceType", "Type of incontinence", "incontinence", withDescription(def.INCONTINENCE_TYPES), "Select type"),
      box("padUsed", "Pad or protective garment used", "incontinence"),
      amount("padsSoaked", "Pads soaked in 24 hours", "incontinence", "integer", "e.g. 2", { measures: "count", showWhen: { field: "padUsed" } }),
    ]),
    ...forTypes(T, ["pain", "general"], [
      checks("painLocations", "Pain locations", "pain", def.PAIN_LOCATIONS),
      {
        name: "painSeverity",
        kind: "scale",
        label: "Pain severity",
        section: "pain",
        allowNone: false,
        voiceSlot: "gu:painSeverity",
        showWhen: hasPainLocation,
        storeWhen: hasPainLocation,
      },
      box("dysuria", "Burning or pain with urination (dysuria)", "pain"),
    ]),
    ...forTypes(T, ["infection", "general"], [box("infectionSuspected", "Infection suspected", "infection")]),
    ...shownWhile(infectionShown, [box("feverPresent", "Fever present", "infection")]),
    // One flank-pain box: with the pain questions, and with the infection ones once infection is in question.
    {
      ...box("flankPain", "Flank pain (kidney area)", "infection"),
      showWhen: (form) => ["pain", "general"].includes(String(form.episodeType)) || infectionShown(form),
    },
    ...shownWhile(infectionShown, [
      box("antibioticStarted", "Antibiotic started", "infection"),
      { ...text("antibioticName", "Antibiotic name", "infection", "Antibiotic name (e.g. nitrofurantoin)"), showWhen: { field: "antibioticStarted" } },
      box("recentCatheterUse", "Recent catheter use", "infection"),
    ]),
    ...forTypes(T, ["sexual-health", "general"], [
      box("dyspareunia", "Pain with sexual activity (dyspareunia)", "sexual"),
      box("dischargePresent", "Discharge present", "sexual"),
      { ...pick("dischargeCharacter", "Discharge character", "sexual", def.DISCHARGE_CHARACTERS, "Discharge character"), showWhen: { field: "dischargePresent" } },
      box("odorPresent", "Unusual odor", "sexual"),
    ]),
    ...forTypes(T, ["pelvic-floor", "general"], [
      box("prolapseSensation", "Sensation of something falling out (prolapse)", "pelvic"),
      box("pelvicPressure", "Pelvic pressure or heaviness", "pelvic"),
    ]),
    severityField("gu"),
    ...actionBoxes([
      ["erVisit", "ER visit"],
      ["urologyNotified", "Urology notified"],
    ]),
    ...closingFields(),
  ],
};
