import type { ReactNode } from "react";
import { ToggleSwitch } from "@/components/ui/ToggleSwitch";

type Props = {
  id: string;
  label: string;
  description?: ReactNode;
  checked: boolean;
  onChange: (checked: boolean) => void;
  disabled?: boolean;
  badge?: string;
};

// A labelled on/off switch with a line of explanation.
export function SwitchRow({ id, label, description, checked, onChange, disabled, badge }: Props) {
  return (
    <div className="flex items-start gap-3 rounded-md border border-border p-3">
      <label htmlFor={id} className="min-w-0 flex-1 text-sm">
        <span className="flex flex-wrap items-center gap-2 font-medium">
          {label}
          {badge && <span className="rounded bg-muted px-2 text-xs">{badge}</span>}
        </span>
        {description && <span className="block text-muted-foreground">{description}</span>}
      </label>
      <ToggleSwitch id={id} label={label} checked={checked} onCheckedChange={onChange} disabled={disabled} />
    </div>
  );
}
