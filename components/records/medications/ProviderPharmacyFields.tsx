import { useEffect, useState } from "react";
import { loadProviders } from "@/lib/records/providers/storage";
import type { Provider } from "@/lib/records/providers/provider";
import { lastUsedPharmacy, type FormErrors, type Pharmacy } from "@/lib/records/medications/form";
import type { MedicationForm } from "@/lib/records/medications";
import { Field, INPUT, Section } from "./fields";

type Props = {
  values: MedicationForm;
  errors: FormErrors;
  set: <K extends keyof MedicationForm>(field: K, value: MedicationForm[K]) => void;
};

// The prescribing doctor (fillable from saved providers) and the pharmacy
// (fillable from the one used last).
export function ProviderPharmacyFields({ values, errors, set }: Props) {
  const [providers, setProviders] = useState<Provider[]>([]);
  const [pharmacy] = useState<Pharmacy | undefined>(lastUsedPharmacy);

  useEffect(() => {
    let current = true;
    loadProviders()
      .then((list) => {
        if (!current) return;
        setProviders(list);
        console.log("👩‍⚕️", `Loaded ${list.length} providers for medication form`);
      })
      .catch((error) => console.error("Failed to load providers:", error));
    return () => {
      current = false;
    };
  }, []);

  const chooseProvider = (id: string) => {
    const provider = providers.find((p) => p.id === id);
    if (!provider) return;
    set("prescribingDoctor", provider.name);
    set("doctorPhone", provider.phone);
  };

  return (
    <Section title="Healthcare Provider">
      {providers.length > 0 && (
        <label className="block space-y-1 text-sm">
          <span className="font-medium">Select from Saved Providers</span>
          <select className={`${INPUT} border-input`} value="" onChange={(e) => chooseProvider(e.target.value)}>
            <option value="">Choose a provider to auto-fill...</option>
            {providers.map((p) => (
              <option key={p.id} value={p.id}>
                {p.name} - {p.specialty}
              </option>
            ))}
          </select>
        </label>
      )}
      <div className="grid gap-3 sm:grid-cols-2">
        <Field label="Prescribing Doctor" value={values.prescribingDoctor} onChange={(v) => set("prescribingDoctor", v)} placeholder="e.g., Dr. Sarah Johnson" />
        <Field label="Doctor's Phone" type="tel" value={values.doctorPhone} onChange={(v) => set("doctorPhone", v)} placeholder="(555) 123-4567" error={errors.doctorPhone} />
      </div>
      {pharmacy ? (
        <div className="flex flex-wrap items-center gap-2 rounded-md bg-muted p-3 text-sm">
          <span>
            Last used pharmacy: <strong>{pharmacy.name}</strong>
            {pharmacy.phone && ` • ${pharmacy.phone}`}
          </span>
          <button
            type="button"
            className="min-h-9 rounded-md border border-input bg-background px-3 font-medium hover:bg-accent"
            onClick={() => {
              set("pharmacy", pharmacy.name);
              set("pharmacyPhone", pharmacy.phone);
            }}
          >
            🏪 Use Same Pharmacy
          </button>
        </div>
      ) : (
        <p className="text-xs text-muted-foreground">💡 Tip: the pharmacy you type is remembered for your next medication.</p>
      )}
      <div className="grid gap-3 sm:grid-cols-2">
        <Field label="Pharmacy" value={values.pharmacy} onChange={(v) => set("pharmacy", v)} placeholder="e.g., CVS, Walgreens" />
        <Field label="Pharmacy Phone" type="tel" value={values.pharmacyPhone} onChange={(v) => set("pharmacyPhone", v)} placeholder="(555) 987-6543" error={errors.pharmacyPhone} />
      </div>
      <Field
        label="Pharmacy Website"
        optional="(optional — for online refills)"
        type="url"
        value={values.pharmacyWebsite}
        onChange={(v) => set("pharmacyWebsite", v)}
        placeholder="https://www.example-pharmacy.com/refill"
      />
    </Section>
  );
}
