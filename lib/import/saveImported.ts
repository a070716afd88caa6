// Stores what the importer hands over: events as medical-event rows, lab
// results as one lab report per document.
import { loadLabReports, saveLabReport } from "@/lib/records/labs/storage";
import type { LabReport, LabResult } from "@/lib/records/labs/labReport";
import { stampedId } from "@/lib/records/recordRows";
import { saveMedicalEvent } from "@/lib/records/timeline/storage";
import type { MedicalEvent } from "@/lib/records/timeline/medicalEvent";
import { formatLocalDate } from "@/lib/store/constants";

/** What the importer hands over as an event: extracted, pasted or made from labs. */
export type EventDraft = {
  id?: string;
  type?: string;
  title: string;
  date?: string;
  endDate?: string;
  provider?: string;
  providerId?: string;
  location?: string;
  description?: string;
  status?: string;
  severity?: string;
  tags?: string[];
  notes?: string;
};

const textOrUndefined = (value: unknown) => (typeof value === "string" && value ? value : undefined);

export function toMedicalEvent(draft: EventDraft, now = new Date()): MedicalEvent {
  const at = now.toISOString();
  return {
    id: draft.id || stampedId("medical-", now.getTime()),
    type: draft.type || "diagnosis",
    title: draft.title,
    date: draft.date || formatLocalDate(now),
    endDate: textOrUndefined(draft.endDate),
    provider: textOrUndefined(draft.provider),
    providerId: textOrUndefined(draft.providerId),
    location: textOrUndefined(draft.location),
    description: draft.description || "",
    status: draft.status || "needs_review",
    severity: textOrUndefined(draft.severity),
    tags: draft.tags && draft.tags.length > 0 ? draft.tags : ["imported"],
    notes: textOrUndefined(draft.notes),
    createdAt: at,
    updatedAt: at,
  };
}

/** Saves each event; a failed one is logged (without its words) and skipped. Returns how many were saved. */
export async function saveImportedEvents(drafts: readonly EventDraft[]): Promise<number> {
  let saved = 0;
  for (const draft of drafts) {
    try {
      await saveMedicalEvent(toMedicalEvent(draft));
      saved++;
    } catch (error) {
      console.error("Failed to save an event:", error);
    }
  }
  return saved;
}

/**
 * One document's results. `notReadCount` counts its rows that are not among
 * them; `reportId` names the report they go into: results handed over again
 * under the same id (rows held for a look, approved later) join that report.
 */
export type LabHandover = { filename: string; date: string; results: LabResult[]; notReadCount?: number; reportId?: string };

/** Saves one lab report, or adds to the one named; returns the number of results saved (0 for none or a failure). */
export async function saveImportedLabReport({ filename, date, results, notReadCount, reportId }: LabHandover): Promise<number> {
  if (results.length === 0) return 0;
  const now = new Date();
  try {
    const earlier = reportId ? (await loadLabReports()).find((report) => report.id === reportId) : undefined;
    const report: LabReport = earlier
      ? { ...earlier, date, results: [...earlier.results, ...results] }
      : { id: reportId ?? stampedId("lab-", now.getTime()), date, filename, results, addedDate: formatLocalDate(now) };
    await saveLabReport({ ...report, notReadCount: notReadCount || undefined });
    return results.length;
  } catch (error) {
    console.error("Failed to save lab report:", error);
    return 0;
  }
}

export const plural = (count: number, word: string) => `${count} ${word}${count === 1 ? "" : "s"}`;
