// The lines-and-tubes entry dialog: the device, the problem grid and the
// groups each device and problem asks for.
import * as def from "../definitions/lines-tubes";
import type { EntryFormSchema, FormState } from "./schema";
import { CLOSING_SECTIONS, actionBoxes, amount, box, closingFields, forTypes, pick, plain, severityField, shownWhile, text, typeCardsField } from "./template";

const T = "problemType";

export const LINES_TUBES_FORM: EntryFormSchema = {
  sections: [
    plain("device"),
    plain("type"),
    plain("position", "Position"),
    plain("site", "Site appearance"),
    plain("flow"),
    plain("output", "Output"),
    plain("stopped", "If output has stopped — any of these?"),
    plain("breathing", "Breathing"),
    plain("pain"),
    ...CLOSING_SECTIONS,
  ],
  fields: [
    // Always chosen (a new entry starts on a PICC line), so it is always stored.
    { name: "deviceType", kind: "choice", label: "Which device?", section: "device", initial: "picc", options: def.DEVICES.map((d) => ({ value: d.id, label: `${d.group} — ${d.icon} ${d.name}` })) },
    text("deviceLabel", "Device label", "device", 'Optional label, e.g. "Right arm PICC"'),
    ...shownWhile((f) => def.isCentralLine(f) || def.isFeedingTube(f), [
      amount("daysSincePlacement", "Days since it was placed (optional)", "device", "integer", "e.g. 10", {
        measures: { quantity: "duration", unit: "days" },
        hint: (f: FormState) => (def.isFeedingTube(f) ? "Matters if it ever comes out — a fresh tract closes fast." : ""),
      }),
    ]),
    typeCardsField(T, def.EPISODE_TYPES, "What's going on?", "routine-check"),
    ...forTypes(T, ["dislodgement", "mechanical"], [
      box("partiallyDislodged", "Partially out / migrated / backed up", "position"),
      box("fullyDislodged", "Completely out", "position"),
    ]),
    ...forTypes(T, ["site-infection", "leakage", "skin-breakdown", "bleeding", "routine-check", "general", "pain"], [
      box("redness", "Redness", "site"),
      box("warmth", "Warmth", "site"),
      box("swelling", "Swelling", "site"),
      box("drainagePresent", "Drainage / pus", "site"),
      { ...text("drainageDescription", "Drainage description", "site", "Describe drainage (color, amount)"), showWhen: { field: "drainagePresent" } },
      box("odorPresent", "Odor", "site"),
      box("feverPresent", "Fever", "site"),
    ]),
    { name: "flushes", kind: "boolean", label: "It flushes / infuses normally", section: "flow", initial: true, showWhen: def.asksFlushes, storeWhen: def.asksFlushes },
    ...shownWhile(def.asksOutput, [
      { name: "draining", kind: "boolean", label: "Draining normally", section: "output", initial: true, storeWhen: def.asksOutput },
      box("noOutput", "No output", "output"),
      amount("outputMl", "Volume (mL)", "output", "number", "e.g. 200", { measures: { quantity: "volume", unit: "ml" } }),
      pick("outputColor", "Color", "output", def.OUTPUT_COLORS, "Select"),
      box("outputBlood", "Blood in output", "output"),
    ]),
    ...shownWhile(def.isOstomy, [
      box("abdominalDistension", "Belly distension / bloating", "stopped"),
      box("cramping", "Cramping", "stopped"),
      box("vomiting", "Vomiting", "stopped"),
    ]),
    ...shownWhile((f) => f.deviceType === "trach", [
      box("breathingDifficulty", "Trouble breathing", "breathing"),
      box("cantClearSecretions", "Can't clear secretions", "breathing"),
    ]),
    ...forTypes(T, ["pain"], [
      { name: "painSeverity", kind: "scale", label: "Pain severity", section: "pain", allowNone: false, voiceSlot: "lines-tubes:painSeverity", storeWhen: (f: FormState) => f.problemType === "pain" },
    ]),
    severityField("lines-tubes"),
    ...actionBoxes([
      ["flushedAttempted", "Tried flushing"],
      ["dressingChanged", "Changed dressing"],
      ["homeHealthNotified", "Notified home health"],
      ["providerNotified", "Notified provider / team"],
      ["erVisit", "ER visit"],
    ]),
    ...closingFields(),
  ],
};
