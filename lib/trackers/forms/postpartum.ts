// The postpartum entry dialog: recovery, feeding and baby groups by section.
import * as def from "../definitions/postpartum";
import type { FormRules } from "./editorForm";
import type { EntryFormSchema } from "./schema";
import { CLOSING_SECTIONS, actionBoxes, amount, box, checks, closingFields, forTypes, pick, plain, severityField, shownWhile, typeCardsField } from "./template";

const T = "section";
const MOOD = ["moodLow", "moodAnxious", "intrusiveThoughts", "thoughtsOfHarm"] as const;

export const POSTPARTUM_FORM: EntryFormSchema = {
  sections: [plain("type"), plain("recovery"), plain("mood"), plain("feeding"), plain("infant"), ...CLOSING_SECTIONS],
  fields: [
    typeCardsField(T, def.EPISODE_TYPES, "What are you logging?", "recovery"),
    ...forTypes(T, ["recovery", "general"], [
      pick("lochiaFlow", "Bleeding (lochia)", "recovery", def.LOCHIA_FLOWS, "Flow level"),
      amount("padsSoakedPerHour", "Pads soaked per hour", "recovery", "number", "e.g. 1", { step: 0.5, measures: "count" }),
      pick("fundusFirmness", "Uterus (fundus) feels", "recovery", [
        { value: "firm", label: "Firm (good)" },
        { value: "boggy", label: "Soft / boggy" },
      ], "Firm / boggy"),
      box("largeClots", "Passing large clots (golf-ball+)", "recovery"),
      checks("recoverySymptoms", "Recovery symptoms", "recovery", def.RECOVERY_SYMPTOMS),
      box("feverPresent", "Fever", "recovery"),
      box("moodLow", "Low / down / tearful", "mood"),
      box("moodAnxious", "Anxious / on edge", "mood"),
      box("intrusiveThoughts", "Intrusive / scary thoughts", "mood"),
      box("thoughtsOfHarm", "Thoughts of harm (self or baby)", "mood"),
    ]),
    { name: "moodCheck", kind: "flag" },
    ...forTypes(T, ["feeding", "general"], [
      pick("feedMethod", "Feeding method", "feeding", def.FEED_METHODS, "Method"),
      pick("feedSideStarted", "Side started on", "feeding", def.SIDES, "Left / right / both"),
      amount("feedDurationLeftMin", "Left duration (min)", "feeding", "integer", undefined, { measures: { quantity: "duration", unit: "minutes" } }),
      amount("feedDurationRightMin", "Right duration (min)", "feeding", "integer", undefined, { measures: { quantity: "duration", unit: "minutes" } }),
      amount("bottleAmountMl", "Bottle (mL)", "feeding", "number", undefined, { measures: { quantity: "volume", unit: "ml" } }),
      amount("pumpedAmountMl", "Pumped (mL)", "feeding", "number", undefined, { measures: { quantity: "volume", unit: "ml" } }),
      box("supplyConcern", "Supply concern", "feeding"),
    ]),
    { name: "feedSideLast", kind: "text" },
    ...forTypes(T, ["infant", "general"], [
      pick("diaperType", "Diaper", "infant", def.DIAPER_TYPES, "Type"),
      amount("wetDiapers24h", "Wet diapers (24h)", "infant", "integer", "e.g. 8", { measures: "count" }),
      amount("infantSleepHours", "Sleep (hours)", "infant", "number", undefined, { step: 0.5, measures: "sleepHours" }),
      amount("infantWeightG", "Weight (g)", "infant", "number", undefined, { measures: { quantity: "weight", unit: "g" } }),
      amount("infantFeverTempF", "Temp (°F)", "infant", "number", "e.g. 98.6", { step: 0.1, measures: { quantity: "temperature", unit: "F" } }),
      box("jaundiceNoted", "Jaundice (yellow skin/eyes)", "infant"),
      ...shownWhile((f) => f.jaundiceNoted === true, [box("jaundiceSpreading", "Spreading down the body", "infant")]),
      box("infantFeedingPoorly", "Feeding poorly / hard to wake", "infant"),
    ]),
    ...forTypes(T, ["recovery"], [severityField("postpartum")]),
    ...actionBoxes([
      ["erVisit", "ER / urgent care"],
      ["providerNotified", "Provider / pediatrician notified"],
    ]),
    ...closingFields("Anything else..."),
  ],
};

/** The mood check is ticked with any mood box; the side a feed started on is also the last side fed. */
export const postpartumRules: FormRules = (_previous, next) => ({
  ...next,
  moodCheck: MOOD.some((f) => next[f] === true),
  feedSideLast: next.feedSideStarted ?? "",
});
