// "Select Provider": a list of the saved providers and the chosen one's details.
import { useId } from "react";
import type { Provider } from "@/lib/records/providers/provider";

const FIELD = "min-h-11 w-full rounded-md border border-input bg-background px-3 py-2 text-sm";

export const providerDetail = (p: Provider) => [p.specialty, p.organization].filter(Boolean).join(" • ");

export function ProviderSelect({ providers, value, onChange }: { providers: readonly Provider[]; value: string; onChange: (id: string) => void }) {
  const id = useId();
  const chosen = providers.find((p) => p.id === value);
  return (
    <div className="space-y-1 text-sm">
      <label htmlFor={id} className="font-medium">
        Select Provider
      </label>
      <select id={id} className={FIELD} value={value} onChange={(e) => onChange(e.target.value)}>
        <option value="">Choose a provider...</option>
        {providers.map((p) => (
          <option key={p.id} value={p.id}>
            {p.name}
            {providerDetail(p) ? ` — ${providerDetail(p)}` : ""}
          </option>
        ))}
      </select>
      {chosen && (
        <p className="text-muted-foreground">
          <span className="font-medium text-foreground">{chosen.name}</span> - {[chosen.specialty, chosen.organization, chosen.phone].filter(Boolean).join(" · ")}
        </p>
      )}
    </div>
  );
}
