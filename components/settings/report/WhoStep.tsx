import { buttonStyles } from "@/components/feedback/buttonStyles";
import type { Provider } from "@/lib/records/providers/provider";
import type { Audience } from "@/lib/report/options";
import { SPECIALTY_OPTIONS, specialtyFromProvider, type Specialty } from "@/lib/report/wizard/catalog";
import { withAudience, withSpecialty, type WizardChoices } from "@/lib/report/wizard/choices";
import { Chip } from "./Chip";

type Props = { choices: WizardChoices; onChange: (choices: WizardChoices) => void; providers: readonly Provider[]; onNext: () => void };

const AUDIENCES: readonly { value: Audience; label: string; line: string }[] = [
  { value: "doctor", label: "My Doctor", line: "Clinical stats, per-system findings & suggested work-ups, in medical language your doctor speaks" },
  { value: "attorney", label: "My Attorney", line: "Functional limitations, missed work, disability impact — SSDI ready" },
  { value: "personal", label: "Just Me", line: "Plain language summary for your own records" },
];

const field = "w-full rounded-md border border-input bg-background px-3 py-2 text-sm";

export function WhoStep({ choices, onChange, providers, onNext }: Props) {
  const pickProvider = (provider: Provider) => {
    const next = { ...choices, providerName: provider.name };
    const specialty = specialtyFromProvider(provider.specialty ?? "");
    onChange(specialty ? withSpecialty(next, specialty) : next);
  };

  return (
    <div className="space-y-4">
      <div role="radiogroup" aria-label="Who is this report for?" className="grid gap-2 sm:grid-cols-3">
        {AUDIENCES.map((audience) => (
          <button
            key={audience.value}
            type="button"
            role="radio"
            aria-checked={choices.audience === audience.value}
            onClick={() => onChange(withAudience(choices, audience.value))}
            className={`rounded-md border p-3 text-left text-sm focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring ${
              choices.audience === audience.value ? "border-primary bg-primary/10" : "border-input hover:bg-accent"
            }`}
          >
            <span className="block font-semibold">{audience.label}</span>
            <span className="block text-muted-foreground">{audience.line}</span>
          </button>
        ))}
      </div>

      {choices.audience === "doctor" && (
        <>
          <label className="block space-y-1 text-sm">
            <span className="font-medium">Provider Name</span>
            <input
              className={field}
              value={choices.providerName}
              placeholder="Dr. Smith, Mayo Clinic Neurology, etc."
              onChange={(event) => onChange({ ...choices, providerName: event.target.value })}
            />
          </label>
          {providers.length > 0 && (
            <div className="flex flex-wrap gap-2" aria-label="Your providers">
              {providers.slice(0, 6).map((provider) => (
                <Chip key={provider.id} pressed={choices.providerName === provider.name} onToggle={() => pickProvider(provider)}>
                  {provider.name}
                </Chip>
              ))}
            </div>
          )}
          <label className="block space-y-1 text-sm">
            <span className="font-medium">Specialty (determines smart defaults)</span>
            <select className={field} value={choices.specialty} onChange={(event) => onChange(withSpecialty(choices, event.target.value as Specialty))}>
              {SPECIALTY_OPTIONS.map((option) => (
                <option key={option.value} value={option.value}>
                  {option.label}
                </option>
              ))}
            </select>
          </label>
        </>
      )}

      {choices.audience === "attorney" && (
        <label className="block space-y-1 text-sm">
          <span className="font-medium">Attorney / Firm Name</span>
          <input
            className={field}
            value={choices.providerName}
            placeholder="Smith & Associates, SSDI case file, etc."
            onChange={(event) => onChange({ ...choices, providerName: event.target.value })}
          />
        </label>
      )}

      <div className="flex justify-end">
        <button type="button" className={buttonStyles.default} onClick={onNext}>
          Next: Choose Content
        </button>
      </div>
    </div>
  );
}
