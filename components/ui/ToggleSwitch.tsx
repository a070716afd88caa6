import { Switch } from "radix-ui";

type Props = { checked: boolean; onCheckedChange: (checked: boolean) => void; label: string; id?: string; disabled?: boolean };

export function ToggleSwitch({ checked, onCheckedChange, label, id, disabled }: Props) {
  return (
    <Switch.Root
      id={id}
      checked={checked}
      disabled={disabled}
      onCheckedChange={onCheckedChange}
      aria-label={label}
      className="relative inline-flex h-6 w-11 shrink-0 cursor-pointer items-center disabled:cursor-not-allowed disabled:opacity-50 rounded-full border-2 border-transparent bg-muted-foreground/40 transition-colors data-[state=checked]:bg-primary"
    >
      <Switch.Thumb className="block h-5 w-5 rounded-full bg-background shadow transition-transform data-[state=checked]:translate-x-5" />
    </Switch.Root>
  );
}
