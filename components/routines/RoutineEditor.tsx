// The dialog that creates or edits a routine: name, emoji, time of day and
// the ordered trackers picked from the registry by section.
import { useState } from "react";
import { ArrowDown, ArrowUp, X } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { FoldingSection } from "@/components/trackers/FormControls";
import { SimpleDialog } from "@/components/ui/SimpleDialog";
import { SECTION_LABELS, SECTION_ORDER, type RegistryRow } from "@/lib/routines/registry";
import type { Routine, RoutineTracker, TimeWindow } from "@/lib/routines/store";

export const EMOJI_CHOICES = ["📋", "🌅", "🌙", "☀️", "🌧️", "💊", "🍽️", "💧", "🧠", "❤️", "💪", "⚡", "🛌", "🚿", "🦴", "✅", "🌀", "🌿"];
export const WINDOW_LABELS: Record<TimeWindow, string> = {
  morning: "🌅 Morning (5am–noon)",
  night: "🌙 Night (5pm–2am)",
  custom: "🕐 Anytime (around when I created it)",
};
const INPUT = "min-h-11 w-full rounded-md border border-input bg-background px-3 py-2 text-sm";

export type RoutineDraft = { name: string; emoji: string; timeWindow: TimeWindow; trackers: RoutineTracker[] };

type Props = {
  open: boolean;
  editing: Routine | null;
  routines: readonly Routine[];
  registry: readonly RegistryRow[];
  onClose: () => void;
  onSave: (draft: RoutineDraft) => void;
};

const move = <T,>(list: readonly T[], from: number, to: number) => {
  const next = [...list];
  [next[from], next[to]] = [next[to], next[from]];
  return next;
};

export function RoutineEditor({ open, editing, routines, registry, onClose, onSave }: Props) {
  const [draft, setDraft] = useState<RoutineDraft>(() =>
    editing ? { name: editing.name, emoji: editing.emoji, timeWindow: editing.timeWindow, trackers: editing.trackers } : { name: "", emoji: "📋", timeWindow: "morning", trackers: [] },
  );
  const byId = new Map(registry.map((r) => [r.id, r]));
  const chosen = new Set(draft.trackers.map((t) => t.trackerId));
  const canSave = draft.name.trim() !== "" && draft.trackers.length > 0;

  const copyFrom = (id: string) => {
    const source = routines.find((r) => r.id === id);
    if (!source) return;
    setDraft((d) => ({ ...d, trackers: source.trackers.map((t) => ({ ...t })), timeWindow: source.timeWindow, emoji: d.emoji === "📋" ? source.emoji : d.emoji }));
  };

  return (
    <SimpleDialog
      open={open}
      onOpenChange={(o) => !o && onClose()}
      title={editing ? "Edit Routine" : "New Routine"}
      description="A routine batches the trackers you log together so you don't open each one separately."
      widthClass="max-w-2xl"
    >
      {!editing && routines.length > 0 && (
        <label className="block space-y-1 text-sm">
          <span className="font-medium">Copy trackers from (optional)</span>
          <select className={INPUT} defaultValue="" onChange={(e) => copyFrom(e.target.value)}>
            <option value="" disabled>Start blank, or clone an existing routine…</option>
            {routines.map((r) => (
              <option key={r.id} value={r.id}>{`${r.emoji} ${r.name}`}</option>
            ))}
          </select>
          <span className="block text-xs text-muted-foreground">Pulls in that routine's trackers + time of day — handy for making Night from Morning. You still name it.</span>
        </label>
      )}
      <label className="block space-y-1 text-sm">
        <span className="font-medium">Name</span>
        <input className={INPUT} placeholder="Morning, Night, Pre-Meal…" value={draft.name} onChange={(e) => setDraft({ ...draft, name: e.target.value })} />
      </label>
      <fieldset className="space-y-1 text-sm">
        <legend className="font-medium">Emoji {draft.emoji}</legend>
        <div className="flex flex-wrap gap-1">
          {EMOJI_CHOICES.map((emoji) => (
            <button key={emoji} type="button" aria-label={`Use ${emoji}`} aria-pressed={draft.emoji === emoji} className={`min-h-11 min-w-11 rounded-md border text-lg ${draft.emoji === emoji ? "border-primary bg-primary/15" : "border-input"}`} onClick={() => setDraft({ ...draft, emoji })}>
              {emoji}
            </button>
          ))}
        </div>
      </fieldset>
      <label className="block space-y-1 text-sm">
        <span className="font-medium">Time of day</span>
        <select className={INPUT} value={draft.timeWindow} onChange={(e) => setDraft({ ...draft, timeWindow: e.target.value as TimeWindow })}>
          {(Object.keys(WINDOW_LABELS) as TimeWindow[]).map((w) => (
            <option key={w} value={w}>{WINDOW_LABELS[w]}</option>
          ))}
        </select>
      </label>
      <section className="space-y-2 text-sm">
        <h3 className="font-medium">{`In this routine (${draft.trackers.length})`}</h3>
        {draft.trackers.length === 0 && <p className="text-muted-foreground">Add trackers from the list below.</p>}
        <ol className="space-y-1">
          {draft.trackers.map((t, i) => {
            const row = byId.get(t.trackerId);
            const label = row?.label ?? t.trackerId;
            return (
              <li key={t.trackerId} className="flex items-center gap-1 rounded-md border border-border px-2">
                <span aria-hidden="true">{row?.emoji ?? "❔"}</span>
                <span className="flex-1">{label}</span>
                <button type="button" className={buttonStyles.ghost} aria-label={`Move ${label} up`} disabled={i === 0} onClick={() => setDraft({ ...draft, trackers: move(draft.trackers, i, i - 1) })}>
                  <ArrowUp className="h-4 w-4" aria-hidden="true" />
                </button>
                <button type="button" className={buttonStyles.ghost} aria-label={`Move ${label} down`} disabled={i === draft.trackers.length - 1} onClick={() => setDraft({ ...draft, trackers: move(draft.trackers, i, i + 1) })}>
                  <ArrowDown className="h-4 w-4" aria-hidden="true" />
                </button>
                <button type="button" className={buttonStyles.ghost} aria-label={`Remove ${label}`} onClick={() => setDraft({ ...draft, trackers: draft.trackers.filter((x) => x.trackerId !== t.trackerId) })}>
                  <X className="h-4 w-4" aria-hidden="true" />
                </button>
              </li>
            );
          })}
        </ol>
      </section>
      <section className="space-y-2 text-sm">
        <h3 className="font-medium">Add trackers</h3>
        {SECTION_ORDER.map((section) => {
          const rows = registry.filter((r) => r.category === section && !chosen.has(r.id));
          if (rows.length === 0) return null;
          return (
            <FoldingSection key={section} title={`${SECTION_LABELS[section]} (${rows.length})`} defaultOpen={section === "body"}>
              <div className="grid gap-1 sm:grid-cols-2">
                {rows.map((r) => (
                  <button key={r.id} type="button" className="flex min-h-11 items-center gap-2 rounded-md border border-border px-2 text-left hover:bg-accent" onClick={() => setDraft({ ...draft, trackers: [...draft.trackers, { trackerId: r.id, autofill: false }] })}>
                    <span aria-hidden="true">{r.emoji}</span>
                    <span className="flex-1">{r.label}</span>
                    {r.statusUnsupported && <span className="text-xs text-muted-foreground">log-only</span>}
                  </button>
                ))}
              </div>
            </FoldingSection>
          );
        })}
      </section>
      <div className="flex justify-end gap-2">
        <button type="button" className={buttonStyles.outline} onClick={onClose}>Cancel</button>
        <button type="button" className={buttonStyles.default} disabled={!canSave} onClick={() => onSave(draft)}>
          {editing ? "Save changes" : "Create routine"}
        </button>
      </div>
    </SimpleDialog>
  );
}
