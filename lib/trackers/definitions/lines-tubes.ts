// Lines-and-tubes definition: devices by group, problem types, output colours,
// the device classes the rules use, and the alerts of an entry's values.
import { type EpisodeType, type FormValues, type Warning, episodeTypeLookup, numeric, options } from "./shape";

export const ROUTE_KEY = "lines-tubes";

type Device = { id: string; name: string; icon: string; group: string };
const group = (name: string, rows: readonly (readonly [string, string, string])[]): Device[] => rows.map(([id, label, icon]) => ({ id, name: label, icon, group: name }));

export const DEVICES: readonly Device[] = [
  ...group("Vascular access", [
    ["picc", "PICC line", "🩸"], ["central-port", "Port (Port-a-Cath)", "🩸"], ["central-tunneled", "Tunneled line (Hickman/Broviac)", "🩸"],
    ["central-temp", "Temporary central line", "🩸"], ["midline", "Midline", "💉"], ["peripheral-iv", "Peripheral IV", "💉"],
  ]),
  ...group("Ostomy", [["ostomy-colostomy", "Colostomy", "🟤"], ["ostomy-ileostomy", "Ileostomy", "🟤"], ["ostomy-urostomy", "Urostomy", "💧"]]),
  ...group("Urinary", [["foley", "Foley catheter", "💧"], ["suprapubic", "Suprapubic catheter", "💧"]]),
  ...group("Feeding", [["feeding-ng", "NG tube", "🍽️"], ["feeding-gtube", "G-tube / PEG", "🍽️"], ["feeding-gj", "GJ / J-tube", "🍽️"]]),
  ...group("Airway", [["trach", "Tracheostomy", "🫁"]]),
  ...group("Drains & wound", [["drain", "Surgical drain (JP/Penrose)", "🩹"], ["wound-vac", "Wound vac (NPWT)", "🩹"]]),
  ...group("Other", [["other", "Other device", "🔧"]]),
];

export function getDevice(id: unknown): { name: string; icon: string } {
  return DEVICES.find((d) => d.id === id) ?? { name: "Device", icon: "🔧" };
}

const CENTRAL = ["picc", "central-port", "central-tunneled", "central-temp"];
const FEEDING = ["feeding-ng", "feeding-gtube", "feeding-gj"];
const OSTOMY = ["ostomy-colostomy", "ostomy-ileostomy", "ostomy-urostomy"];
const URINARY = ["foley", "suprapubic"];
const DRAIN = ["drain", "wound-vac"];

const is = (ids: readonly string[]) => (v: FormValues) => ids.includes(String(v.deviceType ?? ""));
export const isCentralLine = is(CENTRAL);
export const isFeedingTube = is(FEEDING);
export const isOstomy = is(OSTOMY);
export const isUrinaryCatheter = is(URINARY);
export const isDrain = is(DRAIN);
export const isInfusing = is([...CENTRAL, "midline", "peripheral-iv"]);
/** Devices whose "It flushes / infuses normally" box is asked and stored. */
export const asksFlushes = (v: FormValues) => isInfusing(v) || isFeedingTube(v);
/** Devices whose output is asked ("Draining normally" stored). */
export const asksOutput = (v: FormValues) => isOstomy(v) || isUrinaryCatheter(v) || isDrain(v);
export const isDislodged = (v: FormValues) => v.partiallyDislodged === true || v.fullyDislodged === true;

export const EPISODE_TYPES: readonly EpisodeType[] = [
  { id: "routine-check", name: "Routine Check / Care", icon: "✅", description: "Looks good — logging a look or care done" },
  { id: "site-infection", name: "Site Infection", icon: "🦠", description: "Redness, warmth, pus, ± fever — can be serious on a line" },
  { id: "occlusion", name: "Occlusion / Blockage", icon: "🚧", description: "Won't flush, draw, or drain — clogged" },
  { id: "dislodgement", name: "Dislodged / Migrated", icon: "⚠️", description: "Came out, partly out, or moved" },
  { id: "leakage", name: "Leaking", icon: "💧", description: "Leaking around the site, stoma, or connector" },
  { id: "mechanical", name: "Mechanical Problem", icon: "🔧", description: "Kinked, cracked, broken clamp, balloon issue" },
  { id: "skin-breakdown", name: "Skin Breakdown", icon: "🩹", description: "Irritation or breakdown around the site/stoma" },
  { id: "bleeding", name: "Bleeding", icon: "🩸", description: "Bleeding at the site" },
  { id: "output-change", name: "Output Change", icon: "📊", description: "Ostomy/drain color, volume, or blood change" },
  { id: "pain", name: "Pain", icon: "⚡", description: "Pain at or around the device" },
  { id: "general", name: "General / Other", icon: "📋", description: "Mixed or other note" },
];
export const getEpisodeType = episodeTypeLookup(EPISODE_TYPES);

export const OUTPUT_COLORS = options([
  ["normal", "Normal"], ["serous-clear", "Clear / serous"], ["serosanguinous", "Pink-tinged"], ["bloody", "Bloody / red"], ["cloudy", "Cloudy"],
  ["dark", "Dark / concentrated"], ["bilious-green", "Green / bile"], ["purulent", "Pus / purulent"], ["other", "Other"],
]);

export type Alert = { level: "emergency" | "urgent"; title: string; body: string };

/** The alerts of the dialog's values: emergencies first, otherwise in rule order. */
export function getAlerts(v: FormValues): Alert[] {
  const out: Alert[] = [];
  const problem = v.problemType;
  const partlyOrFully = isDislodged(v);
  if (v.deviceType === "trach" && (v.breathingDifficulty === true || v.cantClearSecretions === true || v.fullyDislodged === true)) {
    out.push({ level: "emergency", title: "Airway emergency — call 911", body: "Trouble breathing, inability to clear secretions, or a dislodged trach is an airway emergency. Call 911 now. If trained and your trach came out, attempt to replace it per your emergency plan while help is on the way." });
  }
  if (isCentralLine(v) && (v.feverPresent === true || problem === "site-infection") && (v.feverPresent === true || v.drainagePresent === true)) {
    out.push({ level: "emergency", title: "Possible central-line infection (CLABSI)", body: "Fever, chills, or pus with a central line / PICC / port can mean the line is infecting your bloodstream — this can progress to sepsis fast. Do not wait. Contact your care team now or go to the ER, and tell them you have a central line." });
  }
  if (isCentralLine(v) && (problem === "mechanical" || problem === "dislodgement") && partlyOrFully) {
    out.push({ level: "emergency", title: "Central line damaged or dislodged — air-embolism risk", body: "A cracked, open, or pulled central line can let air into your bloodstream, which is life-threatening. Clamp the line above the break if you can, lie on your LEFT side with your head down, and call 911." });
  }
  if (isFeedingTube(v) && partlyOrFully) {
    const days = numeric(v.daysSincePlacement);
    if (days !== null && days <= 42) {
      out.push({ level: "emergency", title: "Dislodged feeding tube — recently placed", body: "This tube was placed recently and the tract is not mature. Do NOT try to reinsert it yourself — the path can close within hours and blind reinsertion can create a false tract. Go to the ER / contact your team now." });
    } else {
      out.push({ level: "urgent", title: "Dislodged feeding tube — replace promptly", body: "Even with a mature tract, a feeding-tube stoma can start to close within hours. Cover the site and contact your team today for replacement. If you have a written plan to place a temporary tube to hold the tract open, follow it." });
    }
  }
  if (isOstomy(v) && v.noOutput === true && (v.abdominalDistension === true || v.cramping === true || v.vomiting === true)) {
    out.push({ level: "urgent", title: "Possible bowel obstruction", body: "No ostomy output along with a distended belly, cramping, or vomiting can signal a blockage. This needs urgent evaluation — contact your team or go to urgent care/ER, especially if vomiting." });
  }
  if (isUrinaryCatheter(v) && (v.draining !== true || v.noOutput === true) && problem !== "routine-check") {
    out.push({ level: "urgent", title: "Catheter not draining", body: "A Foley or suprapubic catheter that stops draining while you feel full or have bladder pain can be blocked — urine backing up can damage the kidneys. Check for kinks; if it still won't drain, it needs an urgent flush or change. Contact your team." });
  }
  if (isCentralLine(v) && problem === "bleeding") {
    out.push({ level: "urgent", title: "Bleeding at a central line site", body: "Hold firm, steady pressure over the site. If bleeding doesn't stop with sustained pressure, or is heavy, call 911. Otherwise contact your care team promptly." });
  }
  return [...out.filter((a) => a.level === "emergency"), ...out.filter((a) => a.level === "urgent")];
}

export function getWarnings(v: FormValues): Warning[] {
  return getAlerts(v).map((a) => ({ level: a.level === "emergency" ? "destructive" : "warning", title: a.title, lines: [a.body] }));
}
