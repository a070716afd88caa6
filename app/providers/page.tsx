import { useCallback, useEffect, useMemo, useState } from "react";
import { useLocation } from "react-router";
import { Plus, Stethoscope } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { BackLink } from "@/components/hubs/BackLink";
import { AppointmentDialogs, type OpenForm } from "@/components/records/appointments/AppointmentDialogs";
import { ProviderAppointments } from "@/components/records/appointments/ProviderAppointments";
import { useAppointments } from "@/components/records/appointments/useAppointments";
import { ProviderCard } from "@/components/records/providers/ProviderCard";
import { ProviderFormDialog } from "@/components/records/providers/ProviderFormDialog";
import { PageContainer } from "@/components/shell/PageContainer";
import { Card } from "@/components/ui/Card";
import type { Provider, ProviderFields } from "@/lib/records/providers/provider";
import { deleteProvider, moveToUndated, providersOf, readUserRows, saveProvider } from "@/lib/records/providers/storage";
import { errorText } from "@/lib/feedback/errorText";
import { onDataChanged } from "@/lib/store/changes";
import { UnreadableRowsNote } from "@/components/ui/UnreadableRowsNote";

const UNDATED_KINDS = ["providers-", "appointment-plan-", "appointment-review-"];

function tagCounts(providers: readonly Provider[]): [string, number][] {
  const counts = new Map<string, number>();
  for (const tag of providers.flatMap((p) => p.tags)) counts.set(tag, (counts.get(tag) ?? 0) + 1);
  return [...counts.entries()];
}

export default function ProvidersPage() {
  const [providers, setProviders] = useState<Provider[]>([]);
  const [unreadable, setUnreadable] = useState(0);
  const [tag, setTag] = useState<string | null>(null);
  const [form, setForm] = useState<{ open: boolean; editing?: Provider }>({ open: false });
  const [appointmentForm, setAppointmentForm] = useState<OpenForm>(null);
  const appointments = useAppointments({ planDelete: "Failed to delete appointment:", reviewDelete: "Failed to delete review:" });

  const load = useCallback(async () => {
    try {
      const rows = await readUserRows();
      const { records: list, unreadable } = providersOf(rows, "Failed to parse record:");
      setProviders(list);
      setUnreadable(unreadable);
      const kinds = (prefix: string) => rows.filter((r) => r.subcategory.startsWith(prefix) && r.content).length;
      console.log("🔍 LOADED", { providers: list.length, plans: kinds("appointment-plan-"), reviews: kinds("appointment-review-") });
      await moveToUndated(rows, UNDATED_KINDS);
    } catch (error) {
      console.error("Failed to load data:", error);
    }
  }, []);
  // A merge from a paired device shows at once, in the list and in an open edit dialog.
  useEffect(() => {
    void load();
    return onDataChanged(() => void load());
  }, [load]);
  useEffect(() => setForm((f) => (f.open && f.editing ? { ...f, editing: providers.find((p) => p.id === f.editing?.id) ?? f.editing } : f)), [providers]);

  // "View Provider" on the timeline links to "/providers#<id>": bring that card into view.
  const { hash } = useLocation();
  useEffect(() => {
    const card = hash && document.getElementById(decodeURIComponent(hash.slice(1)));
    if (!card) return;
    card.scrollIntoView({ block: "start" });
    card.focus({ preventScroll: true });
  }, [hash, providers]);

  const save = async (fields: ProviderFields) => {
    const editing = form.editing;
    try {
      const saved = await saveProvider(fields, editing);
      setProviders((list) => (editing ? list.map((p) => (p.id === saved.id ? saved : p)) : [...list, saved]));
      setForm({ open: false });
    } catch (error) {
      const words = editing ? "Failed to update provider:" : "Failed to save provider:";
      console.error(words, error);
      window.alert(`${words} ${errorText(error)}`);
      throw error;
    }
  };
  const remove = async (provider: Provider) => {
    try {
      await deleteProvider(provider.id);
      setProviders((list) => list.filter((p) => p.id !== provider.id));
    } catch (error) {
      console.error("Failed to delete provider:", error);
      window.alert(`Failed to delete provider: ${errorText(error)}`);
    }
  };

  const tags = useMemo(() => tagCounts(providers), [providers]);
  const shown = tag ? providers.filter((p) => p.tags.includes(tag)) : providers;
  const chip = (active: boolean) => `${active ? buttonStyles.default : buttonStyles.outline} min-h-9 px-3 py-1`;

  return (
    <PageContainer currentPage="providers">
      <div className="mx-auto max-w-[72rem] space-y-6">
        <header className="flex flex-wrap items-center justify-between gap-4">
          <div>
            <h1 className="flex items-center gap-2 text-3xl font-bold">
              <Stethoscope aria-hidden className="h-8 w-8 text-primary" /> Healthcare Providers
            </h1>
            <p className="text-muted-foreground">Manage your healthcare team with smart text parsing</p>
          </div>
          <button type="button" className={buttonStyles.default} onClick={() => setForm({ open: true })}>
            <Plus aria-hidden className="h-4 w-4" /> Add Provider
          </button>
        </header>
        <UnreadableRowsNote count={unreadable + appointments.unreadable} />
        {tags.length > 0 && (
          <div className="flex flex-wrap items-center gap-2" role="group" aria-label="Filter by tag">
            <span className="text-sm font-medium">Filter by tag:</span>
            <button type="button" className={chip(tag === null)} aria-pressed={tag === null} onClick={() => setTag(null)}>
              All ({providers.length})
            </button>
            {tags.map(([name, count]) => (
              <button key={name} type="button" className={chip(tag === name)} aria-pressed={tag === name} onClick={() => setTag(name)}>
                {name} ({count})
              </button>
            ))}
          </div>
        )}
        {providers.length === 0 ? (
          <Card className="p-8 text-center">
            <h2 className="text-xl font-semibold">No providers added yet</h2>
            <p className="mt-1 text-muted-foreground">Add your first healthcare provider to get started</p>
            <button type="button" className={`${buttonStyles.default} mt-4`} onClick={() => setForm({ open: true })}>
              Add Your First Provider
            </button>
          </Card>
        ) : shown.length === 0 ? (
          <Card className="p-8 text-center">
            <h2 className="text-xl font-semibold">No providers found with tag "{tag}"</h2>
            <p className="mt-1 text-muted-foreground">Try a different tag or clear the filter to see all providers</p>
            <button type="button" className={`${buttonStyles.outline} mt-4`} onClick={() => setTag(null)}>
              Clear Filter
            </button>
          </Card>
        ) : (
          <div className="grid gap-4 md:grid-cols-2 lg:grid-cols-3">
            {shown.map((provider) => (
              <ProviderCard key={provider.id} provider={provider} onEdit={() => setForm({ open: true, editing: provider })} onDelete={() => void remove(provider)}>
                <ProviderAppointments
                  plans={appointments.plans.filter((p) => p.providerId === provider.id)}
                  reviews={appointments.reviews.filter((r) => r.providerId === provider.id)}
                  onPlan={(existing) => setAppointmentForm({ kind: "plan", existing, providerId: provider.id })}
                  onReview={(existing) => setAppointmentForm({ kind: "review", existing, providerId: provider.id })}
                  onDeletePlan={(plan) => void appointments.removePlan(plan)}
                  onDeleteReview={(review) => void appointments.removeReview(review)}
                />
              </ProviderCard>
            ))}
          </div>
        )}
        <BackLink text="← Back to Manage" to="/manage" />
      </div>
      <AppointmentDialogs
        open={appointmentForm}
        onClose={() => setAppointmentForm(null)}
        onPlanSaved={async (plan) => {
          await appointments.planSaved(plan);
          setAppointmentForm(null);
        }}
        onReviewSaved={(review) => {
          appointments.reviewSaved(review);
          setAppointmentForm(null);
        }}
      />
      <ProviderFormDialog open={form.open} editing={form.editing} onOpenChange={(open) => setForm((f) => ({ ...f, open }))} onSave={save} />
    </PageContainer>
  );
}
