// The Track tab: the invitation to document a crisis (or the form), the
// filters and every documented crisis, drawn a page at a time.
import { useMemo, useState } from "react";
import { format } from "date-fns";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { SelectField, TextField } from "@/components/trackers/FormControls";
import { usePagedList } from "@/components/trackers/PagedEntries";
import { Badge, EntryIconButtons, TagBadges } from "@/components/trackers/parts";
import { Card } from "@/components/ui/Card";
import { ALL_CRISES, CRISIS_TYPES, filterCrises, INTENSITY_RANGES, type CrisisEntry } from "@/lib/trackers/crisis-log";
import { keyWords } from "@/lib/trackers/crisis/resources";
import { CrisisForm } from "./CrisisForm";
import type { CrisisForm as Form } from "./useCrisisLog";
import { StatusCard } from "./StatusCard";

const intensityColor = (v: number) => (v <= 3 ? "text-success" : v <= 8 ? "text-warning" : "text-destructive");
const safetyColor = (v: number) => (v >= 8 ? "text-success" : v >= 3 ? "text-warning" : "text-destructive");
const listOf = (value: unknown) => (Array.isArray(value) ? value.filter((v): v is string => typeof v === "string") : []);

function Reading({ label, value, missing, color }: { label: string; value: unknown; missing: string; color: (v: number) => string }) {
  if (typeof value !== "number") return <span className="text-muted-foreground">{missing}</span>;
  return (
    <span className={`font-medium ${color(value)}`}>
      {label}: {value}/10
    </span>
  );
}

function Chips({ title, items }: { title: string; items: readonly string[] }) {
  if (items.length === 0) return null;
  return (
    <div className="space-y-1">
      <h4 className="text-sm font-medium">{title}</h4>
      <div className="flex flex-wrap gap-1">
        {items.map((item) => (
          <Badge key={item}>{item}</Badge>
        ))}
      </div>
    </div>
  );
}

function dateLabel(date: string) {
  const parsed = new Date(`${date}T00:00:00`);
  return Number.isNaN(parsed.getTime()) ? date : format(parsed, "MMM d, yyyy");
}

function EntryCard({ entry: e, form }: { entry: CrisisEntry; form: Form }) {
  const coping = listOf(e.copingStrategiesUsed);
  const flags = [
    e.safetyPlanUsed === true && "Safety plan used",
    e.professionalHelpSought === true && "Professional help sought",
    e.emergencyServicesUsed === true && "Emergency services used",
  ].filter((f): f is string => Boolean(f));
  return (
    <li>
      <Card className="space-y-3 p-4">
        <div className="flex flex-wrap items-start justify-between gap-2">
          <div className="space-y-1">
            <p className="font-semibold">
              {dateLabel(e.date)} {e.time}
            </p>
            <div className="flex flex-wrap items-center gap-2 text-sm">
              {e.crisisType && <Badge>{keyWords(e.crisisType)}</Badge>}
              <Reading label="Intensity" value={e.intensityLevel} missing="Intensity not reported" color={intensityColor} />
              <Reading label="Safety" value={e.currentSafety} missing="Safety not reported" color={safetyColor} />
            </div>
          </div>
          <EntryIconButtons
            onEdit={() => form.openEdit(e)}
            onDelete={() => void form.remove(e)}
            editLabel={`Edit the entry of ${dateLabel(e.date)} ${e.time ?? ""}`}
            deleteLabel={`Delete the entry of ${dateLabel(e.date)} ${e.time ?? ""}`}
          />
        </div>
        {typeof e.triggerEvent === "string" && e.triggerEvent && (
          <div className="space-y-1">
            <h4 className="text-sm font-medium">Trigger Event</h4>
            <p className="text-sm">{e.triggerEvent}</p>
          </div>
        )}
        <Chips title="Warning Signs" items={listOf(e.warningSignsNoticed)} />
        {coping.length > 0 && (
          <div className="space-y-1">
            <Chips title="Coping Strategies Used" items={coping} />
            {typeof e.copingEffectiveness === "number" && <p className="text-sm">Effectiveness: {e.copingEffectiveness}/10</p>}
          </div>
        )}
        <Chips title="Support Contacted" items={listOf(e.supportContacted)} />
        {flags.length > 0 && <p className="text-sm">{flags.join(" • ")}</p>}
        {typeof e.notes === "string" && e.notes && (
          <div className="space-y-1">
            <h4 className="text-sm font-medium">Notes</h4>
            <p className="whitespace-pre-wrap text-sm">{e.notes}</p>
          </div>
        )}
        <TagBadges tags={e.tags} />
        {typeof e.currentMood === "number" && <p className="text-sm">Current mood after crisis: {e.currentMood}/10</p>}
      </Card>
    </li>
  );
}

const TYPE_FILTER = [{ value: "all", label: "All Types" }, ...CRISIS_TYPES.map((t) => ({ value: t.value, label: t.filter }))];
const INTENSITY_FILTER = [{ value: "all", label: "All Levels" }, ...INTENSITY_RANGES];

function History({ entries, loading, form }: { entries: readonly CrisisEntry[]; loading: boolean; form: Form }) {
  const [filter, setFilter] = useState(ALL_CRISES);
  const shown = useMemo(() => filterCrises(entries, filter), [entries, filter]);
  const { drawn, button, list } = usePagedList(shown, JSON.stringify(filter));
  if (loading)
    return <StatusCard icon="💜">Loading your crisis journey...</StatusCard>;
  const set = (patch: Partial<typeof filter>) => setFilter((f) => ({ ...f, ...patch }));
  return (
    <div className="space-y-4">
      <Card className="space-y-3 p-4">
        <h2 className="text-lg font-semibold">Filter Your Crisis History</h2>
        <div className="grid gap-3 sm:grid-cols-3">
          <TextField label="Search" value={filter.search} placeholder="Search triggers, notes, coping..." onChange={(search) => set({ search })} />
          <SelectField label="Crisis Type" value={filter.type} options={TYPE_FILTER} onChange={(type) => set({ type })} />
          <SelectField label="Intensity" value={filter.intensity} options={INTENSITY_FILTER} onChange={(intensity) => set({ intensity })} />
        </div>
      </Card>
      {shown.length === 0 ? (
        <Card className="space-y-1 p-6 text-center" role="status">
          <p className="font-medium">{entries.length === 0 ? "No crisis entries yet" : "No entries match your filters"}</p>
          <p className="text-sm text-muted-foreground">
            {entries.length === 0 ? "Your crisis tracking journey will appear here with caring, supportive displays." : "Try adjusting your search or filter criteria."}
          </p>
        </Card>
      ) : (
        <div ref={list} tabIndex={-1} className="focus:outline-none">
          <ul className="space-y-3" aria-label="Documented crises">
            {drawn.map((e) => (
              <EntryCard key={e.id} entry={e} form={form} />
            ))}
          </ul>
          {button}
        </div>
      )}
    </div>
  );
}

export function CrisisLogTab({ form, entries, loading }: { form: Form; entries: readonly CrisisEntry[]; loading: boolean }) {
  if (form.open) return <CrisisForm form={form} />;
  return (
    <div className="space-y-4">
      <Card className="space-y-3 p-4">
        <h2 className="text-lg font-semibold">Document Your Crisis Journey</h2>
        <p className="text-sm text-muted-foreground">
          Tracking crisis experiences can help you understand patterns, identify what helps, and build resilience. You&apos;re brave for facing this. 💜
        </p>
        <button type="button" className={buttonStyles.default} onClick={form.openNew}>
          Record Crisis Experience
        </button>
      </Card>
      <History entries={entries} loading={loading} form={form} />
    </div>
  );
}
