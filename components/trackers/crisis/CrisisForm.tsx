// The form that documents one crisis, on the Track tab itself.
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { TextField } from "@/components/trackers/FormControls";
import { SchemaForm } from "@/components/trackers/SchemaForm";
import { Card } from "@/components/ui/Card";
import { CRISIS_FORM } from "@/lib/trackers/forms/crisis";
import type { CrisisForm as FormState } from "./useCrisisLog";

export function CrisisForm({ form }: { form: FormState }) {
  const { values, change } = form;
  const when = {
    fields: {
      date: <TextField label="Date" type="date" value={String(values.date ?? "")} onChange={(date) => change({ date })} />,
      time: <TextField label="Time" type="time" value={String(values.time ?? "")} onChange={(time) => change({ time })} />,
    },
  };
  return (
    <form
      className="space-y-4"
      aria-label={form.editing ? "Edit Crisis Experience" : "Document Crisis Experience"}
      onSubmit={(e) => {
        e.preventDefault();
        void form.save();
      }}
    >
      <Card className="space-y-1 p-4">
        <h2 className="text-lg font-semibold">{form.editing ? "Edit Crisis Experience" : "Document Crisis Experience"}</h2>
        <p className="text-sm text-muted-foreground">
          You&apos;re being incredibly brave by documenting this. Every detail helps build understanding and resilience. 💜
        </p>
      </Card>
      <Card className="space-y-6 p-4">
        <SchemaForm schema={CRISIS_FORM} values={values} onChange={change} slots={{ when }} />
      </Card>
      <div className="flex justify-end gap-2">
        <button type="button" className={buttonStyles.outline} onClick={form.close}>
          Cancel
        </button>
        <button type="submit" className={buttonStyles.default} disabled={form.saving}>
          {form.editing ? "Update Entry" : "Save Entry"}
        </button>
      </div>
    </form>
  );
}
