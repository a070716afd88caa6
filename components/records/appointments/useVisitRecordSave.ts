// Saving a plan or a review of a visit: both name a provider and a date, take
// the provider's name as it is saved at that moment, keep their id and
// creation time on an edit, and leave the form as typed when anything fails.
import { useState } from "react";
import { PROVIDER_GONE, currentProvider } from "./useProviderList";
import { errorText } from "@/lib/feedback/errorText";
import { visitWhenProblem } from "@/lib/records/appointments/appointment";

type VisitFields = { providerId: string; appointmentDate: string; appointmentTime?: string };
type Stamped = { id: string; providerName: string; createdAt: string; updatedAt: string };

type Options<F extends VisitFields, R extends F & Stamped> = {
  existing?: R;
  /** Stores a new record, or the change made to `existing`; answers what was stored. */
  store: (record: R, existing?: R) => Promise<R>;
  onSave: (record: R) => void;
  /** How the failure alert names the record: "appointment plan". */
  what: string;
};

export function useVisitRecordSave<F extends VisitFields, R extends F & Stamped>({ existing, store, onSave, what }: Options<F, R>) {
  const [problem, setProblem] = useState("");
  const [saving, setSaving] = useState(false);

  const save = async (fields: F) => {
    if (!fields.providerId || !fields.appointmentDate) {
      window.alert("Please select a provider and appointment date");
      return;
    }
    const whenProblem = visitWhenProblem(fields);
    setProblem(whenProblem ?? "");
    if (whenProblem) return;
    setSaving(true);
    try {
      const provider = await currentProvider(fields.providerId);
      if (!provider) {
        setProblem(PROVIDER_GONE);
        return;
      }
      const now = new Date();
      const record = {
        ...fields,
        id: existing?.id ?? String(now.getTime()),
        providerName: provider.name,
        createdAt: existing?.createdAt ?? now.toISOString(),
        updatedAt: now.toISOString(),
      } as R;
      onSave(await store(record, existing));
    } catch (error) {
      console.error(`Failed to save ${what}:`, error);
      window.alert(`Failed to save ${what}: ` + errorText(error));
    } finally {
      setSaving(false);
    }
  };

  return { save, saving, problem };
}
