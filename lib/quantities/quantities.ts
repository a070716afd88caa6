// The quantities the trackers and records measure, each with the bounds a
// living body (or a day) can have in each unit it is typed in. The bounds
// are deliberately wide: they refuse what no body can read (SpO₂ 250, a pulse
// of −40, a negative duration), never a reading that is merely alarming —
// a severe desaturation or a pulse of 35 must be logged and flagged.

import { shownNumber } from "./locale";

/** The lowest and highest value a reading can hold in one unit, and the unit as written after a number. */
export type Bounds = { min: number; max: number; symbol: string };

export type Quantity = {
  /** Bounds per unit, keyed by the unit's stored value (a temperature's "C" and "F"). */
  units: Readonly<Record<string, Bounds>>;
  /** Whether a reading is a whole number (a count). */
  whole?: boolean;
};

const one = (min: number, max: number, symbol: string, whole = false): Quantity => ({ units: { [symbol]: { min, max, symbol } }, whole });

// A duration (an episode, a delay, days a symptom has gone on) can last a lifetime, never less than nothing.
const LIFETIME_DAYS = 120 * 365;

export const QUANTITIES = {
  spo2: one(1, 100, "%"),
  // Documented tachycardias reach about 600 beats a minute.
  heartRate: one(1, 600, "bpm"),
  bloodPressure: one(1, 400, "mmHg"),
  // Survived core temperatures run from below 12 °C to above 46 °C.
  temperature: { units: { C: { min: 10, max: 47, symbol: "°C" }, F: { min: 50, max: 117, symbol: "°F" } } },
  // From a premature newborn to the heaviest people recorded.
  weight: { units: { kg: { min: 0.2, max: 700, symbol: "kg" }, lb: { min: 0.4, max: 1550, symbol: "lb" }, g: { min: 200, max: 700000, symbol: "g" } } },
  respiratoryRate: one(1, 150, "/min"),
  // Recorded hyperglycaemia has passed 2,600 mg/dL.
  glucose: { units: { "mg/dL": { min: 1, max: 3000, symbol: "mg/dL" }, "mmol/L": { min: 0.1, max: 167, symbol: "mmol/L" } } },
  duration: {
    units: {
      seconds: { min: 0, max: LIFETIME_DAYS * 86400, symbol: "seconds" },
      minutes: { min: 0, max: LIFETIME_DAYS * 1440, symbol: "minutes" },
      hours: { min: 0, max: LIFETIME_DAYS * 24, symbol: "hours" },
      days: { min: 0, max: LIFETIME_DAYS, symbol: "days" },
    },
  },
  count: { units: { "": { min: 0, max: 10000, symbol: "" } }, whole: true },
  // One drink or one day's intake or output, a cup to several litres.
  volume: { units: { ml: { min: 0, max: 20000, symbol: "ml" }, oz: { min: 0, max: 680, symbol: "oz" } } },
  sleepHours: one(0, 24, "hours"),
  scale: one(0, 10, ""),
} as const satisfies Record<string, Quantity>;

export type QuantityId = keyof typeof QUANTITIES;

/**
 * The bounds of a quantity in a unit. Where the unit is not known (a stored
 * reading without one), any of its units': a value is only impossible when
 * no unit would make it a reading.
 */
export function boundsOf(id: QuantityId, unit?: string): Bounds {
  const units: Readonly<Record<string, Bounds>> = QUANTITIES[id].units;
  const known = unit !== undefined && Object.hasOwn(units, unit) ? units[unit] : undefined;
  if (known) return known;
  const all = Object.values(units);
  if (all.length === 1) return all[0];
  return { min: Math.min(...all.map((b) => b.min)), max: Math.max(...all.map((b) => b.max)), symbol: "" };
}

export const isWithin = (value: number, bounds: Pick<Bounds, "min" | "max">) => Number.isFinite(value) && value >= bounds.min && value <= bounds.max;

/**
 * "SpO₂ must be between 1 and 100 %.", and with the value read: "…; 375 is
 * outside that range." The numbers are written the way the locale writes
 * them ("37,5" in de-DE, where "10,000" would read as ten).
 */
export function outOfBoundsText(name: string, bounds: Bounds, read?: number, locale?: string): string {
  const shown = (n: number) => shownNumber(n, locale);
  const unit = bounds.symbol ? ` ${bounds.symbol}` : "";
  const range = `${name} must be between ${shown(bounds.min)} and ${shown(bounds.max)}${unit}`;
  return read === undefined ? `${range}.` : `${range}; ${shown(read)} is outside that range.`;
}
