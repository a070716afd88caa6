// The timeline page's data: load, save, and delete one event or several.
import { useCallback, useEffect, useState } from "react";
import { medicationIdOf } from "@/lib/records/timeline/fromMedications";
import type { MedicalEvent } from "@/lib/records/timeline/medicalEvent";
import { deleteMedicalEvent, hideMedicationEvent, loadMedicalTimeline, newestFirst, saveMedicalEvent, type Timeline } from "@/lib/records/timeline/storage";
import type { EventFields } from "./MedicalEventFormDialog";

const orUndefined = (text: string | undefined) => (text?.trim() ? text.trim() : undefined);

export function buildEvent(fields: EventFields, editing: MedicalEvent | undefined, now = new Date()): MedicalEvent {
  return {
    ...editing,
    ...fields,
    id: editing?.id ?? "medical-" + now.getTime(),
    title: fields.title.trim(),
    endDate: orUndefined(fields.endDate),
    provider: orUndefined(fields.provider),
    providerId: orUndefined(fields.providerId),
    location: orUndefined(fields.location),
    notes: orUndefined(fields.notes),
    severity: fields.type === "diagnosis" ? fields.severity || "mild" : undefined,
    description: fields.description ?? "",
    createdAt: editing?.createdAt || now.toISOString(),
    updatedAt: now.toISOString(),
  };
}

/** Removes a stored event, or takes a medication-derived one off the timeline. */
export function removeEvent(event: MedicalEvent): Promise<unknown> {
  return medicationIdOf(event.id) ? hideMedicationEvent(event.id) : deleteMedicalEvent(event.id);
}

export function useMedicalTimeline() {
  const [data, setData] = useState<Timeline>({ events: [], providers: [], unreadable: 0 });
  const [loaded, setLoaded] = useState(false);
  const reload = useCallback(async () => {
    try {
      setData(await loadMedicalTimeline());
    } catch (error) {
      console.error("Failed to load medical data:", error);
    } finally {
      setLoaded(true);
    }
  }, []);
  useEffect(() => void reload(), [reload]);

  const save = async (fields: EventFields, editing?: MedicalEvent) => {
    const saved = await saveMedicalEvent(buildEvent(fields, editing), editing);
    setData((d) => ({ ...d, events: newestFirst([...d.events.filter((e) => e.id !== saved.id), saved]) }));
  };

  const remove = async (event: MedicalEvent) => {
    const rows = await removeEvent(event);
    console.log("✅ Event deleted", rows);
    await reload();
  };

  /** Deletes each event; returns how many went and how many failed. */
  const removeMany = async (events: readonly MedicalEvent[]) => {
    let deleted = 0;
    let failed = 0;
    for (const event of events) {
      try {
        await removeEvent(event);
        deleted++;
      } catch (error) {
        failed++;
        console.error("Failed to delete medical event:", event.id, error);
      }
    }
    await reload();
    return { deleted, failed };
  };

  return { ...data, loaded, reload, save, remove, removeMany };
}
