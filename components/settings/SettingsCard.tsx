import type { SettingsPanel } from "./panels";

// One card of the settings grid: a plain button, so Enter and Space open it
// without scrolling the page.
export function SettingsCard({ panel, onOpen }: { panel: SettingsPanel; onOpen: () => void }) {
  const Icon = panel.icon;
  return (
    <button
      type="button"
      onClick={onOpen}
      className="hover-lift flex flex-col items-start rounded-lg border border-border bg-card p-5 text-left text-card-foreground shadow-sm focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring focus-visible:ring-offset-2"
    >
      <Icon aria-hidden className="h-6 w-6 text-primary" />
      <span className="mt-2 font-semibold">{panel.title}</span>
      <span className="mt-1 text-sm text-muted-foreground">{panel.description}</span>
    </button>
  );
}
