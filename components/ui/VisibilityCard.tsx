import { useState, type ReactNode } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { Card } from "@/components/ui/Card";
import { SimpleDialog } from "@/components/ui/SimpleDialog";
import { ToggleSwitch } from "@/components/ui/ToggleSwitch";
import { hiddenCountText, toggleId } from "@/lib/hubs/visibility";

export type CustomizeEntry = { id: string; name: string; description: string; icon: ReactNode };

export type VisibilityTexts = {
  heading: string;
  intro: string;
  noun: string;
  button: string;
  dialogTitle: string;
  dialogDescription: string;
};

type Props = {
  texts: VisibilityTexts;
  entries: readonly CustomizeEntry[];
  hidden: string[];
  onHiddenChange: (hidden: string[]) => void;
  // Extra rows shown under an entry (the Body hub's fertility switch).
  below?: (id: string) => ReactNode;
  onShowAll?: () => void;
  showAllDisabled?: boolean;
};

// A card that says how much is hidden and opens a dialog of visibility
// switches, one per entry (the hubs' trackers, the dashboard's sections).
export function VisibilityCard({ texts, entries, hidden, onHiddenChange, below, onShowAll, showAllDisabled }: Props) {
  const [open, setOpen] = useState(false);
  return (
    <Card className="mt-8 p-5">
      <h2 className="text-lg font-semibold">{texts.heading}</h2>
      <p className="mt-1 text-sm text-muted-foreground">{texts.intro}</p>
      {hidden.length > 0 && <p className="mt-1 text-sm text-muted-foreground">{hiddenCountText(hidden.length, texts.noun)}</p>}
      <button type="button" className={`${buttonStyles.outline} mt-3`} onClick={() => setOpen(true)}>
        {texts.button}
      </button>
      <SimpleDialog open={open} onOpenChange={setOpen} title={texts.dialogTitle} description={texts.dialogDescription}>
        <ul className="grid gap-2">
          {entries.map((entry) => (
            <li key={entry.id}>
              <div className="flex items-center gap-3 rounded-md border border-border p-3">
                {entry.icon}
                <label htmlFor={`visible-${texts.noun}-${entry.id}`} className="min-w-0 flex-1">
                  <span className="block font-medium">{entry.name}</span>
                  <span className="block text-xs text-muted-foreground">{entry.description}</span>
                </label>
                <ToggleSwitch
                  id={`visible-${texts.noun}-${entry.id}`}
                  label={entry.name}
                  checked={!hidden.includes(entry.id)}
                  onCheckedChange={() => onHiddenChange(toggleId(hidden, entry.id))}
                />
              </div>
              {below?.(entry.id)}
            </li>
          ))}
        </ul>
        <div className="flex justify-end gap-2">
          <button
            type="button"
            className={buttonStyles.outline}
            disabled={showAllDisabled ?? hidden.length === 0}
            onClick={() => (onShowAll ? onShowAll() : onHiddenChange([]))}
          >
            Show All
          </button>
          <button type="button" className={buttonStyles.default} onClick={() => setOpen(false)}>
            Done
          </button>
        </div>
      </SimpleDialog>
    </Card>
  );
}

// The texts of a hub's customise card.
export function hubVisibilityTexts(hubLabel: string): VisibilityTexts {
  return {
    heading: "Customize Your Trackers",
    intro: "Show only the trackers you actually use. Hidden trackers can always be shown again.",
    noun: "tracker",
    button: "Customize Visible Trackers",
    dialogTitle: `Customize ${hubLabel} Trackers`,
    dialogDescription: `Toggle off trackers you don't need. They won't appear on the ${hubLabel} page, but you can always turn them back on.`,
  };
}
