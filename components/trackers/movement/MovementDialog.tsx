// "Log Movement": the kind, duration, intensity, energies, body feel, place,
// notes and tags of one entry. It keeps what was typed until the save succeeded;
// dismissed unsaved, the page keeps a draft of it.
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { BODY_FEELS, MOVEMENT_INTENSITIES, MOVEMENT_TYPES } from "@/lib/trackers/definitions/movement";
import { durationToMinutes, minutesToDuration } from "@/lib/trackers/movement-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { nowTime } from "@/lib/trackers/when";
import { EntryDialog } from "../EntryDialog";
import { NumberField, TextField } from "../FormControls";
import { TagInput } from "../TagInput";

export type MovementForm = {
  time: string;
  type: string;
  duration: string;
  /** The slider's own position: the text of 65 minutes ("1.1 hours") reads back as 66, so the text cannot drive it. */
  durationMinutes: number;
  intensity: string;
  energyBefore: string;
  energyAfter: string;
  bodyFeel: string[];
  location: string;
  notes: string;
  tags: string[];
};

const text = (v: unknown, fallback = "") => (typeof v === "string" ? v : fallback);
const list = (v: unknown) => (Array.isArray(v) ? v.filter((x): x is string => typeof x === "string") : []);

export function movementFormOf(entry: TrackerEntry | null, now = new Date()): MovementForm {
  return {
    time: text(entry?.time, nowTime(now)),
    type: text(entry?.type),
    duration: text(entry?.duration),
    durationMinutes: durationToMinutes(text(entry?.duration)),
    intensity: text(entry?.intensity),
    energyBefore: String(entry?.energyBefore ?? 5),
    energyAfter: String(entry?.energyAfter ?? 5),
    bodyFeel: list(entry?.bodyFeel),
    location: text(entry?.location),
    notes: text(entry?.notes),
    tags: list(entry?.tags),
  };
}

const CHOICE = "min-h-11 rounded-md border p-2 text-left text-sm focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring";
const chosen = (on: boolean) => `${CHOICE} ${on ? "border-primary bg-primary/10" : "border-border hover:bg-accent"}`;

type Props = { open: boolean; editing: boolean; form: MovementForm; onChange: (patch: Partial<MovementForm>) => void; onSave: () => void; onCancel: () => void; onDismiss: () => void; busy: boolean };

export function MovementDialog({ open, editing, form, onChange, onSave, onCancel, onDismiss, busy }: Props) {
  const toggleFeel = (feel: string) => onChange({ bodyFeel: form.bodyFeel.includes(feel) ? form.bodyFeel.filter((f) => f !== feel) : [...form.bodyFeel, feel] });
  return (
    <EntryDialog open={open} onOpenChange={(next) => !next && onDismiss()} title="Log Movement">
      <TextField label="Time" type="time" value={form.time} onChange={(v) => onChange({ time: String(v) })} />
      <fieldset className="space-y-2">
        <legend className="text-sm font-medium">💖 What kind of movement?</legend>
        <div className="grid gap-2 sm:grid-cols-3">
          {MOVEMENT_TYPES.map((t) => (
            <button key={t.value} type="button" aria-pressed={form.type === t.value} className={chosen(form.type === t.value)} onClick={() => onChange({ type: t.value })}>
              {t.emoji} {t.description}
            </button>
          ))}
        </div>
      </fieldset>
      <div className="space-y-1">
        <p className="text-sm font-medium">Duration</p>
        <p className="text-sm">{form.duration || "Not specified"}</p>
        <input
          type="range"
          aria-label="Duration"
          aria-valuetext={form.duration || "Not specified"}
          className="w-full"
          min={0}
          max={120}
          step={5}
          value={form.durationMinutes}
          onChange={(e) => onChange({ durationMinutes: Number(e.target.value), duration: minutesToDuration(Number(e.target.value)) })}
        />
        <p className="text-xs text-muted-foreground">Leave at far left for no duration, or drag to set (5 min → 2 hours) 🎯</p>
      </div>
      <fieldset className="space-y-2">
        <legend className="text-sm font-medium">How did it feel?</legend>
        <div className="grid gap-2 sm:grid-cols-2">
          {MOVEMENT_INTENSITIES.map((i) => (
            <button key={i.value} type="button" aria-pressed={form.intensity === i.value} className={chosen(form.intensity === i.value)} onClick={() => onChange({ intensity: i.value })}>
              {i.emoji} <span className="font-medium">{i.value.replace("_", " ")}</span>
              <span className="block text-xs text-muted-foreground">{i.description}</span>
            </button>
          ))}
        </div>
      </fieldset>
      <div className="grid gap-3 sm:grid-cols-2">
        <NumberField label="Energy Before (1-10)" value={form.energyBefore} onChange={(v) => onChange({ energyBefore: String(v) })} />
        <NumberField label="Energy After (1-10)" value={form.energyAfter} onChange={(v) => onChange({ energyAfter: String(v) })} />
      </div>
      <fieldset className="space-y-2">
        <legend className="text-sm font-medium">How does your body feel? (Select all that apply)</legend>
        <div className="flex flex-wrap gap-2">
          {BODY_FEELS.map((feel) => (
            <button key={feel} type="button" aria-pressed={form.bodyFeel.includes(feel)} className={chosen(form.bodyFeel.includes(feel))} onClick={() => toggleFeel(feel)}>
              {feel}
            </button>
          ))}
        </div>
      </fieldset>
      <TextField label="Where? (optional)" value={form.location} placeholder="e.g., bedroom, living room, outside, gym..." onChange={(v) => onChange({ location: String(v) })} />
      <TextField label="Notes" rows={3} value={form.notes} placeholder="How are you feeling? Any wins to celebrate? Challenges to note?" onChange={(v) => onChange({ notes: String(v) })} />
      <div className="space-y-1">
        <p className="text-sm font-medium">Tags</p>
        <TagInput value={form.tags} placeholder="Add a tag..." onChange={(tags) => onChange({ tags })} />
      </div>
      <div className="flex justify-end gap-2">
        <button type="button" className={buttonStyles.outline} onClick={onCancel}>
          Cancel
        </button>
        <button type="button" className={buttonStyles.default} disabled={!form.type || busy} onClick={onSave}>
          {editing ? "Update Movement Entry" : "Save Movement Entry"}
        </button>
      </div>
    </EntryDialog>
  );
}
