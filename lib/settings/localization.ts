// Units, date format, first day of the week and temperature: device choices
// read by the localisation dialog, and the date format also by the importer,
// for dates a report leaves ambiguous ("03/04/2025").
import { readDevicePref, writeDevicePref } from "./devicePrefs";

export const LOCALE_KEYS = {
  units: "quorv-unit-system",
  temperature: "quorv-temperature-unit",
  dateFormat: "quorv-date-format",
  sundayStart: "quorv-sunday-start",
} as const;

export type Localization = {
  units: "freedom" | "metric";
  temperature: "fahrenheit" | "celsius";
  dateFormat: "us" | "international";
  sundayStart: boolean;
};

export function readLocalization(): Localization {
  return {
    units: readDevicePref(LOCALE_KEYS.units, "freedom") === "metric" ? "metric" : "freedom",
    temperature: readDevicePref(LOCALE_KEYS.temperature, "fahrenheit") === "celsius" ? "celsius" : "fahrenheit",
    dateFormat: readDevicePref(LOCALE_KEYS.dateFormat, "us") === "international" ? "international" : "us",
    sundayStart: readDevicePref(LOCALE_KEYS.sundayStart, "true") !== "false",
  };
}

/** The date format the user chose, or "unchosen": then a date a report leaves ambiguous is asked for, not read the US way. */
export function chosenDateOrder(): Localization["dateFormat"] | "unchosen" {
  const chosen = readDevicePref(LOCALE_KEYS.dateFormat, "");
  return chosen === "us" || chosen === "international" ? chosen : "unchosen";
}

// A measurement system brings its temperature unit along.
export function chooseUnits(units: Localization["units"]): Pick<Localization, "units" | "temperature"> {
  const temperature = units === "metric" ? "celsius" : "fahrenheit";
  writeDevicePref(LOCALE_KEYS.units, units);
  writeDevicePref(LOCALE_KEYS.temperature, temperature);
  return { units, temperature };
}

export function chooseTemperature(temperature: Localization["temperature"]): void {
  writeDevicePref(LOCALE_KEYS.temperature, temperature);
}

export function chooseDateFormat(dateFormat: Localization["dateFormat"]): void {
  writeDevicePref(LOCALE_KEYS.dateFormat, dateFormat);
}

export function chooseSundayStart(sundayStart: boolean): void {
  writeDevicePref(LOCALE_KEYS.sundayStart, sundayStart ? "true" : "false");
}

export function previewLines(choice: Localization): [string, string][] {
  const freedom = choice.units === "freedom";
  return [
    ["Height", freedom ? `5'6" (66 inches)` : "168 cm"],
    ["Weight", freedom ? "150 lbs" : "68 kg"],
    ["Water", freedom ? "16 fl oz" : "473 ml"],
    ["Temperature", choice.temperature === "fahrenheit" ? "98.6°F" : "37°C"],
    ["Date", choice.dateFormat === "us" ? "07/05/2025" : "05/07/2025"],
    ["Week", choice.sundayStart ? "Sun-Sat" : "Mon-Sun"],
  ];
}
