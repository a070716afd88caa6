// One questionnaire group: its symptoms as tickable rows, with the running total.
import type { SymptomGroup } from "@/lib/onboarding/symptoms";
import { StepCard, StepNav } from "./StepCard";

type Props = {
  group: SymptomGroup;
  index: number;
  groupCount: number;
  ticked: ReadonlySet<string>;
  onToggle: (id: string) => void;
  onBack: () => void;
  onNext: () => void;
};

export function SymptomStep({ group, index, groupCount, ticked, onToggle, onBack, onNext }: Props) {
  const inGroup = group.symptoms.filter((symptom) => ticked.has(symptom.id)).length;
  const last = index === groupCount - 1;
  return (
    <StepCard>
      <div className="grid gap-2">
        <div className="flex justify-between text-sm text-muted-foreground">
          <span>
            {index + 1} of {groupCount}
          </span>
          <span>{ticked.size} symptoms selected total</span>
        </div>
        <div className="h-2 overflow-hidden rounded-full bg-muted" role="progressbar" aria-label="Questionnaire progress" aria-valuemin={0} aria-valuemax={groupCount} aria-valuenow={index + 1}>
          <div className="h-full bg-primary" style={{ width: `${((index + 1) / groupCount) * 100}%` }} />
        </div>
      </div>
      <div className="grid gap-1">
        <h1 className="text-2xl font-semibold">
          <span aria-hidden="true">{group.icon}</span> {group.title}
        </h1>
        <p className="text-sm text-muted-foreground">{group.description}</p>
      </div>
      <ul className="grid gap-2">
        {group.symptoms.map((symptom) => {
          const checked = ticked.has(symptom.id);
          const id = `symptom-${group.id}-${symptom.id}`;
          return (
            <li key={id}>
              <label
                htmlFor={id}
                className={`flex cursor-pointer items-start gap-3 rounded-lg border-2 p-3 ${checked ? "border-primary bg-primary/5" : "border-border"}`}
              >
                <input id={id} type="checkbox" className="mt-1 h-5 w-5 shrink-0" checked={checked} onChange={() => onToggle(symptom.id)} />
                <span className="grid gap-1">
                  <span>{symptom.label}</span>
                  {symptom.detail && <span className="text-xs text-muted-foreground">{symptom.detail}</span>}
                </span>
              </label>
            </li>
          );
        })}
      </ul>
      <StepNav onBack={onBack} next={last ? "See Results" : "Next"} onNext={onNext}>
        <span className="text-sm text-muted-foreground">{inGroup ? `${inGroup} selected` : "None selected — that's okay!"}</span>
      </StepNav>
    </StepCard>
  );
}
