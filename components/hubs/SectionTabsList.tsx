import { Tabs } from "radix-ui";
import { TRACKER_SECTIONS } from "@/lib/hubs/sections";

// One tab per hub section (emoji and label), for tab sets keyed by section id.
export function SectionTabsList({ label }: { label: string }) {
  return (
    <Tabs.List className="mb-4 flex flex-wrap gap-2" aria-label={label}>
      {TRACKER_SECTIONS.map((section) => (
        <Tabs.Trigger
          key={section.id}
          value={section.id}
          className="min-h-11 rounded-md border border-border px-3 data-[state=active]:bg-primary data-[state=active]:text-primary-foreground"
        >
          {section.emoji} {section.label}
        </Tabs.Trigger>
      ))}
    </Tabs.List>
  );
}
