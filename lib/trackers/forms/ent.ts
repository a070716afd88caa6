// The ear-nose-throat entry dialog: groups shown by episode type, in dialog order.
import * as def from "../definitions/ent";
import type { Option } from "../definitions/shape";
import type { EntryFormSchema, FormState, Measure } from "./schema";
import { CLOSING_SECTIONS, actionBoxes, amount, box, checks, closingFields, forTypes, pick, plain, severityField, shownWhile, typeCardsField } from "./template";

const DAYS: Measure = { quantity: "duration", unit: "days" };

const T = "episodeType";
const ticked = (field: string, value: string) => (form: FormState) => Array.isArray(form[field]) && (form[field] as string[]).includes(value);
const withDescription = (options: readonly Option[]) => options.map((o) => ({ value: o.value, label: o.description ? `${o.label} — ${o.description}` : o.label }));

export const ENT_FORM: EntryFormSchema = {
  sections: [
    plain("type"),
    plain("ear"),
    plain("hearing"),
    plain("tinnitus"),
    plain("vertigo"),
    plain("sinus"),
    plain("throat"),
    plain("nosebleed"),
    plain("context", "Recent context"),
    ...CLOSING_SECTIONS,
  ],
  fields: [
    typeCardsField(T, def.EPISODE_TYPES, "What type of event?", "ear"),
    ...forTypes(T, ["ear", "general"], [
      pick("earSide", "Which ear?", "ear", [
        { value: "left", label: "Left" },
        { value: "right", label: "Right" },
        { value: "both", label: "Both" },
      ], "Select side"),
      checks("earSymptoms", "Ear symptoms", "ear", def.EAR_SYMPTOMS),
      ...shownWhile(ticked("earSymptoms", "drainage"), [
        pick("drainageCharacter", "Drainage character", "ear", [
          { value: "clear", label: "Clear" },
          { value: "cloudy", label: "Cloudy" },
          { value: "purulent", label: "Purulent (yellow/green)" },
          { value: "bloody", label: "Bloody" },
          { value: "foul-smelling", label: "Foul-smelling" },
        ], "Select"),
      ]),
      box("feverPresent", "Fever present", "ear"),
      // Stored as `neckStiffness`: entries already saved use that name for the behind-the-ear box.
      box("neckStiffness", "Redness/swelling/tenderness behind the ear", "ear"),
    ]),
    ...forTypes(T, ["hearing", "general"], [
      box("hearingChanged", "Hearing has changed / decreased", "hearing"),
      ...shownWhile((f) => f.hearingChanged === true, [
        box("hearingSudden", "Came on suddenly (hours to a few days)", "hearing"),
        box("hearingWithVertigo", "With vertigo or dizziness", "hearing"),
      ]),
    ]),
    ...forTypes(T, ["tinnitus", "general"], [
      box("tinnitusPresent", "Ringing / buzzing (tinnitus)", "tinnitus"),
      { ...box("tinnitusPulsatile", "Pulses with my heartbeat", "tinnitus"), showWhen: { field: "tinnitusPresent" } },
    ]),
    ...forTypes(T, ["vertigo", "general"], [
      pick("vertigoType", "Vertigo / dizziness type", "vertigo", withDescription(def.VERTIGO_TYPES), "Select type"),
      box("vertigoWithHeadMovement", "Triggered by head movement", "vertigo"),
    ]),
    ...forTypes(T, ["sinus", "general"], [
      checks("sinusSymptoms", "Sinus symptoms", "sinus", def.SINUS_SYMPTOMS),
      amount("sinusDaysOngoing", "Days ongoing", "sinus", "integer", "e.g. 12", { measures: DAYS }),
    ]),
    ...forTypes(T, ["throat", "general"], [
      checks("throatSymptoms", "Throat / voice symptoms", "throat", def.THROAT_SYMPTOMS),
      ...shownWhile(ticked("throatSymptoms", "hoarseness"), [amount("hoarsenessDays", "Days hoarse", "throat", "integer", "e.g. 21", { measures: DAYS })]),
      box("difficultyBreathing", "Difficulty breathing", "throat"),
      box("drooling", "Can't swallow saliva / drooling", "throat"),
    ]),
    ...forTypes(T, ["nosebleed", "general"], [amount("nosebleedDurationMin", "Nosebleed duration (minutes of firm pressure)", "nosebleed", "integer", "e.g. 25", { measures: { quantity: "duration", unit: "minutes" } })]),
    box("recentURI", "Recent cold / URI", "context"),
    box("recentSwimming", "Recent swimming", "context"),
    box("recentAirTravel", "Recent air travel", "context"),
    severityField("ent"),
    ...actionBoxes([
      ["erVisit", "ER / urgent care visit"],
      ["entNotified", "ENT notified"],
    ]),
    ...closingFields(),
  ],
};
