// The two pulse-oximetry forms, filled on the page: a quick spot reading and a
// recording oximeter's session report. Each stores its `kind`.
import { NOTES_FIELD } from "./common";
import type { EntryFormSchema, FormField } from "./schema";

export const DEVICES = ["fingertip clip", "ring", "smartwatch", "hospital monitor"] as const;

const kindField = (kind: string): FormField => ({ name: "kind", kind: "choice", options: [kind], initial: kind });
const number = (name: string, label: string, section: string, extra: Partial<FormField> = {}): FormField => ({ name, kind: "number", label, section, placeholder: "—", ...extra });
/** A share of the recording session. */
const share = (name: string, label: string, section: string) => number(name, label, section, { min: 0, max: 100 });
const time = (name: string, label: string, section: string): FormField => ({ name, kind: "text", control: "time", label, section });
const notes = (placeholder: string): FormField => ({ ...NOTES_FIELD, label: "Notes (optional)", rows: 2, placeholder });

export const SPOT_FORM: EntryFormSchema = {
  sections: [
    { id: "reading", title: "", plain: true, columns: 3 },
    { id: "context", title: "", plain: true },
    { id: "notes", title: "", plain: true },
  ],
  fields: [
    kindField("spot"),
    number("spo2", "SpO₂ (%)", "reading", { measures: "spo2" }),
    number("pulse", "Pulse (/min)", "reading", { measures: "heartRate" }),
    time("readTime", "Time (optional)", "reading"),
    { name: "context", kind: "choice", control: "buttons", label: "Context", section: "context", options: ["rest", "active", "sleep"], initial: "rest" },
    { name: "device", kind: "text", label: "Device (optional)", section: "context", placeholder: "or type another device" },
    notes("e.g. after climbing stairs, on 2L O₂…"),
  ],
};

export const SESSION_FORM: EntryFormSchema = {
  sections: [
    { id: "window", title: "Recording window", plain: true, columns: 3 },
    { id: "desaturation", title: "Desaturation", plain: true, columns: 2 },
    { id: "oxygen", title: "Oxygen level distribution (% of session)", plain: true, columns: 3 },
    { id: "pulse", title: "Pulse rate distribution (% of session)", plain: true, columns: 3 },
    { id: "notes", title: "", plain: true },
  ],
  fields: [
    kindField("session"),
    time("startTime", "Start", "window"),
    time("endTime", "End", "window"),
    number("o2Score", "O₂ Score", "window"),
    number("desat4Count", "Drops ≥4%", "desaturation", { measures: "count" }),
    number("desat4PerHour", "…per hour (ODI4)", "desaturation"),
    number("desat3Count", "Drops ≥3%", "desaturation", { measures: "count" }),
    number("desat3PerHour", "…per hour (ODI3)", "desaturation"),
    number("spo2Min", "Low %", "oxygen", { measures: "spo2" }),
    number("spo2Max", "High %", "oxygen", { measures: "spo2" }),
    share("spo2Pct95to100", "95–100% (%)", "oxygen"),
    share("spo2Pct90to94", "90–94% (%)", "oxygen"),
    share("spo2PctUnder90", "<90% (%)", "oxygen"),
    number("pulseMin", "Low /min", "pulse", { measures: "heartRate" }),
    number("pulseMax", "High /min", "pulse", { measures: "heartRate" }),
    share("pulsePctOver120", ">120 (%)", "pulse"),
    share("pulsePct50to120", "50–120 (%)", "pulse"),
    share("pulsePctUnder50", "<50 (%)", "pulse"),
    notes("e.g. seated awake, overnight, on 2L O₂…"),
  ],
};
