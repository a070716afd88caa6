// The joint / MSK event form, section by section in the order the dialog shows it.
import * as def from "../definitions/joint";
import { episodeTypeField } from "./common";
import { CLOSING_SECTIONS, TREATMENT_SECTIONS, checkBox, chipList, closingFields, ratedField, severityField, treatmentFields } from "./day-events";
import type { EntryFormSchema, FormState } from "./schema";

const typeIn = (types: readonly string[]) => (form: FormState) => types.includes(String(form.episodeType));
export const isMuscleType = typeIn(def.MUSCLE_TYPES);
export const isCrossListable = typeIn(def.CROSS_LISTABLE_TYPES);

export const JOINT_FORM: EntryFormSchema = {
  sections: [
    { id: "type", title: "Event Type" },
    { id: "where", title: "Joint(s) Affected" },
    { id: "severity", title: "Severity" },
    { id: "selfReduced", title: "Self-reduced" },
    { id: "findings", title: "Physical Findings" },
    { id: "rom", title: "Range of Motion" },
    { id: "trigger", title: "Trigger Activity" },
    ...TREATMENT_SECTIONS,
    { id: "attachments", title: "Attachments" },
    ...CLOSING_SECTIONS,
  ],
  fields: [
    { ...episodeTypeField(def.EPISODE_TYPES, def.getEpisodeType), initial: "subluxation" },
    {
      name: "crossListedIn",
      kind: "list",
      control: "box",
      options: ["joint", "neuro"],
      label: "⇄ Also log under Neuro / Neuromuscular",
      section: "type",
      hint: "One event, surfaced in both the MSK and Neuro views — so your rheumatologist and neurologist each see it. Editing or deleting it in either place updates both.",
      showWhen: isCrossListable,
    },
    { ...chipList("jointAffected", "Joint(s) Affected", "where", def.JOINT_LOCATIONS), showWhen: (form) => !isMuscleType(form) },
    { ...chipList("musclesAffected", "💪 Muscle(s) Affected", "where", def.MUSCLE_GROUPS, false), showWhen: isMuscleType },
    severityField("joint"),
    { ...checkBox("selfReducedFlag", "Self-reduced (popped back without help)", "selfReduced"), showWhen: typeIn(["subluxation", "dislocation"]) },
    checkBox("swellingPresent", "Swelling present", "findings"),
    { ...ratedField("swellingScale", "Swelling", "findings", 5, "joint:swellingScale", "Swelling severity"), showWhen: { field: "swellingPresent" }, clearWhenHidden: true },
    checkBox("bruisingPresent", "Bruising present", "findings"),
    {
      name: "romImpactedPercent",
      kind: "integer",
      control: "slider",
      label: "Range of Motion",
      section: "rom",
      min: 0,
      max: 100,
      step: 5,
      initial: 100,
      omitValue: 100,
      heading: (form) => `Range of Motion: ${String(form.romImpactedPercent ?? 100)}% of normal`,
      hint: "100% = full normal ROM, 0% = completely locked / unable to move",
    },
    chipList("triggerActivity", "Trigger Activity", "trigger", def.JOINT_TRIGGERS),
    ...treatmentFields("joint", def.JOINT_TREATMENTS, "e.g., 5 min, 2 hours, 3 days"),
    ...closingFields({
      prefix: "joint",
      label: "Attachments (Optional)",
      help: "X-rays, MRI reports, photos of swelling/bruising, brace/sling photos.",
      failed: "Could not save.",
    }),
  ],
};
