// The two inline forms of the pulse-oximetry log: a quick spot reading and a
// recording-session report. Plain text inputs; the page reads them into an entry.
import type { ReactNode } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import type { OximetryContext, SessionForm, SpotForm } from "@/lib/trackers/pulse-oximetry-log";

const INPUT = "min-h-11 w-full rounded-md border border-input bg-background px-3 text-sm";
const DEVICES = ["fingertip clip", "ring", "smartwatch", "hospital monitor"] as const;
const CONTEXTS: readonly OximetryContext[] = ["rest", "active", "sleep"];

function Field({ label, hint, children }: { label: string; hint?: string; children: ReactNode }) {
  return (
    <label className="block space-y-1 text-sm">
      <span className="font-medium">
        {label} {hint && <span className="text-muted-foreground">{hint}</span>}
      </span>
      {children}
    </label>
  );
}

function NumberInput({ label, hint, value, onChange }: { label: string; hint?: string; value: string; onChange: (v: string) => void }) {
  return (
    <Field label={label} hint={hint}>
      <input className={INPUT} inputMode="decimal" placeholder="—" value={value} onChange={(e) => onChange(e.target.value)} />
    </Field>
  );
}

function Choices({ label, options, chosen, onPick }: { label: ReactNode; options: readonly string[]; chosen: string; onPick: (v: string) => void }) {
  return (
    <div role="group" aria-label={typeof label === "string" ? label : undefined} className="space-y-1 text-sm">
      <p className="font-medium">{label}</p>
      <div className="flex flex-wrap gap-2">
        {options.map((o) => (
          <button key={o} type="button" aria-pressed={chosen === o} className={chosen === o ? buttonStyles.default : buttonStyles.outline} onClick={() => onPick(o)}>
            {o}
          </button>
        ))}
      </div>
    </div>
  );
}

export function NotesField({ value, placeholder, onChange }: { value: string; placeholder: string; onChange: (v: string) => void }) {
  return (
    <Field label="Notes" hint="(optional)">
      <textarea className={`${INPUT} py-2`} rows={2} placeholder={placeholder} value={value} onChange={(e) => onChange(e.target.value)} />
    </Field>
  );
}

type FormProps<F> = { form: F; set: (patch: Partial<F>) => void };

export function SpotFields({ form, set }: FormProps<SpotForm>) {
  const typed = (DEVICES as readonly string[]).includes(form.device) ? "" : form.device;
  return (
    <div className="space-y-3">
      <div className="grid grid-cols-3 gap-2">
        <NumberInput label="SpO₂" hint="(%)" value={form.spo2} onChange={(spo2) => set({ spo2 })} />
        <NumberInput label="Pulse" hint="(/min)" value={form.pulse} onChange={(pulse) => set({ pulse })} />
        <Field label="Time" hint="(optional)">
          <input type="time" className={INPUT} value={form.readTime} onChange={(e) => set({ readTime: e.target.value })} />
        </Field>
      </div>
      <Choices label="Context" options={CONTEXTS} chosen={form.context} onPick={(v) => set({ context: v as OximetryContext })} />
      <Choices label="Device (optional)" options={DEVICES} chosen={form.device} onPick={(v) => set({ device: form.device === v ? "" : v })} />
      <input className={INPUT} aria-label="Other device" placeholder="or type another device" value={typed} onChange={(e) => set({ device: e.target.value })} />
      <p className="text-xs text-muted-foreground">
        Recorded alongside the reading so a clinician can weigh it. Nothing is ever hidden or corrected because of the device it came from.
      </p>
    </div>
  );
}

type SessionKey = Exclude<keyof SessionForm, "notes" | "startTime" | "endTime">;
const GROUPS: readonly { title: string; hint?: string; fields: readonly [SessionKey, string][] }[] = [
  { title: "Desaturation", fields: [["desat4Count", "Drops ≥4%"], ["desat4PerHour", "…per hour (ODI4)"], ["desat3Count", "Drops ≥3%"], ["desat3PerHour", "…per hour (ODI3)"]] },
  {
    title: "Oxygen level distribution",
    hint: "(% of session)",
    fields: [["spo2Min", "Low %"], ["spo2Max", "High %"], ["spo2Pct95to100", "95–100% (%)"], ["spo2Pct90to94", "90–94% (%)"], ["spo2PctUnder90", "<90% (%)"]],
  },
  {
    title: "Pulse rate distribution",
    hint: "(% of session)",
    fields: [["pulseMin", "Low /min"], ["pulseMax", "High /min"], ["pulsePctOver120", ">120 (%)"], ["pulsePct50to120", "50–120 (%)"], ["pulsePctUnder50", "<50 (%)"]],
  },
];

export function SessionFields({ form, set }: FormProps<SessionForm>) {
  return (
    <div className="space-y-4">
      <fieldset className="space-y-2">
        <legend className="text-sm font-semibold">Recording window</legend>
        <div className="grid grid-cols-3 gap-2">
          <Field label="Start">
            <input type="time" className={INPUT} value={form.startTime} onChange={(e) => set({ startTime: e.target.value })} />
          </Field>
          <Field label="End">
            <input type="time" className={INPUT} value={form.endTime} onChange={(e) => set({ endTime: e.target.value })} />
          </Field>
          <NumberInput label="O₂ Score" value={form.o2Score} onChange={(o2Score) => set({ o2Score })} />
        </div>
      </fieldset>
      {GROUPS.map((g) => (
        <fieldset key={g.title} className="space-y-2">
          <legend className="text-sm font-semibold">
            {g.title} {g.hint && <span className="font-normal text-muted-foreground">{g.hint}</span>}
          </legend>
          <div className="grid grid-cols-2 gap-2 sm:grid-cols-3">
            {g.fields.map(([key, label]) => (
              <NumberInput key={key} label={label} value={form[key]} onChange={(v) => set({ [key]: v } as Partial<SessionForm>)} />
            ))}
          </div>
        </fieldset>
      ))}
    </div>
  );
}
