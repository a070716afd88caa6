// "Custom Trackers": the trackers the patient built, summarised per field.
import { possibleNumbers } from "@/lib/customTrackers/bounds";
import { measureText } from "@/lib/quantities/quantities";
import { Blocks } from "../blocks";
import type { ReportSection } from "../context";
import { numberOf, recordOf, recordsOf, textOf } from "../fields";
import type { StoredRecord } from "../options";
import { mean, mergeCounts, pluralize } from "../text";

const round1 = (value: number) => measureText(value, { decimals: 1 });

function durationText(minutes: number): string {
  const hours = Math.floor(minutes / 60);
  return hours >= 1 ? `${hours}h ${Math.round(minutes - hours * 60)}m` : `${Math.round(minutes)}m`;
}

const isAnswered = (value: unknown) => value !== undefined && value !== null && value !== "" && !(Array.isArray(value) && value.length === 0);

function fieldSummary(field: StoredRecord, answers: unknown[]): string {
  const type = textOf(field.type);
  if (type === "severity") {
    const numbers = answers.filter((value): value is number => typeof value === "number" && Number.isFinite(value));
    const max = numberOf(field.max);
    const top = max !== undefined && max >= 2 && max <= 10 ? Math.round(max) : 10;
    const zeros = numbers.filter((value) => value === 0).length;
    const none = zeros ? `; reported none on ${pluralize(zeros, "day")}` : "";
    if (!numbers.length) return pluralize(answers.length, "entry", "entries");
    return `severity mean ${round1(mean(numbers))}/${top} (range ${round1(Math.min(...numbers))}-${round1(Math.max(...numbers))}, n=${numbers.length}${none})`;
  }
  if (["scale", "number", "percentage", "duration"].includes(type)) {
    const typed = answers.map(Number).filter((value) => typeof value === "number" && Number.isFinite(value));
    const { kept: numbers, leftOut } = possibleNumbers({ type }, typed);
    const left = leftOut ? `; ${leftOut} outside what it can hold left out` : "";
    if (!numbers.length) return `${pluralize(answers.length, "entry", "entries")}${left}`;
    const show = type === "percentage" ? (value: number) => `${Math.round(value)}%` : type === "duration" ? durationText : round1;
    return `mean ${show(mean(numbers))} (range ${show(Math.min(...numbers))}-${show(Math.max(...numbers))}, n=${numbers.length}${left})`;
  }
  if (type === "checkbox") return `yes on ${answers.filter((value) => value === true || value === "true").length} of ${pluralize(answers.length, "day")}`;
  if (["dropdown", "multiselect", "tags"].includes(type)) {
    const counts = new Map<string, number>();
    for (const answer of answers)
      for (const item of Array.isArray(answer) ? answer : [answer]) {
        const label = textOf(item).trim();
        if (label) counts.set(label, (counts.get(label) ?? 0) + 1);
      }
    return mergeCounts(counts)
      .slice(0, 8)
      .map(([label, count]) => `${label} (${count}×)`)
      .join(", ");
  }
  if (type === "text") return `${pluralize(answers.length, "text entry", "text entries")} recorded`;
  return pluralize(answers.length, "entry", "entries");
}

export const customTrackers: ReportSection = (context) => {
  const custom = context.options.customTrackers;
  if (!custom) return undefined;
  const byTracker = new Map<string, { date: string; content: StoredRecord }[]>();
  for (const entry of custom.entries) {
    const content = recordOf(entry.content);
    const id = textOf(content.trackerId);
    if (!byTracker.has(id)) byTracker.set(id, []);
    byTracker.get(id)!.push({ date: entry.date, content });
  }
  const kept = custom.definitions.filter((definition) => byTracker.has(textOf(definition.id)));
  if (!kept.length) return undefined;

  const out = new Blocks()
    .sectionHeader("Custom Trackers")
    .note("Trackers the patient built themselves (Forge). Included for completeness; not part of the standard symptom set.");
  for (const definition of kept) {
    const entries = byTracker.get(textOf(definition.id))!;
    const dates = entries.map((entry) => entry.date).sort();
    const range = dates[0] === dates[dates.length - 1] ? dates[0] : `${dates[0]} to ${dates[dates.length - 1]}`;
    const description = textOf(definition.description);
    out.subSection(textOf(definition.name) || "Custom Tracker").body(`${pluralize(entries.length, "entry", "entries")}, ${range}.${description ? ` ${description}` : ""}`);
    for (const field of recordsOf(definition.fields)) {
      const id = textOf(field.id);
      if (!id) continue;
      const answers = entries.map((entry) => recordOf(entry.content.values)[id]).filter(isAnswered);
      if (answers.length) out.bulletBody(textOf(field.name) || id, fieldSummary(field, answers));
    }
    out.spacer(4);
  }
  return out.list;
};
