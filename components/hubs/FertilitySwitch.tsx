import { ToggleSwitch } from "@/components/ui/ToggleSwitch";

export function FertilitySwitch({ checked, onChange, note }: { checked: boolean; onChange: (on: boolean) => void; note: string }) {
  return (
    <div className="ml-8 mt-2 flex items-center gap-3 rounded-md border border-dashed border-border p-3">
      <label htmlFor="hide-fertility" className="min-w-0 flex-1">
        <span className="block text-sm font-medium">Hide Fertility &amp; Ovulation</span>
        <span className="block text-xs text-muted-foreground">{note}</span>
      </label>
      <ToggleSwitch id="hide-fertility" label="Hide Fertility & Ovulation" checked={checked} onCheckedChange={onChange} />
    </div>
  );
}
