import { useEffect, useId, useState, type ReactNode } from "react";
import { Heart } from "lucide-react";
import { ToggleSwitch } from "@/components/ui/ToggleSwitch";
import {
  FEEDING_TERMS,
  PARENT_TERMS,
  PRONOUN_CHOICES,
  parentTermView,
  pronounForms,
  readPersonalization,
  writePersonalization,
  type Personalization,
} from "@/lib/personalization/personalization";

const FIELD = "w-full min-h-11 rounded-md border border-input bg-background px-3 py-2 text-sm";
const NOTE = "text-xs text-muted-foreground";

function Labelled({ id, label, children }: { id: string; label: ReactNode; children: ReactNode }) {
  return (
    <div className="grid gap-1.5">
      <label htmlFor={id} className="text-sm font-medium">
        {label}
      </label>
      {children}
    </div>
  );
}

function Choice({ id, value, options, onChange }: {
  id: string;
  value: string;
  options: readonly { value: string; label: string }[];
  onChange: (value: string) => void;
}) {
  return (
    <select id={id} className={FIELD} value={value} onChange={(event) => onChange(event.target.value)}>
      {options.map((option) => (
        <option key={option.value} value={option.value}>
          {option.label}
        </option>
      ))}
    </select>
  );
}

function SwitchRow({ id, label, note, checked, onChange }: {
  id: string;
  label: string;
  note: ReactNode;
  checked: boolean;
  onChange: (checked: boolean) => void;
}) {
  return (
    <div className="flex items-start justify-between gap-4">
      <div className="grid gap-1">
        <label htmlFor={id} className="text-sm font-medium">
          {label}
        </label>
        <p className={NOTE}>{note}</p>
      </div>
      <ToggleSwitch id={id} label={label} checked={checked} onCheckedChange={onChange} />
    </div>
  );
}

// Edits the About You values; every change is stored at once.
export function AboutYouForm() {
  const [values, setValues] = useState<Personalization | null>(null);
  const id = useId();
  useEffect(() => setValues(readPersonalization()), []);
  if (!values) return null;

  const change = (fields: Partial<Personalization>) => {
    setValues({ ...values, ...fields });
    writePersonalization(fields);
  };
  const parent = parentTermView(values.parentTerm);

  return (
    <div className="grid gap-5">
      <Labelled id={`${id}-name`} label="Name (optional)">
        <input id={`${id}-name`} className={FIELD} value={values.name} placeholder="What should we call you?" onChange={(e) => change({ name: e.target.value })} />
        <p className={NOTE}>Only used in-app and on exports if you choose. Stays on your device.</p>
      </Labelled>

      <Labelled id={`${id}-pronouns`} label="Pronouns">
        <Choice id={`${id}-pronouns`} value={values.pronouns} options={PRONOUN_CHOICES} onChange={(pronouns) => change({ pronouns })} />
        {values.pronouns === "custom" && (
          <input
            className={FIELD}
            aria-label="Custom pronouns"
            value={values.pronounsCustom}
            placeholder="e.g. ze/zir/zir"
            onChange={(e) => change({ pronounsCustom: e.target.value })}
          />
        )}
      </Labelled>
      <SwitchRow
        id={`${id}-exports`}
        label="Use my pronouns in exports"
        note={`Adds "${pronounForms(values).label}" to PDF reports for providers.`}
        checked={values.pronounsInExports}
        onChange={(pronounsInExports) => change({ pronounsInExports })}
      />

      <Labelled id={`${id}-gender`} label="Gender identity (optional)">
        <input id={`${id}-gender`} className={FIELD} value={values.gender} placeholder="However you describe yourself" onChange={(e) => change({ gender: e.target.value })} />
        <p className={NOTE}>Private. Helps us use language that fits you — never used to assume anything.</p>
      </Labelled>

      <SwitchRow
        id={`${id}-repro`}
        label="Reproductive & cycle tracking"
        note="Make period, fertility, and cycle tools available. Change anytime."
        checked={values.reproEnabled}
        onChange={(reproEnabled) => change({ reproEnabled })}
      />

      {values.reproEnabled && (
        <>
          <Labelled
            id={`${id}-parent`}
            label={
              <span className="inline-flex items-center gap-1.5">
                <Heart className="h-4 w-4" aria-hidden="true" /> What should we call you as a parent?
              </span>
            }
          >
            <Choice id={`${id}-parent`} value={parent.choice} options={PARENT_TERMS} onChange={(parentTerm) => change({ parentTerm })} />
            {parent.showBox && (
              <input
                className={FIELD}
                aria-label="Your word for parent"
                value={parent.boxText}
                placeholder="e.g. Baba, Ima, Abba, Mapa…"
                onChange={(e) => change({ parentTerm: e.target.value || "custom" })}
              />
            )}
            <p className={NOTE}>
              Neutral by default — but if "Mama" (or any word) is the one that makes you light up, it's yours. Used in
              postpartum & feeding views.
            </p>
          </Labelled>
          <Labelled id={`${id}-feeding`} label="Feeding language">
            <Choice id={`${id}-feeding`} value={values.feedingTerm} options={FEEDING_TERMS} onChange={(feedingTerm) => change({ feedingTerm })} />
            <p className={NOTE}>How feeding is described in the postpartum tracker.</p>
          </Labelled>
        </>
      )}
    </div>
  );
}
