// "Weather & Environmental Triggers" and "Food Intake Log" (doctor style only).
import { impactLabel, normalizeImpact } from "@/lib/trackers/weather-log";
import { Blocks } from "../../blocks";
import type { ReportSection } from "../../context";
import { recordsOf } from "../../fields";
import { countsClause, pluralize, topCounts } from "../../text";
import { collectRowEntries, doctorOnly, Tally } from "./entries";

export const weatherEnvironment: ReportSection = doctorOnly((context) => {
  const rows = context.options.trackerData;
  const weather = collectRowEntries(rows, (key) => key === "weather");
  const allergens = collectRowEntries(rows, (key) => key === "environmental-allergens");
  if (!weather.length && !allergens.length) return undefined;

  const out = new Blocks().sectionHeader("Weather & Environmental Triggers");
  if (weather.length) {
    const conditions = new Tally();
    const impacts = new Tally();
    for (const entry of weather) {
      conditions.addEach(Array.isArray(entry.weatherTypes) ? entry.weatherTypes : entry.weatherType);
      // A number is read as the nearest of the page's four words.
      if (normalizeImpact(entry.impact) > 0) impacts.add(impactLabel(entry.impact));
    }
    out.body(`${pluralize(weather.length, "weather log")}.${countsClause("Conditions", conditions.counts)}${countsClause("Reported symptom impact", impacts.counts)}`);
  }
  if (allergens.length) {
    const types = new Tally();
    const severities = new Tally();
    for (const entry of allergens) {
      types.add(entry.allergenType);
      severities.add(entry.severity);
    }
    out.body(`${allergens.length} environmental-allergen logs.${countsClause("Allergens", types.counts)}${countsClause("Severity", severities.counts)}`);
  }
  return out.list;
});

export const foodIntake: ReportSection = doctorOnly((context) => {
  const days = collectRowEntries(context.options.trackerData, (key) => key === "food-choice");
  const timing = new Tally();
  const moods = new Tally();
  let meals = 0;
  let eaten = 0;
  for (const day of days) {
    for (const meal of recordsOf(day.simpleEntries)) {
      meals += 1;
      if (meal.didEat === true) eaten += 1;
      moods.add(meal.mood);
      timing.add(meal.mealType);
    }
    for (const meal of recordsOf(day.detailedEntries)) {
      meals += 1;
      timing.add(meal.mealType);
    }
  }
  if (!meals) return undefined;
  const out = new Blocks().sectionHeader("Food Intake Log");
  out.body(`${pluralize(meals, "meal")} logged across ${pluralize(days.length, "day")} (${eaten} confirmed eaten). Supports nutrition / GI and appetite / ARFID assessment.`);
  if (timing.size) out.body(`Meal timing: ${topCounts(timing.counts)}`);
  if (moods.size) out.body(`Mood around eating: ${topCounts(moods.counts)}`);
  return out.list;
});

