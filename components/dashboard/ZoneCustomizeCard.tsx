import { useState } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { Card } from "@/components/ui/Card";
import { SimpleDialog } from "@/components/ui/SimpleDialog";
import { ToggleSwitch } from "@/components/ui/ToggleSwitch";
import { DASHBOARD_SECTIONS } from "@/lib/dashboard/dayLists";
import { hiddenCountText, toggleId } from "@/lib/hubs/visibility";

export function ZoneCustomizeCard({ hidden, setHidden }: { hidden: string[]; setHidden: (hidden: string[]) => void }) {
  const [open, setOpen] = useState(false);
  return (
    <Card className="p-5">
      <h2 className="text-lg font-semibold">Customize Your Quorvane Zone</h2>
      <p className="mt-1 text-sm text-muted-foreground">Show only the sections you actually use. Hidden sections can always be shown again.</p>
      {hidden.length > 0 && <p className="mt-1 text-sm text-muted-foreground">{hiddenCountText(hidden.length, "section")}</p>}
      <button type="button" className={`${buttonStyles.outline} mt-3`} onClick={() => setOpen(true)}>
        Customize Visible Sections
      </button>
      <SimpleDialog
        open={open}
        onOpenChange={setOpen}
        title="Customize Quorvane Zone"
        description="Toggle off sections you don't need. They won't appear on the Quorvane Zone, but you can always turn them back on."
      >
        <ul className="grid gap-2">
          {DASHBOARD_SECTIONS.map((section) => (
            <li key={section.id} className="flex items-center gap-3 rounded-md border border-border p-3">
              <span aria-hidden>{section.icon}</span>
              <label htmlFor={`zone-${section.id}`} className="flex-1">
                <span className="block font-medium">{section.name}</span>
                <span className="block text-xs text-muted-foreground">{section.description}</span>
              </label>
              <ToggleSwitch
                id={`zone-${section.id}`}
                label={section.name}
                checked={!hidden.includes(section.id)}
                onCheckedChange={() => setHidden(toggleId(hidden, section.id))}
              />
            </li>
          ))}
        </ul>
        <div className="flex justify-end gap-2">
          <button type="button" className={buttonStyles.outline} disabled={hidden.length === 0} onClick={() => setHidden([])}>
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
