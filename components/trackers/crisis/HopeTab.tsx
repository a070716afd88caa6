// The Hope tab: one reminder picked for this moment, the form to add one, and
// the whole collection.
import { useState } from "react";
import { Award, Heart, Quote, Sparkles, Target, Trash2, User } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { SelectField, TextField } from "@/components/trackers/FormControls";
import { Badge } from "@/components/trackers/parts";
import { Card } from "@/components/ui/Card";
import { HOPE_TYPES, hopeTypeOf, newHopeReminder, type HopeReminder, type HopeType } from "@/lib/trackers/crisis/hope";
import { keyWords } from "@/lib/trackers/crisis/resources";
import { useHopeReminders } from "./useHopeReminders";
import { StatusCard } from "./StatusCard";

const ICONS: Record<HopeType, typeof Heart> = { quote: Quote, memory: Heart, goal: Target, person: User, achievement: Award, reason: Sparkles };

function TypeIcon({ type }: { type: string }) {
  const known = hopeTypeOf(type);
  const Icon = known ? ICONS[known.value] : Sparkles;
  return <Icon aria-hidden className={`h-5 w-5 shrink-0 ${known?.color ?? "text-primary"}`} />;
}

function AddForm({ onAdd }: { onAdd: (r: HopeReminder) => Promise<boolean> }) {
  const [open, setOpen] = useState(false);
  const [type, setType] = useState<HopeType>("quote");
  const [content, setContent] = useState("");
  const [meaning, setMeaning] = useState("");
  const [saving, setSaving] = useState(false);
  const save = async () => {
    const reminder = newHopeReminder(type, content, meaning);
    if (!reminder || saving) return;
    setSaving(true);
    const stored = await onAdd(reminder).finally(() => setSaving(false));
    if (!stored) return;
    setContent("");
    setMeaning("");
    setType("quote");
    setOpen(false);
  };
  return (
    <Card className="space-y-3 p-4">
      <div className="flex items-center justify-between gap-2">
        <h2 className="text-lg font-semibold">Add Hope Reminder</h2>
        <button type="button" className={buttonStyles.outline} aria-expanded={open} onClick={() => setOpen(!open)}>
          {open ? "Cancel" : "Add New"}
        </button>
      </div>
      {open && (
        <div className="space-y-3">
          <SelectField label="Type of reminder" value={type} options={HOPE_TYPES} onChange={(v) => setType(v as HopeType)} />
          <TextField label="Reminder content" rows={3} value={content} placeholder="Write your hope reminder..." onChange={setContent} />
          <TextField label="Personal meaning (optional)" rows={2} value={meaning} placeholder="Why is this meaningful to you?" onChange={setMeaning} />
          <button type="button" className={buttonStyles.default} disabled={saving} onClick={() => void save()}>
            Save Hope Reminder
          </button>
        </div>
      )}
    </Card>
  );
}

export function HopeTab() {
  const { reminders, shown, loading, add, remove, pickAnother } = useHopeReminders();
  if (loading)
    return <StatusCard icon="✨">Loading your hope reminders...</StatusCard>;
  return (
    <div className="space-y-4">
      {shown && (
        <Card className="space-y-3 border-primary/40 p-4">
          <h2 className="text-lg font-semibold">Hope Reminder for You</h2>
          <div className="flex gap-3" aria-live="polite">
            <TypeIcon type={shown.type} />
            <div className="space-y-1">
              <p className="text-lg">{shown.content}</p>
              {shown.personalMeaning && (
                <p className="text-sm text-muted-foreground">
                  <strong>Personal meaning:</strong> {shown.personalMeaning}
                </p>
              )}
            </div>
          </div>
          <button type="button" className={buttonStyles.outline} onClick={pickAnother}>
            New Reminder
          </button>
        </Card>
      )}
      <AddForm onAdd={add} />
      <ul className="space-y-2" aria-label="Your hope reminders">
        {reminders.map((r) => (
          <li key={r.id}>
            <Card className="flex items-start gap-3 p-4">
              <TypeIcon type={r.type} />
              <div className="min-w-0 flex-1 space-y-1">
                <p>{r.content}</p>
                {r.personalMeaning && <p className="text-sm text-muted-foreground">{r.personalMeaning}</p>}
                <div className="flex flex-wrap items-center gap-2 text-xs text-muted-foreground">
                  <Badge>{keyWords(r.type)}</Badge>
                  {r.dateAdded && <span>Added {new Date(r.dateAdded).toLocaleDateString()}</span>}
                </div>
              </div>
              <button type="button" aria-label={`Remove reminder: ${r.content}`} className={buttonStyles.ghost} onClick={() => void remove(r.id)}>
                <Trash2 aria-hidden className="h-4 w-4" />
              </button>
            </Card>
          </li>
        ))}
      </ul>
      <Card className="space-y-1 p-4 text-center">
        <h2 className="font-semibold">Building Your Hope Collection</h2>
        <p className="text-sm text-muted-foreground">Each reminder you add is a light for dark moments. You&apos;re creating a powerful toolkit of hope. 💜✨</p>
      </Card>
    </div>
  );
}
