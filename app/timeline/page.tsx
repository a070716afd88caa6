import { useDeferredValue, useMemo, useState } from "react";
import { useSearchParams } from "react-router";
import { List, Plus, Printer, Search, Waypoints } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { BackLink } from "@/components/hubs/BackLink";
import { EventList } from "@/components/records/timeline/EventList";
import { MedicalEventFormDialog, type EventFields } from "@/components/records/timeline/MedicalEventFormDialog";
import { SelectionBar } from "@/components/records/timeline/SelectionBar";
import { TimelineView } from "@/components/records/timeline/TimelineView";
import { useMedicalTimeline } from "@/components/records/timeline/useMedicalTimeline";
import { PageContainer } from "@/components/shell/PageContainer";
import { Card } from "@/components/ui/Card";
import { confirmDialog } from "@/lib/feedback/confirm";
import { errorText } from "@/lib/feedback/errorText";
import { printHtml } from "@/lib/records/print";
import { EVENT_TYPES, TYPE_LABELS, type MedicalEvent } from "@/lib/records/timeline/medicalEvent";
import { timelinePrintHtml } from "@/lib/records/timeline/printTimeline";
import { ALL_TYPES, filterEvents } from "@/lib/records/timeline/view";
import { UnreadableRowsNote } from "@/components/ui/UnreadableRowsNote";

const FIELD = "min-h-11 rounded-md border border-input bg-background px-3 py-2 text-sm";

export default function TimelinePage() {
  const timeline = useMedicalTimeline();
  const [params, setParams] = useSearchParams();
  const providerId = params.get("provider") ?? undefined;
  const [search, setSearch] = useState("");
  const [type, setType] = useState(ALL_TYPES);
  const [view, setView] = useState<"list" | "timeline">("list");
  const [form, setForm] = useState<{ open: boolean; editing?: MedicalEvent }>({ open: false });
  const [selecting, setSelecting] = useState(false);
  const [selected, setSelected] = useState<Set<string>>(new Set());
  const [deleting, setDeleting] = useState(false);

  // Typing stays immediate; a long list catches up behind it.
  const deferredSearch = useDeferredValue(search);
  const shown = useMemo(() => filterEvents(timeline.events, { search: deferredSearch, type, providerId }), [timeline.events, deferredSearch, type, providerId]);
  const selection = JSON.stringify([deferredSearch, type, providerId]);
  const providerName = providerId && timeline.providers.find((p) => p.id === providerId)?.name;

  const save = async (fields: EventFields) => {
    try {
      await timeline.save(fields, form.editing);
      setForm({ open: false });
    } catch (error) {
      window.alert("Failed to save medical event: " + errorText(error));
      throw error;
    }
  };
  const remove = async (event: MedicalEvent) => {
    const ok = await confirmDialog({ title: `Delete "${event.title}"?`, description: "This cannot be undone.", confirmText: "Delete", destructive: true });
    if (!ok) return;
    try {
      await timeline.remove(event);
    } catch (error) {
      window.alert("Failed to delete medical event: " + errorText(error));
    }
  };
  const removeSelected = async () => {
    const n = selected.size;
    const ok = await confirmDialog({ title: `Delete ${n} selected event${n === 1 ? "" : "s"}?`, description: "This cannot be undone.", confirmText: "Delete all selected", destructive: true });
    if (!ok) return;
    setDeleting(true);
    const { deleted, failed } = await timeline.removeMany(timeline.events.filter((e) => selected.has(e.id)));
    setDeleting(false);
    setSelecting(false);
    setSelected(new Set());
    if (failed) window.alert(`Deleted ${deleted}. ${failed} failed — check console.`);
  };
  const print = () => {
    if (shown.length === 0) {
      window.alert("No events to print");
      return;
    }
    printHtml(timelinePrintHtml(shown));
  };
  const toggle = (id: string) =>
    setSelected((s) => {
      const next = new Set(s);
      if (!next.delete(id)) next.add(id);
      return next;
    });
  const filtering = search.trim() !== "" || type !== ALL_TYPES || !!providerId;
  const viewButton = (value: typeof view) => `${view === value ? buttonStyles.default : buttonStyles.outline}`;

  return (
    <PageContainer currentPage="manage">
      <div className="mx-auto max-w-[72rem] space-y-6">
        <header>
          <h1 className="text-3xl font-bold">Medical Timeline</h1>
          <p className="text-muted-foreground">Your diagnosis history, medications, and lab results</p>
        </header>
        <button type="button" className={`${buttonStyles.default} w-full py-4 text-base`} onClick={() => setForm({ open: true })}>
          <Plus aria-hidden className="h-5 w-5" /> Add Medical Event
        </button>
        <div className="flex flex-wrap items-center gap-2">
          <div className="flex gap-2" role="group" aria-label="View">
            <button type="button" className={viewButton("list")} aria-pressed={view === "list"} onClick={() => setView("list")}>
              <List aria-hidden className="h-4 w-4" /> List
            </button>
            <button
              type="button"
              className={viewButton("timeline")}
              aria-pressed={view === "timeline"}
              onClick={() => {
                setView("timeline");
                setSelecting(false);
              }}
            >
              <Waypoints aria-hidden className="h-4 w-4" /> Timeline
            </button>
          </div>
          <label className="relative min-w-[min(12rem,100%)] flex-1">
            <Search aria-hidden className="absolute left-3 top-3.5 h-4 w-4 text-muted-foreground" />
            <input className={`${FIELD} w-full pl-9`} placeholder="Search events..." aria-label="Search events..." value={search} onChange={(e) => setSearch(e.target.value)} />
          </label>
          <select className={FIELD} aria-label="Event type" value={type} onChange={(e) => setType(e.target.value)}>
            <option value={ALL_TYPES}>All Types</option>
            {EVENT_TYPES.map((t) => (
              <option key={t} value={t}>
                {TYPE_LABELS[t].filter}
              </option>
            ))}
          </select>
          {view === "list" && !selecting && shown.length > 0 && (
            <button type="button" className={buttonStyles.outline} onClick={() => setSelecting(true)}>
              Select…
            </button>
          )}
        </div>
        <UnreadableRowsNote count={timeline.unreadable} />
        {providerId && (
          <p className="flex flex-wrap items-center gap-2 text-sm">
            Showing events with {providerName || "this provider"}.
            <button type="button" className="font-medium text-primary underline" onClick={() => setParams({})}>
              Show all events
            </button>
          </p>
        )}
        {selecting && (
          <SelectionBar
            count={selected.size}
            total={shown.length}
            deleting={deleting}
            onSelectAll={() => setSelected(new Set(shown.map((e) => e.id)))}
            onClear={() => setSelected(new Set())}
            onDelete={() => void removeSelected()}
            onCancel={() => {
              setSelecting(false);
              setSelected(new Set());
            }}
          />
        )}
        {view === "timeline" ? (
          <TimelineView events={shown} selection={selection} onEdit={(event) => setForm({ open: true, editing: event })} />
        ) : shown.length === 0 ? (
          timeline.loaded && (
            <Card className="p-8 text-center">
              <h2 className="text-xl font-semibold">No medical events found</h2>
              <p className="mt-1 text-muted-foreground">
                {filtering ? "Try adjusting your search or filter criteria." : "Start building your medical timeline by adding your first event."}
              </p>
              <button type="button" className={`${buttonStyles.default} mt-4`} onClick={() => setForm({ open: true })}>
                Add First Event
              </button>
            </Card>
          )
        ) : (
          <EventList events={shown} selection={selection} selecting={selecting} selected={selected} onToggle={toggle} onEdit={(event) => setForm({ open: true, editing: event })} onDelete={(event) => void remove(event)} />
        )}
        <div className="flex flex-wrap items-center justify-between gap-4">
          <button type="button" className={buttonStyles.outline} disabled={timeline.events.length === 0} onClick={print}>
            <Printer aria-hidden className="h-4 w-4" /> Print Timeline
          </button>
        </div>
        <BackLink text="← Back to Manage" to="/manage" />
      </div>
      <MedicalEventFormDialog open={form.open} editing={form.editing} providers={timeline.providers} onOpenChange={(open) => setForm((f) => ({ ...f, open }))} onSave={save} />
    </PageContainer>
  );
}
