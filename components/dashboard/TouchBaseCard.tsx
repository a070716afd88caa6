import { useEffect, useState } from "react";
import { Minus, Plus } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { getPref, setPref } from "@/lib/prefs";
import { formatLocalDate } from "@/lib/store";
import {
  loadTouchBase,
  saveTouchBase,
  signed,
  TOUCH_BASE_CONFOUNDERS,
  touchBaseWording,
  type TouchBase,
} from "@/lib/dashboard/touchBase";

const DISMISSED_PREF = "quorv-touchbase-dismissed";
const STEP_BUTTON =
  "flex h-11 w-11 shrink-0 items-center justify-center rounded-md border border-input bg-background hover:bg-accent disabled:opacity-50";

function Scale({ label, value, onChange }: { label: string; value: number; onChange: (value: number) => void }) {
  const tone = value > 0 ? "text-success" : value < 0 ? "text-warning" : "text-muted-foreground";
  return (
    <div className="grid gap-1">
      <div className="flex items-center gap-2">
        <span className="w-10 shrink-0 font-medium">{label}</span>
        <button type="button" aria-label={`${label} down one`} disabled={value <= -10} onClick={() => onChange(value - 1)} className={STEP_BUTTON}>
          <Minus aria-hidden className="h-4 w-4" />
        </button>
        <input
          type="range"
          min={-10}
          max={10}
          step={1}
          value={value}
          aria-label={label}
          onChange={(event) => onChange(Number(event.target.value))}
          className="w-full min-w-0 flex-1 accent-[hsl(var(--primary))]"
        />
        <button type="button" aria-label={`${label} up one`} disabled={value >= 10} onClick={() => onChange(value + 1)} className={STEP_BUTTON}>
          <Plus aria-hidden className="h-4 w-4" />
        </button>
        <span className={`w-8 shrink-0 text-right font-semibold ${tone}`}>{signed(value)}</span>
      </div>
      <span className="pl-12 text-xs text-muted-foreground">{touchBaseWording(value)}</span>
    </div>
  );
}

export function TouchBaseCard() {
  const today = formatLocalDate();
  const [loaded, setLoaded] = useState(false);
  const [row, setRow] = useState<TouchBase | undefined>(undefined);
  const [dismissed, setDismissed] = useState(false);
  const [editing, setEditing] = useState(false);
  const [draft, setDraft] = useState({ physical: 0, mental: 0, confounders: [] as string[], notes: "" });

  useEffect(() => {
    setDismissed(getPref(DISMISSED_PREF) === today);
    loadTouchBase(today)
      .catch((error) => {
        console.error("[touch-base] failed to load:", error);
        return undefined;
      })
      .then((found) => {
        setRow(found);
        setLoaded(true);
      });
  }, [today]);

  if (!loaded) return null;

  const startEditing = () => {
    setDraft({ physical: row?.physical ?? 0, mental: row?.mental ?? 0, confounders: row?.confounders ?? [], notes: row?.notes ?? "" });
    setEditing(true);
  };
  const notNow = () => {
    setPref(DISMISSED_PREF, today);
    setDismissed(true);
    setEditing(false);
  };
  const save = async () => {
    try {
      setRow(await saveTouchBase(today, draft));
      setEditing(false);
    } catch (error) {
      console.error("[touch-base] failed to save:", error);
    }
  };

  if (editing) {
    const toggleChip = (chip: string) =>
      setDraft((d) => ({ ...d, confounders: d.confounders.includes(chip) ? d.confounders.filter((c) => c !== chip) : [...d.confounders, chip] }));
    return (
      <section aria-label="Touch-base" className="mt-4 grid gap-3 rounded-lg border border-border p-4">
        <p className="text-sm">
          Compared to <strong>your</strong> usual — not to anyone else's.
          <br />
          <strong>0 means your normal.</strong> Below is a worse day than usual for you, above is a better one.
        </p>
        <Scale label="Body" value={draft.physical} onChange={(physical) => setDraft((d) => ({ ...d, physical }))} />
        <Scale label="Mind" value={draft.mental} onChange={(mental) => setDraft((d) => ({ ...d, mental }))} />
        <h3 className="text-sm font-semibold">Anything skewing today?</h3>
        <div className="flex flex-wrap gap-2">
          {TOUCH_BASE_CONFOUNDERS.map((chip) => (
            <button
              key={chip}
              type="button"
              aria-pressed={draft.confounders.includes(chip)}
              onClick={() => toggleChip(chip)}
              className="min-h-9 rounded-full border border-border px-3 text-sm aria-pressed:bg-primary aria-pressed:text-primary-foreground"
            >
              {chip}
            </button>
          ))}
        </div>
        <textarea
          rows={2}
          value={draft.notes}
          aria-label="Notes"
          placeholder="Anything else? (optional)"
          onChange={(event) => setDraft((d) => ({ ...d, notes: event.target.value }))}
          className="rounded-md border border-input bg-background p-2 text-sm"
        />
        <div className="flex justify-end gap-2">
          <button type="button" className={buttonStyles.ghost} onClick={row ? () => setEditing(false) : notNow}>
            {row ? "Cancel" : "Not right now"}
          </button>
          <button type="button" className={buttonStyles.default} onClick={() => void save()}>
            Save
          </button>
        </div>
      </section>
    );
  }

  if (row) {
    return (
      <p className="mt-4 flex flex-wrap items-center gap-2 text-sm">
        <span>
          Today: body {signed(row.physical)}, mind {signed(row.mental)}
          {row.confounders.length > 0 && ` · ${row.confounders.join(", ")}`}
        </span>
        <button type="button" className={buttonStyles.ghost} onClick={startEditing}>
          Edit
        </button>
      </p>
    );
  }

  if (dismissed) return null;
  return (
    <div className="mt-4 flex flex-wrap items-center gap-2 rounded-lg bg-muted p-3 text-sm">
      <span className="flex-1">Want to add two numbers? Takes five seconds. Totally optional.</span>
      <button type="button" className={buttonStyles.ghost} onClick={notNow}>
        Not right now
      </button>
      <button type="button" className={buttonStyles.default} onClick={startEditing}>
        Sure
      </button>
    </div>
  );
}
