import { useEffect, useState } from "react";
import { Filter, Plus, Search } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { BackLink } from "@/components/hubs/BackLink";
import { MedicationCard } from "@/components/records/medications/MedicationCard";
import { MedicationFormDialog } from "@/components/records/medications/MedicationFormDialog";
import { ScheduleCard } from "@/components/records/medications/ScheduleCard";
import { useMedications } from "@/components/records/medications/useMedications";
import { PageContainer } from "@/components/shell/PageContainer";
import { Card } from "@/components/ui/Card";
import { confirmDialog } from "@/lib/feedback/confirm";
import { isDesktopApp, isMobileDevice } from "@/lib/platform";
import { medicationName, type Medication, type MedicationForm, type MedicationFilters } from "@/lib/records/medications";
import { rememberPharmacy, withScheme } from "@/lib/records/medications/form";
import { UnreadableRowsNote } from "@/components/ui/UnreadableRowsNote";

const FILTERS: [keyof MedicationFilters, string][] = [
  ["activeOnly", "Active only"],
  ["hasReminders", "Has reminders"],
  ["needsRefill", "Needs refill soon"],
];

function DesktopReminderNote() {
  if (!isDesktopApp() || isMobileDevice()) return null;
  return (
    <p className="mt-3 rounded-md border border-border bg-muted p-3 text-sm">
      💻 On desktop, reminders fire while Quorvane is running — minimizing is fine, but fully quitting stops them. Want reminders even when it's closed? Turn on{" "}
      <em>“Remind me on this computer”</em> in Settings → Notifications to keep Quorvane in the system tray. (On your phone, reminders fire either way.)
    </p>
  );
}

export default function MedicationsPage() {
  const api = useMedications();
  const { medications, filteredMedications, filters, setFilters, searchQuery, setSearchQuery } = api;
  const [form, setForm] = useState<{ open: boolean; editing?: Medication }>({ open: false });
  // The medication being edited as the list holds it now: a merge shows in the open dialog, and the save starts from it.
  useEffect(() => setForm((f) => (f.open && f.editing ? { ...f, editing: medications.find((m) => m.id === f.editing?.id) ?? f.editing } : f)), [medications]);
  const [showFilters, setShowFilters] = useState(false);
  const needRefill = api.getMedicationsNeedingRefill(7);
  const filterCount = Object.values(filters).filter(Boolean).length;

  const submit = async (values: MedicationForm) => {
    rememberPharmacy(values.pharmacy, values.pharmacyPhone);
    const saved = { ...values, pharmacyWebsite: withScheme(values.pharmacyWebsite) };
    if (form.editing) await api.updateMedication(form.editing.id, saved);
    else await api.addMedication(saved);
  };
  const remove = async (med: Medication) => {
    const confirmed = await confirmDialog({ title: "Delete medication?", description: "This action cannot be undone.", confirmText: "Delete", destructive: true });
    if (!confirmed) return;
    try {
      await api.deleteMedication(med.id);
    } catch (error) {
      console.error("Delete error:", error);
    }
  };

  return (
    <PageContainer currentPage="medications">
      <div className="mx-auto max-w-[72rem] space-y-6">
        <header>
          <h1 className="text-3xl font-bold">Medication Tracker</h1>
          <p className="text-muted-foreground">Keep track of your medications, dosages, refill dates, and set up reminders</p>
          <DesktopReminderNote />
        </header>

        <UnreadableRowsNote count={api.unreadable} noun={{ one: "saved medication", many: "saved medications" }} />
        {api.error && (
          <div role="alert" className="rounded-md border border-destructive bg-destructive/10 p-3 text-sm text-destructive">
            {api.error}
          </div>
        )}

        {needRefill.length > 0 && (
          <div role="status" className="rounded-md border border-amber-400 bg-amber-50 p-3 text-sm text-amber-950">
            <strong>Refill Alert:</strong> {needRefill.length} medication(s) need refilling soon: {needRefill.map(medicationName).join(", ")}
          </div>
        )}

        <ScheduleCard medications={medications} />

        <div className="grid gap-4 sm:grid-cols-3">
          <Card className="p-4">
            <p className="text-sm text-muted-foreground">Total Medications</p>
            <p className="text-3xl font-bold">{medications.length}</p>
            <p className="text-xs text-muted-foreground">{medications.filter((m) => m.active !== false).length} active</p>
          </Card>
          <Card className="border-dashed bg-muted p-4 text-muted-foreground">
            <p className="text-sm">Reminders</p>
            <p className="text-3xl font-bold">v2.0</p>
            <p className="text-xs">coming soon</p>
          </Card>
          <Card className="p-4">
            <p className="text-sm text-muted-foreground">Need Refill</p>
            <p className="text-3xl font-bold">{needRefill.length}</p>
            <p className="text-xs text-muted-foreground">within next 7 days</p>
          </Card>
        </div>

        <div className="flex flex-wrap gap-2">
          <div className="relative min-w-[min(15rem,100%)] flex-1">
            <Search aria-hidden className="absolute left-3 top-3.5 h-4 w-4 text-muted-foreground" />
            <input
              type="search"
              aria-label="Search medications"
              className="min-h-11 w-full rounded-md border border-input bg-background py-2 pl-9 pr-3 text-sm"
              placeholder="Search medications by name, condition, or doctor..."
              value={searchQuery}
              onChange={(e) => setSearchQuery(e.target.value)}
            />
          </div>
          <button type="button" className={buttonStyles.outline} aria-expanded={showFilters} onClick={() => setShowFilters(!showFilters)}>
            <Filter aria-hidden className="h-4 w-4" /> Filters{filterCount > 0 && ` (${filterCount})`}
          </button>
          <button type="button" className={buttonStyles.default} onClick={() => setForm({ open: true })}>
            <Plus aria-hidden className="h-4 w-4" /> Add Medication
          </button>
        </div>

        {showFilters && (
          <Card className="space-y-2 p-4">
            <h2 className="font-semibold">Filter Options</h2>
            <p className="text-sm text-muted-foreground">Narrow down your medication list</p>
            <div className="flex flex-wrap items-center gap-4">
              {FILTERS.map(([key, label]) => (
                <label key={key} className="flex min-h-11 items-center gap-2 text-sm">
                  <input type="checkbox" className="h-5 w-5" checked={!!filters[key]} onChange={(e) => setFilters({ ...filters, [key]: e.target.checked })} />
                  {label}
                </label>
              ))}
              <button
                type="button"
                className={buttonStyles.ghost}
                onClick={() => {
                  setFilters({});
                  setSearchQuery("");
                }}
              >
                Clear all
              </button>
            </div>
          </Card>
        )}

        {api.isLoading ? (
          <p className="text-muted-foreground">Loading medications...</p>
        ) : filteredMedications.length === 0 ? (
          <Card className="p-8 text-center">
            <h2 className="text-lg font-semibold">No medications found</h2>
            <p className="text-sm text-muted-foreground">
              {medications.length === 0 ? "Get started by adding your first medication. Only a medication name is required!" : "Try adjusting your search or filters"}
            </p>
          </Card>
        ) : (
          <section aria-labelledby="your-medications" className="space-y-3">
            <h2 id="your-medications" className="text-xl font-semibold">
              Your Medications ({filteredMedications.length})
            </h2>
            <div className="grid gap-4 md:grid-cols-2">
              {filteredMedications.map((med) => (
                <MedicationCard key={med.id} med={med} api={api} onEdit={() => setForm({ open: true, editing: med })} onDelete={() => void remove(med)} />
              ))}
            </div>
          </section>
        )}

        <MedicationFormDialog open={form.open} editing={form.editing} onOpenChange={(open) => setForm((old) => ({ ...old, open }))} onSubmit={submit} />
        <BackLink text="← Back to Manage" to="/manage" />
      </div>
    </PageContainer>
  );
}
