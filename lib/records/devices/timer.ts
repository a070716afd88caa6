// Device timers and the events of their history.
import { z } from "zod";
import { deviceTypeInfo, deviceTypeKey } from "./catalogue";
import { calendarDaysBetween } from "@/lib/calendarDays";
import { dateProblem, timeProblem } from "@/lib/dateRules";
import { numberBoxText } from "@/lib/quantities/locale";
import { requiredNumberProblem, typedNumberValue } from "@/lib/quantities/typedNumber";

export const DAY_MS = 86_400_000;

const optionalText = z.string().optional().catch(undefined);

export const deviceTimerSchema = z.looseObject({
  id: z.string().min(1),
  type: z.string(),
  customName: optionalText,
  name: z.string().catch(""),
  inserted_at: z.string(),
  expires_at: z.string(),
  user_id: z.string().catch("default"),
  serialNumber: optionalText,
  lotNumber: optionalText,
  photo: optionalText,
});
export type DeviceTimer = z.infer<typeof deviceTimerSchema>;

export type DeviceAction = "started" | "restarted" | "stopped";

export type DeviceTimerEvent = {
  id: string;
  at: string;
  timerId: string;
  type: string;
  customName?: string;
  name: string;
  action: DeviceAction;
  inserted_at: string;
  expires_at: string;
  expectedDays: number;
  actualDays?: number;
  earlyFailure?: boolean;
  serialNumber?: string;
  lotNumber?: string;
};

export type TimerForm = {
  type: string;
  customName: string;
  label: string;
  date: string;
  time: string;
  days: string;
  serialNumber: string;
  lotNumber: string;
  photo?: string;
};

export type FormProblem = { title: string; description: string };

const DAYS_BOUNDS = { min: 1, max: 365, symbol: "days" };

export function formProblem(form: TimerForm): FormProblem | undefined {
  if (!form.date || !form.days.trim())
    return { title: "Missing Information", description: "Please fill in the date and how many days it lasts. (Time is optional.)" };
  const days = requiredNumberProblem("Lasts", form.days, DAYS_BOUNDS);
  if (days) return { title: "Check how many days", description: days };
  // Days are counted by calendar date, so a fraction would be rounded without a word.
  if (!Number.isInteger(typedNumberValue(form.days))) return { title: "Check how many days", description: "Lasts must be a whole number of days." };
  const when = dateProblem("Start date", form.date) ?? timeProblem("Time", form.time);
  if (when) return { title: "Check the date", description: when };
  if (deviceTypeKey(form.type) === "custom" && !form.customName.trim() && !form.label.trim())
    return { title: "Name your device", description: "Give your custom device a name so you know what to change." };
  return undefined;
}

// The moment of the form's date and local time, and the same clock time
// `days` calendar days later.
export function timerTimes(form: Pick<TimerForm, "date" | "time" | "days">): { inserted: Date; expires: Date } {
  const [year, month, day] = form.date.split("-").map(Number);
  const [hour, minute] = (form.time || "00:00").split(":").map(Number);
  const inserted = new Date(year, month - 1, day, hour || 0, minute || 0);
  const expires = new Date(year, month - 1, day + Math.round(typedNumberValue(form.days) ?? Number.NaN), hour || 0, minute || 0);
  return { inserted, expires };
}

export function timerFromForm(form: TimerForm, id: string): DeviceTimer {
  const info = deviceTypeInfo(form.type);
  const isCustom = info.key === "custom";
  const { inserted, expires } = timerTimes(form);
  const timer: DeviceTimer = {
    id,
    type: form.type,
    name: form.label.trim() || `${isCustom ? form.customName.trim() || "Custom Device" : info.name} Timer`,
    inserted_at: inserted.toISOString(),
    expires_at: expires.toISOString(),
    user_id: "default",
  };
  if (isCustom) timer.customName = form.customName.trim() || form.label.trim();
  if (form.serialNumber.trim()) timer.serialNumber = form.serialNumber.trim();
  if (form.lotNumber.trim()) timer.lotNumber = form.lotNumber.trim();
  if (form.photo) timer.photo = form.photo;
  return timer;
}

const two = (n: number) => String(n).padStart(2, "0");

export function formFromTimer(timer: DeviceTimer): TimerForm {
  const inserted = new Date(timer.inserted_at);
  const days = calendarDaysBetween(inserted, new Date(timer.expires_at));
  return {
    type: deviceTypeKey(timer.type) ?? timer.type,
    customName: timer.customName ?? "",
    label: timer.name ?? "",
    date: `${inserted.getFullYear()}-${two(inserted.getMonth() + 1)}-${two(inserted.getDate())}`,
    time: `${two(inserted.getHours())}:${two(inserted.getMinutes())}`,
    days: numberBoxText(days),
    serialNumber: timer.serialNumber ?? "",
    lotNumber: timer.lotNumber ?? "",
    photo: timer.photo,
  };
}

export function timeRemaining(timer: Pick<DeviceTimer, "expires_at">, now = Date.now()): { expired: boolean; text: string } {
  const left = Date.parse(timer.expires_at) - now;
  if (!(left > 0)) return { expired: true, text: "⚠️ EXPIRED!" };
  const days = Math.floor(left / DAY_MS);
  const hours = Math.floor((left % DAY_MS) / 3_600_000);
  return { expired: false, text: days > 0 ? `${days}d ${hours}h remaining` : `${hours}h remaining` };
}

const charSum = (text: string) => [...text].reduce((sum, char) => sum + char.charCodeAt(0), 0);

// How long the timer's device lasted against what it was meant to.
function lifetime(timer: DeviceTimer, now: number) {
  const expectedDays = Math.max(1, Math.round((Date.parse(timer.expires_at) - Date.parse(timer.inserted_at)) / DAY_MS));
  const actualDays = Math.max(0, Math.round((now - Date.parse(timer.inserted_at)) / DAY_MS));
  return { expectedDays, actualDays, earlyFailure: actualDays < expectedDays - 1 };
}

export function timerEvent(timer: DeviceTimer, action: DeviceAction, now = Date.now(), replaced?: DeviceTimer): DeviceTimerEvent {
  const base = {
    id: `devlog-${now}-${charSum(timer.id)}`,
    at: new Date(now).toISOString(),
    timerId: timer.id,
    type: timer.type,
    customName: timer.customName,
    name: timer.name,
    action,
    inserted_at: timer.inserted_at,
    expires_at: timer.expires_at,
    serialNumber: timer.serialNumber,
    lotNumber: timer.lotNumber,
  };
  if (action === "started") return { ...base, expectedDays: lifetime(timer, now).expectedDays };
  // A restart measures the device that was replaced, by its own duration.
  return { ...base, ...lifetime(action === "restarted" && replaced ? replaced : timer, now) };
}

