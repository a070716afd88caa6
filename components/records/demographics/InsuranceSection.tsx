// "Insurance Information": the medical plans, then dental and vision.
import { Plus, Trash2 } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { TextField } from "@/components/trackers/FormControls";
import { Card } from "@/components/ui/Card";
import { emptyInsurance, type DemographicsForm, type MedicalPlan } from "@/lib/records/demographics/demographics";
import { InsuranceFields } from "./InsuranceFields";

type Info = DemographicsForm["insuranceInfo"];

const planBadge = (index: number) => (index === 0 ? "Primary" : index === 1 ? "Secondary" : `Plan ${index + 1}`);

export function InsuranceSection({ info, onChange }: { info: Info; onChange: (next: Info) => void }) {
  const plans = info.medicalPlans;
  const setPlans = (medicalPlans: MedicalPlan[]) => onChange({ ...info, medicalPlans });
  return (
    <Card className="space-y-5 p-5">
      <h2 className="text-xl font-semibold">Insurance Information</h2>
      <section className="space-y-3">
        <div className="flex flex-wrap items-center justify-between gap-2">
          <h3 className="font-semibold">Medical Insurance</h3>
          <button type="button" className={buttonStyles.outline} onClick={() => setPlans([...plans, { id: String(Date.now()), label: "", ...emptyInsurance() }])}>
            <Plus aria-hidden className="h-4 w-4" /> Add Plan
          </button>
        </div>
        {plans.length === 0 ? (
          <p className="text-sm text-muted-foreground">No medical insurance plans added yet. Click "Add Plan" to add one.</p>
        ) : (
          plans.map((plan, index) => (
            <fieldset key={plan.id} className="space-y-3 rounded-md border border-border p-4">
              <legend className="px-1">
                <span className="rounded bg-primary px-2 py-0.5 text-xs text-primary-foreground">{planBadge(index)}</span>
              </legend>
              <div className="flex items-end gap-2">
                <div className="flex-1">
                  <TextField label="Plan label" value={plan.label} placeholder="e.g., VA, SSDI, Private" onChange={(label) => setPlans(plans.map((p, i) => (i === index ? { ...p, label } : p)))} />
                </div>
                <button type="button" className={buttonStyles.ghost} aria-label={`Remove ${planBadge(index)} plan`} onClick={() => setPlans(plans.filter((_, i) => i !== index))}>
                  <Trash2 aria-hidden className="h-4 w-4" />
                </button>
              </div>
              <InsuranceFields name={`${planBadge(index)} insurance`} value={plan} onChange={(next) => setPlans(plans.map((p, i) => (i === index ? { ...p, ...next } : p)))} />
            </fieldset>
          ))
        )}
      </section>
      <section className="space-y-3">
        <h3 className="font-semibold">Dental Insurance</h3>
        <InsuranceFields name="dental insurance" value={info.dental} onChange={(dental) => onChange({ ...info, dental })} />
      </section>
      <section className="space-y-3">
        <h3 className="font-semibold">Vision Insurance</h3>
        <InsuranceFields name="vision insurance" value={info.vision} onChange={(vision) => onChange({ ...info, vision })} />
      </section>
    </Card>
  );
}
