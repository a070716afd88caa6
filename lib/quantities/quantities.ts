// The quantities the trackers and records measure, each with the bounds a
// living body (or a day) can have in each unit it is typed in. The bounds
// are deliberately wide: they refuse what no body can read (SpO₂ 250, a pulse
// of −40, a negative duration), never a reading that is merely alarming —
// a severe desaturation or a pulse of 35 must be logged and flagged.

import { shownNumber } from "./locale";

/**
 * The lowest and highest value a reading can hold in one unit, the unit as
 * written after a number, and the decimals the app shows a reading of it with
 * (two where not said).
 */
export type Bounds = { min: number; max: number; symbol: string; decimals?: number };

export type Quantity = {
  /** Bounds per unit, keyed by the unit's stored value (a temperature's "C" and "F"). */
  units: Readonly<Record<string, Bounds>>;
  /** Whether a reading is a whole number (a count). */
  whole?: boolean;
};

const one = (min: number, max: number, symbol: string, decimals: number, whole = false): Quantity => ({ units: { [symbol]: { min, max, symbol, decimals } }, whole });

// A duration (an episode, a delay, days a symptom has gone on) can last a lifetime, never less than nothing.
const LIFETIME_DAYS = 120 * 365;

export const QUANTITIES = {
  // Readings are typed whole; averages of them are shown with one decimal.
  spo2: one(1, 100, "%", 1),
  // Documented tachycardias reach about 600 beats a minute.
  heartRate: one(1, 600, "bpm", 1),
  bloodPressure: one(1, 400, "mmHg", 1),
  // Survived core temperatures run from below 12 °C to above 46 °C.
  temperature: { units: { C: { min: 10, max: 47, symbol: "°C", decimals: 1 }, F: { min: 50, max: 117, symbol: "°F", decimals: 1 } } },
  // From a premature newborn to the heaviest people recorded.
  weight: {
    units: { kg: { min: 0.2, max: 700, symbol: "kg", decimals: 1 }, lb: { min: 0.4, max: 1550, symbol: "lb", decimals: 1 }, g: { min: 200, max: 700000, symbol: "g", decimals: 0 } },
  },
  respiratoryRate: one(1, 150, "/min", 1),
  // Recorded hyperglycaemia has passed 2,600 mg/dL.
  glucose: { units: { "mg/dL": { min: 1, max: 3000, symbol: "mg/dL", decimals: 0 }, "mmol/L": { min: 0.1, max: 167, symbol: "mmol/L", decimals: 1 } } },
  duration: {
    units: {
      seconds: { min: 0, max: LIFETIME_DAYS * 86400, symbol: "seconds", decimals: 0 },
      minutes: { min: 0, max: LIFETIME_DAYS * 1440, symbol: "minutes", decimals: 1 },
      hours: { min: 0, max: LIFETIME_DAYS * 24, symbol: "hours", decimals: 1 },
      days: { min: 0, max: LIFETIME_DAYS, symbol: "days", decimals: 1 },
    },
  },
  count: { units: { "": { min: 0, max: 10000, symbol: "", decimals: 0 } }, whole: true },
  // One drink or one day's intake or output, a cup to several litres.
  volume: { units: { ml: { min: 0, max: 20000, symbol: "ml", decimals: 0 }, oz: { min: 0, max: 680, symbol: "oz", decimals: 1 } } },
  sleepHours: one(0, 24, "hours", 1),
  scale: one(0, 10, "", 1),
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
  return { min: Math.min(...all.map((b) => b.min)), max: Math.max(...all.map((b) => b.max)), symbol: "", decimals: Math.max(...all.map(decimalsOf)) };
}

const decimalsOf = (bounds: Pick<Bounds, "decimals">) => bounds.decimals ?? 2;

/**
 * A number as the app shows a reading of that measure: rounded to its unit's
 * decimals, without trailing zeros or thousands separators ("98.6", "72",
 * "0"). Numbers worked out from readings (a unit conversion, a difference)
 * print as readings do, never as "98.55000000000001".
 */
export function measureText(value: number, bounds: Pick<Bounds, "decimals"> = {}): string {
  const text = value.toLocaleString("en-US", { maximumFractionDigits: decimalsOf(bounds), useGrouping: false });
  // A small negative that rounds to nothing is nothing, not "-0".
  return text === "-0" ? "0" : text;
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
