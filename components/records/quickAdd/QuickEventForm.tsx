// "New Medical Event" on the quick add page.
import { useState } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { SelectField, TextField } from "@/components/trackers/FormControls";
import { quickEvent, type QuickEventForm as Form } from "@/lib/records/quickAdd";
import { saveMedicalEvent } from "@/lib/records/timeline/storage";
import { formatLocalDate } from "@/lib/store";
import { errorText } from "@/lib/feedback/errorText";

const TYPES = [
  ["diagnosis", "Diagnosis"],
  ["medication", "Medication"],
  ["surgery", "Surgery"],
  ["hospitalization", "Hospitalization"],
  ["treatment", "Treatment"],
  ["test", "Test / Procedure"],
  ["appointment", "Appointment"],
].map(([value, label]) => ({ value, label }));
const STATUSES = [
  ["active", "Active"],
  ["ongoing", "Ongoing"],
  ["resolved", "Resolved"],
  ["scheduled", "Scheduled"],
  ["needs_review", "Needs review"],
].map(([value, label]) => ({ value, label }));
const SEVERITIES = ["mild", "moderate", "severe", "critical"].map((value) => ({ value, label: value[0].toUpperCase() + value.slice(1) }));

const fresh = (): Form => ({ type: "diagnosis", date: formatLocalDate(), title: "", provider: "", location: "", status: "active", severity: "", description: "", notes: "" });

export function QuickEventForm() {
  const [form, setForm] = useState<Form>(fresh);
  const [saving, setSaving] = useState(false);
  const [saved, setSaved] = useState("");
  const set = (field: keyof Form) => (value: string) => setForm((f) => ({ ...f, [field]: value }));

  const save = async () => {
    if (!form.title.trim()) return;
    setSaving(true);
    try {
      const event = await saveMedicalEvent(quickEvent(form));
      setSaved("Saved: " + event.title);
      setForm(fresh());
    } catch (error) {
      console.error("Failed to save event:", error);
      window.alert("Failed to save event: " + errorText(error));
    } finally {
      setSaving(false);
    }
  };

  return (
    <form
      className="space-y-3"
      onSubmit={(e) => {
        e.preventDefault();
        void save();
      }}
    >
      <h2 className="text-lg font-semibold">New Medical Event</h2>
      <div className="grid gap-3 sm:grid-cols-2">
        <SelectField label="Type *" value={form.type} options={TYPES} onChange={set("type")} />
        <TextField type="date" label="Date *" value={form.date} onChange={set("date")} />
      </div>
      <TextField label="Title *" value={form.title} onChange={set("title")} placeholder="e.g., Hashimoto's diagnosis, Started levothyroxine, ER visit" />
      <div className="grid gap-3 sm:grid-cols-2">
        <TextField label="Provider" value={form.provider} onChange={set("provider")} placeholder="Dr. Smith" />
        <TextField label="Location" value={form.location} onChange={set("location")} placeholder="Clinic, ER, hospital" />
        <SelectField label="Status" value={form.status} options={STATUSES} onChange={set("status")} />
        <SelectField label="Severity" value={form.severity} options={SEVERITIES} placeholder="— not set —" onChange={set("severity")} />
      </div>
      <TextField label="Description" rows={3} value={form.description} onChange={set("description")} placeholder="What happened? What was said?" />
      <TextField label="Notes (private)" rows={3} value={form.notes} onChange={set("notes")} placeholder="Your own notes — how you felt, what you suspect, what to follow up on." />
      <button type="submit" className={buttonStyles.default} disabled={saving || !form.title.trim()}>
        {saving ? "Saving…" : "Save Event"}
      </button>
      {saved && (
        <p role="status" className="text-sm font-medium text-green-800">
          {saved}
        </p>
      )}
    </form>
  );
}
