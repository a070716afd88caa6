// The medical summary handout's content, pulled together from demographics,
// the timeline's medical events and the medications.
import { getAllCategoryData } from "@/lib/daily-data";
import { Category, type DailyDataRecord } from "@/lib/store";
import { currentDemographics } from "../demographics/storage";
import { medicationName, readMedications, type Medication } from "../medications";
import { medicalEventsOf, newestFirst } from "../timeline/storage";
import type { MedicalEvent } from "../timeline/medicalEvent";
import { familyHistoryOf, type FamilyHistoryEntry } from "./familyHistory";

export type SummaryHeader = { displayName: string; legalName?: string; birthDate?: string; age?: number };
export type SummaryEvent = Pick<MedicalEvent, "id" | "type" | "title" | "date" | "status" | "provider" | "description">;
export type SummaryMedication = { id: string; name: string; dose?: string; condition?: string };

const DATE_ONLY = /^(\d{4})-(\d{2})-(\d{2})$/;

/** A stored date as the handout prints it; a date known only by its year is stored as 1 January. */
export function formatSummaryDate(value: string): string {
  if (!value) return "";
  if (/^\d{4}$/.test(value)) return value;
  if (/^\d{4}-01-01$/.test(value)) return value.slice(0, 4);
  const day = DATE_ONLY.exec(value);
  const date = day ? new Date(Number(day[1]), Number(day[2]) - 1, Number(day[3])) : new Date(value);
  if (Number.isNaN(date.getTime())) return value;
  return date.toLocaleDateString(undefined, { month: "short", day: "numeric", year: "numeric" });
}

export const longDate = (date: Date) => date.toLocaleDateString(undefined, { month: "long", day: "numeric", year: "numeric" });

/** Whole years from a calendar birth day to today's calendar day; undefined outside 0–199. */
export function ageOn(birthDate: string, today = new Date()): number | undefined {
  const day = DATE_ONLY.exec(birthDate);
  if (!day) return undefined;
  const [year, month, date] = [Number(day[1]), Number(day[2]), Number(day[3])];
  const beforeBirthday = today.getMonth() + 1 < month || (today.getMonth() + 1 === month && today.getDate() < date);
  const age = today.getFullYear() - year - (beforeBirthday ? 1 : 0);
  return age >= 0 && age <= 199 ? age : undefined;
}

export function summaryHeader(rows: readonly DailyDataRecord[], today = new Date()): SummaryHeader {
  let record;
  try {
    record = currentDemographics(rows);
  } catch {
    record = undefined;
  }
  if (!record) return { displayName: "—" };
  const legal = record.legalName.trim();
  const displayName = record.preferredName.trim() || legal || "—";
  return {
    displayName,
    ...(!record.hideLegalName && legal && legal !== displayName ? { legalName: legal } : {}),
    ...(record.dateOfBirth ? { birthDate: record.dateOfBirth, age: ageOn(record.dateOfBirth, today) } : {}),
  };
}

export function summaryEvents(rows: readonly DailyDataRecord[]): { diagnoses: SummaryEvent[]; surgical: SummaryEvent[]; unreadable: number } {
  const read = medicalEventsOf(rows);
  const events = newestFirst(read.records).map(({ id, type, title, date, status, provider, description }) => ({
    id,
    type,
    title,
    date,
    status,
    provider,
    description,
  }));
  return {
    diagnoses: events.filter((event) => event.type === "diagnosis" || event.type === "dismissed_findings"),
    surgical: events.filter((event) => event.type === "surgery" || event.type === "hospitalization"),
    unreadable: read.unreadable,
  };
}

export function currentMedications(meds: readonly Medication[]): SummaryMedication[] {
  return meds
    .filter((med) => !med.dateStopped && med.active !== false)
    .map((med) => ({
      id: med.id,
      name: medicationName(med) || "Medication",
      ...(med.dose ? { dose: med.dose } : {}),
      ...(med.conditionTreating ? { condition: med.conditionTreating } : {}),
    }))
    .sort((a, b) => a.name.localeCompare(b.name));
}

export type MedicalSummary = {
  header: SummaryHeader;
  diagnoses: SummaryEvent[];
  surgical: SummaryEvent[];
  medications: SummaryMedication[];
  family: FamilyHistoryEntry[];
  /** Event, family-history and medication rows that could not be read. */
  unreadable: number;
};

export const EMPTY_SUMMARY: MedicalSummary = { header: { displayName: "—" }, diagnoses: [], surgical: [], medications: [], family: [], unreadable: 0 };

/**
 * Loads the summary step by step, handing each step's result to `onProgress`,
 * so that a failing read leaves what was loaded before it.
 */
export async function loadMedicalSummary(onProgress: (summary: MedicalSummary) => void, today = new Date()): Promise<void> {
  const userRows = await getAllCategoryData(Category.USER);
  const events = summaryEvents(userRows);
  const family = familyHistoryOf(userRows);
  let summary: MedicalSummary = {
    header: summaryHeader(userRows, today),
    ...events,
    medications: [],
    family: family.records,
    unreadable: events.unreadable + family.unreadable,
  };
  onProgress(summary);
  const medications = await readMedications({ heal: false });
  summary = { ...summary, medications: currentMedications(medications.records), unreadable: summary.unreadable + medications.unreadable };
  onProgress(summary);
}
