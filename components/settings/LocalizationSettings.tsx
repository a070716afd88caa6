import { useEffect, useState } from "react";
import {
  chooseDateFormat,
  chooseSundayStart,
  chooseTemperature,
  chooseUnits,
  previewLines,
  readLocalization,
  type Localization,
} from "@/lib/settings/localization";
import { PanelDialog } from "./PanelDialog";
import { PanelSection } from "./PanelSection";
import type { PanelProps } from "./panels";
import { RadioChoices } from "./RadioChoices";
import { SwitchRow } from "./SwitchRow";

const UNITS = [
  { value: "freedom", label: "🇺🇸 Freedom Units (US)", hint: "Inches, feet, pounds, ounces, Fahrenheit" },
  { value: "metric", label: "🌍 Metric System (International)", hint: "Centimeters, meters, kilograms, grams, Celsius" },
] as const;
const DATE_FORMATS = [
  { value: "us", label: "MM/DD/YYYY (US Style)", hint: "Example: 12/25/2024" },
  { value: "international", label: "DD/MM/YYYY (International)", hint: "Example: 25/12/2024" },
] as const;
const TEMPERATURES = [
  { value: "fahrenheit", label: "°F Fahrenheit", hint: "US standard temperature scale" },
  { value: "celsius", label: "°C Celsius", hint: "International temperature scale" },
] as const;

export default function LocalizationSettings({ open, onClose }: PanelProps) {
  const [choice, setChoice] = useState<Localization>(readLocalization);
  useEffect(() => {
    if (open) setChoice(readLocalization());
  }, [open]);
  const update = (next: Partial<Localization>) => setChoice((was) => ({ ...was, ...next }));

  return (
    <PanelDialog open={open} onClose={onClose} title="Localization Settings">
      <RadioChoices legend="Measurement System" name="units" options={UNITS} value={choice.units} onChange={(units) => update(chooseUnits(units))} />
      <RadioChoices
        legend="Date Format"
        name="date-format"
        options={DATE_FORMATS}
        value={choice.dateFormat}
        onChange={(dateFormat) => (chooseDateFormat(dateFormat), update({ dateFormat }))}
      />
      <PanelSection title="Calendar Settings">
        <SwitchRow
          id="sunday-start"
          label={`📅 Week Start: ${choice.sundayStart ? "Sunday" : "Monday"}`}
          description={choice.sundayStart ? "Weeks start on Sunday (US style)" : "Weeks start on Monday (International style)"}
          checked={choice.sundayStart}
          onChange={(sundayStart) => (chooseSundayStart(sundayStart), update({ sundayStart }))}
        />
      </PanelSection>
      <RadioChoices
        legend="Temperature Unit"
        name="temperature"
        options={TEMPERATURES}
        value={choice.temperature}
        onChange={(temperature) => (chooseTemperature(temperature), update({ temperature }))}
      />
      <PanelSection title="Preview" className="rounded-md border border-border bg-muted p-3 text-sm">
        <dl className="mt-1 grid grid-cols-2 gap-x-4">
          {previewLines(choice).map(([label, value]) => (
            <div key={label} className="contents">
              <dt className="text-muted-foreground">{label}</dt>
              <dd>{value}</dd>
            </div>
          ))}
        </dl>
      </PanelSection>
    </PanelDialog>
  );
}
