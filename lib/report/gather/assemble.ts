// Turns the profile's rows into the report builder's options, following the
// wizard's choices: tracker selection, excluded tags, records and switches.
import { customTrackersOf } from "@/lib/customTrackers/store";
import type { AdherenceSummary } from "@/lib/records/adherence";
import { LAB_EVENT_TAG } from "@/lib/records/labs/labReport";
import type { DailyDataRecord } from "@/lib/store";
import { isRecord, parsedContent } from "../fields";
import { styleOf, type DatedRecord, type ReportOptions, type ReportRow, type StoredRecord } from "../options";
import { ADHERENCE_TRACKER, aliasesOf } from "../wizard/catalog";
import type { WizardChoices } from "../wizard/choices";
import { isUnderKeys, runWithinChoice, type PatternRun } from "./patternRun";
import { dedupedMedications, workDataOf } from "./records";
import { entriesOfRow, holdsEntries, rowsKeeping } from "./rowEntries";

// The rows one report reads, fetched by ./load.
export type ReportSource = {
  trackerRows: DailyDataRecord[];
  userRows: DailyDataRecord[];
  journalRows: DailyDataRecord[];
  allUserRows: DailyDataRecord[];
  medicationRows: DailyDataRecord[];
  customRows: DailyDataRecord[];
  patternSnapshot?: PatternRun;
  adherence?: AdherenceSummary;
};

export const isLive = (row: DailyDataRecord) => !row.metadata?.deleted_at;

// Journal pages are text: only a stored object is read as a record.
function journalContent(content: unknown): StoredRecord {
  if (isRecord(content)) return content;
  if (typeof content !== "string") return { text: "" };
  const parsed = parsedContent(content);
  return isRecord(parsed) ? parsed : { text: content };
}

export function selectedRows(rows: readonly DailyDataRecord[], selection: readonly string[]): DailyDataRecord[] {
  const keys = selection.flatMap(aliasesOf);
  return rows.filter((row) => isUnderKeys(row.subcategory, keys));
}

const carriesTag = (record: StoredRecord, tags: readonly string[]) =>
  Array.isArray(record.tags) && record.tags.some((tag) => typeof tag === "string" && tags.includes(tag));

// Entries carrying an excluded tag leave, in whatever shape their tracker
// stores them; a row left without entries leaves with them. Rows without
// entries stay whole.
export function withoutTaggedEntries(rows: readonly ReportRow[], excluded: readonly string[]): ReportRow[] {
  return excluded.length ? rowsKeeping(rows, (entry) => !carriesTag(entry, excluded)) : [...rows];
}

const DAY = /^\d{4}-\d{2}-\d{2}$/;

// An entry belongs to the day it names, else to the day of its row (which is
// in the period): one naming a day outside the period leaves.
export function withinPeriod(rows: readonly ReportRow[], start: string, end: string): ReportRow[] {
  return rowsKeeping(rows, (entry) => typeof entry.date !== "string" || !DAY.test(entry.date) || (entry.date >= start && entry.date <= end));
}

// Row tags travel along: the engines leave "NOPE"-tagged rows out.
const asReportRow = (row: DailyDataRecord): ReportRow => ({ date: row.date, subcategory: row.subcategory, content: row.content, tags: row.tags });

function parsedRecords(rows: readonly DailyDataRecord[]): DatedRecord[] {
  return rows.flatMap((row) => {
    const content = parsedContent(row.content);
    return content === undefined ? [] : [{ date: row.date, content }];
  });
}

// A lab event, or an event that copies a lab report's results, is a lab result.
const isLabEvent = (event: StoredRecord) => event.type === "lab" || carriesTag(event, [LAB_EVENT_TAG]);

// The period's timeline events, less those hidden by tag; lab results stay out with the labs.
function timelineEventsOf(userRows: readonly DailyDataRecord[], choices: WizardChoices): StoredRecord[] {
  return userRows
    .filter((row) => row.subcategory.startsWith("medical-events"))
    .map((row): StoredRecord => {
      const content = parsedContent(row.content);
      return { date: row.date, ...(isRecord(content) ? content : {}) };
    })
    .filter((event) => !carriesTag(event, choices.excludedTags) && (choices.includeLabs || !isLabEvent(event)));
}

// The rows a Patterns-page run reads: those of the "tracker" category.
const patternPageRows = (rows: readonly DailyDataRecord[]) => rows.filter((row) => row.category === "tracker");

export function assembleReportOptions(source: ReportSource, choices: WizardChoices): ReportOptions {
  const trackerRows = source.trackerRows.filter(isLive);
  const userRows = source.userRows.filter(isLive);
  const allUserRows = source.allUserRows.filter(isLive);
  const demographicsRow = allUserRows.find((row) => row.subcategory === "demographics");
  const demographics = demographicsRow ? parsedContent(demographicsRow.content) : null;

  const definitions = customTrackersOf(source.allUserRows);
  const customEntries = parsedRecords(source.customRows.filter((row) => isLive(row) && row.subcategory.startsWith("custom-")));

  const options: ReportOptions = {
    demographics: isRecord(demographics) ? demographics : null,
    providerName: choices.providerName.trim(),
    audience: choices.audience,
    reportStyle: styleOf(choices.audience),
    dateRange: { start: choices.start, end: choices.end },
    trackerData: withoutTaggedEntries(
      withinPeriod(selectedRows(trackerRows, choices.selection).map(asReportRow), choices.start, choices.end),
      choices.excludedTags,
    ).filter(holdsEntries),
    labResults: choices.includeLabs ? parsedRecords(userRows.filter((row) => row.subcategory.startsWith("lab-results"))) : [],
    journalEntries: choices.includeJournal
      ? source.journalRows.filter(isLive).map((row) => ({ date: row.date, content: journalContent(row.content) }))
      : [],
    timelineEvents: choices.includeTimeline ? timelineEventsOf(userRows, choices) : [],
    includePatterns: choices.includePatterns,
    patternSnapshot: choices.includePatterns ? runWithinChoice(source.patternSnapshot, choices, patternPageRows(source.trackerRows)) : undefined,
    workData: choices.includeWork ? workDataOf(allUserRows) : null,
    medications: dedupedMedications(source.medicationRows.filter(isLive), choices.start, choices.end),
    adherence: choices.selection.includes(ADHERENCE_TRACKER) ? source.adherence : undefined,
    appointments: allUserRows
      .filter((row) => row.subcategory.startsWith("appointment-"))
      .flatMap((row) => {
        const content = parsedContent(row.content);
        return isRecord(content) ? [{ ...content, _kind: row.subcategory.startsWith("appointment-review") ? "review" : "plan" }] : [];
      }),
    customTrackers: definitions.length ? { definitions, entries: customEntries } : undefined,
  };
  if (choices.protect && choices.password.trim()) options.encryptionPassword = choices.password;
  return options;
}

// Every tag on an entry of the period's tracker rows (deleted ones aside), for the wizard to offer.
export function entryTagsOf(rows: readonly DailyDataRecord[]): string[] {
  const tags = new Set<string>();
  for (const row of rows.filter(isLive))
    for (const entry of entriesOfRow(row.content))
      if (Array.isArray(entry.tags)) for (const tag of entry.tags) if (typeof tag === "string" && tag.trim()) tags.add(tag);
  return [...tags].sort();
}
