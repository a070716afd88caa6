// The input of the report builder, gathered from the open profile.
import type { AdherenceSummary } from "@/lib/records/adherence";

export type Audience = "doctor" | "attorney" | "personal";
export type ReportStyle = "doctor" | "human";

// A parsed stored record: read field by field, never trusted as a shape.
export type StoredRecord = Record<string, unknown>;

export type ReportRow = { date: string; subcategory: string; content: unknown; tags?: string[] };
export type DatedRecord = { date: string; content: unknown };

export type PatternSnapshotData = { runAt?: string; v1?: unknown; v2?: unknown };

export type WorkData = { missedWork: StoredRecord[]; employment: StoredRecord[]; applications: StoredRecord[] };

export type ReportOptions = {
  demographics: StoredRecord | null;
  providerName: string;
  audience: Audience;
  reportStyle: ReportStyle;
  dateRange?: { start: string; end: string };
  trackerData: ReportRow[];
  labResults: DatedRecord[];
  journalEntries: DatedRecord[];
  timelineEvents: StoredRecord[];
  includePatterns: boolean;
  patternSnapshot?: PatternSnapshotData;
  workData: WorkData | null;
  medications: StoredRecord[];
  // The doses ticked over the period, as the app's adherence history counts them (when chosen).
  adherence?: AdherenceSummary;
  appointments: StoredRecord[];
  customTrackers?: { definitions: StoredRecord[]; entries: DatedRecord[] };
  encryptionPassword?: string;
};

export const styleOf = (audience: Audience): ReportStyle => (audience === "personal" ? "human" : "doctor");
