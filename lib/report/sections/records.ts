// Copies of the profile's records: abnormal laboratory results, the medical
// timeline and the journal.
import { Blocks } from "../blocks";
import type { ReportSection } from "../context";
import { isRecord, parsedContent, recordOf, recordsOf, textOf } from "../fields";
import type { StoredRecord } from "../options";
import { dedupeRepeatedUnit, normalizeLabUnit, pluralize } from "../text";

export function labValue(result: StoredRecord): string {
  const value = normalizeLabUnit(textOf(result.value_text));
  const unit = normalizeLabUnit(textOf(result.unit));
  if (!value) return unit;
  return unit && !/[A-Za-z%/]/.test(value) ? `${value} ${unit}` : value;
}

export const labResults: ReportSection = (context) => {
  const reports = context.options.labResults;
  if (!reports.length) return undefined;
  const out = new Blocks().sectionHeader(context.style === "doctor" ? "Laboratory Results" : "Lab Results");
  let read = 0;
  let flagged = 0;
  for (const row of reports) {
    const report = parsedContent(row.content);
    if (!isRecord(report)) continue;
    read++;
    const abnormal = recordsOf(report.results).filter((result) => result.is_abnormal);
    if (!abnormal.length) continue;
    flagged++;
    out.subSection(`Abnormal findings (${textOf(report.date) || row.date})`);
    for (const result of abnormal) {
      const flag = textOf(result.flag);
      const reference = normalizeLabUnit(textOf(result.reference_text)) || "—";
      out.finding(`${textOf(result.test_name)}: ${labValue(result)} (ref: ${reference})${flag ? ` [${flag}]` : ""}`);
    }
  }
  if (!read) return undefined;
  // Normal results are not listed; a heading alone would read as if something were missing.
  if (!flagged) out.body(`No result is flagged abnormal in the ${pluralize(read, "lab report")} of this period.`);
  return out.list;
};

const TIMELINE_GROUPS: readonly [string, string][] = [
  ["diagnosis", "Diagnoses"],
  ["hospitalization", "Hospitalizations"],
  ["surgery", "Surgeries"],
  ["treatment", "Treatments"],
  ["medication", "Medications"],
  ["test", "Tests & Procedures"],
  ["lab", "Lab Reports"],
  ["symptom", "Documented Symptoms"],
  ["other", "Other Events"],
];

const folded = (value: unknown) => textOf(value).trim().toLowerCase();

function eventLines(event: StoredRecord): string[] {
  const severity = textOf(event.severity);
  const status = textOf(event.status);
  const provider = textOf(event.provider);
  const line =
    `${textOf(event.date)}: ${dedupeRepeatedUnit(textOf(event.title)) || "(untitled)"}` +
    (severity && severity !== "mild" ? ` (${severity})` : "") +
    (status && status !== "active" ? ` [${status.replace(/_/g, " ")}]` : "") +
    (provider ? ` — ${provider}` : "");
  if (typeof event.description !== "string" || !event.description) return [line];
  const description = dedupeRepeatedUnit(event.description);
  const shown = description.length > 200 ? `${description.slice(0, 197).trim()}…` : description;
  return [line, `    ${shown}`];
}

export const medicalTimeline: ReportSection = (context) => {
  const events = context.options.timelineEvents;
  if (!events.length) return undefined;
  const seen = new Set<string>();
  const groups = new Map<string, StoredRecord[]>();
  const newestFirst = [...events].sort((a, b) => textOf(b.date).localeCompare(textOf(a.date)));
  for (const event of newestFirst) {
    if (event.type === "dismissed_findings") continue;
    const key = [textOf(event.date), textOf(event.type), folded(event.title), folded(event.description)].join("\u0000");
    if (seen.has(key)) continue;
    seen.add(key);
    const type = textOf(event.type) || "other";
    if (!groups.has(type)) groups.set(type, []);
    groups.get(type)!.push(event);
  }
  const known = TIMELINE_GROUPS.filter(([type]) => groups.has(type));
  const others = [...groups.keys()].filter((type) => !TIMELINE_GROUPS.some(([listed]) => listed === type));
  const ordered: [string, string][] = [...known, ...others.map((type): [string, string] => [type, type.charAt(0).toUpperCase() + type.slice(1)])];

  if (!ordered.length) return undefined;
  const out = new Blocks().sectionHeader(context.style === "doctor" ? "Medical Timeline" : "Medical History");
  for (const [type, label] of ordered) {
    out.subSection(label);
    for (const event of groups.get(type)!) for (const line of eventLines(event)) out.finding(line);
  }
  return out.list;
};

const IMAGE_MARKER = /\[IMAGE:[^\]]*\]/g;

const journalText = (content: unknown) => (typeof content === "string" ? content : textOf(recordOf(content).text)).replace(IMAGE_MARKER, "[Image]");

// The last ten pages with words on them: a page emptied later, or a row
// without a page's text (a dismissed daily prompt), never takes a place.
export const journal: ReportSection = (context) => {
  const written = context.options.journalEntries
    .map((entry) => ({ date: entry.date, text: journalText(entry.content) }))
    .filter((entry) => entry.text.trim());
  if (!written.length) return undefined;
  const out = new Blocks().sectionHeader(context.style === "doctor" ? "Patient Self-Report" : "Journal Entries");
  for (const entry of written.sort((a, b) => a.date.localeCompare(b.date)).slice(-10)) out.body(`${entry.date}: ${entry.text}`);
  return out.list;
};
