// "New Lab Result" on the quick add page.
import { useState } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { NumberField, SelectField, TextField } from "@/components/trackers/FormControls";
import { saveLabReport } from "@/lib/records/labs/storage";
import { quickLabProblem, quickLabReport, type QuickLabForm as Form } from "@/lib/records/quickAdd";
import { formatLocalDate } from "@/lib/store";
import { errorText } from "@/lib/feedback/errorText";

const FLAGS = [
  ["L", "Low (L)"],
  ["H", "High (H)"],
  ["LL", "Critical Low (LL)"],
  ["HH", "Critical High (HH)"],
  ["CRITICAL", "Critical"],
].map(([value, label]) => ({ value, label }));

const fresh = (): Form => ({ testName: "", date: formatLocalDate(), value: "", unit: "", low: "", high: "", flag: "" });

export function QuickLabForm() {
  const [form, setForm] = useState<Form>(fresh);
  const [saving, setSaving] = useState(false);
  const [saved, setSaved] = useState("");
  const [problem, setProblem] = useState<string>();
  const set = (field: keyof Form) => (value: string) => {
    setForm((f) => ({ ...f, [field]: value }));
    setProblem(undefined);
  };

  const save = async () => {
    if (!form.testName.trim()) return;
    const refused = quickLabProblem(form);
    setProblem(refused);
    if (refused) return;
    setSaving(true);
    try {
      await saveLabReport(quickLabReport(form));
      setSaved("Saved: " + form.testName.trim());
      setForm(fresh());
    } catch (error) {
      console.error("Failed to save lab result:", error);
      window.alert("Failed to save lab result: " + errorText(error));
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
      <h2 className="text-lg font-semibold">New Lab Result</h2>
      <div className="grid gap-3 sm:grid-cols-2">
        <TextField label="Test Name *" value={form.testName} onChange={set("testName")} placeholder="e.g., Ferritin, TSH, Hemoglobin" />
        <TextField type="date" label="Date *" value={form.date} onChange={set("date")} />
        <NumberField label="Value" value={form.value} onChange={set("value")} placeholder="7" />
        <TextField label="Unit" value={form.unit} onChange={set("unit")} placeholder="ng/mL" />
        <NumberField label="Ref Low" value={form.low} onChange={set("low")} placeholder="12" />
        <NumberField label="Ref High" value={form.high} onChange={set("high")} placeholder="150" />
      </div>
      <SelectField label="Flag (optional)" value={form.flag} options={FLAGS} placeholder="— auto-flag from range —" onChange={set("flag")} />
      {problem && (
        <p role="alert" className="text-sm font-medium text-red-700">
          {problem}
        </p>
      )}
      <button type="submit" className={buttonStyles.default} disabled={saving || !form.testName.trim()}>
        {saving ? "Saving…" : "Save Lab Result"}
      </button>
      {saved && (
        <p role="status" className="text-sm font-medium text-green-800">
          {saved}
        </p>
      )}
    </form>
  );
}
