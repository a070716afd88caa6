import { useEffect, useState } from "react";
import { Tabs } from "radix-ui";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { ToggleSwitch } from "@/components/ui/ToggleSwitch";
import { MANAGE_ITEMS } from "@/lib/hubs/otherHubs";
import { sectionById, TRACKER_SECTIONS, type TrackerSection } from "@/lib/hubs/sections";
import { readIdList, toggleId, writeIdList } from "@/lib/hubs/visibility";
import { FertilitySwitch } from "./FertilitySwitch";
import { SectionTabsList } from "./SectionTabsList";
import { useFertilitySetting } from "./useFertilitySetting";

type Props = { sectionId?: string; onChange?: (hidden: string[]) => void };

// Visibility switches for one hub section, or tabs for all four.
export function VisibleTrackersEditor({ sectionId, onChange }: Props) {
  const [tab, setTab] = useState("body");
  if (sectionId !== undefined) {
    const section = sectionById(sectionId);
    if (!section) return <p className="text-destructive">Unknown section: {sectionId}</p>;
    return <SectionEditor section={section} onChange={onChange} />;
  }
  return (
    <Tabs.Root value={tab} onValueChange={setTab}>
      <SectionTabsList label="Sections" />
      {TRACKER_SECTIONS.map((section) => (
        <Tabs.Content key={section.id} value={section.id}>
          <SectionEditor section={section} onChange={section.id === tab ? onChange : undefined} />
        </Tabs.Content>
      ))}
    </Tabs.Root>
  );
}

function SectionEditor({ section, onChange }: { section: TrackerSection; onChange?: (hidden: string[]) => void }) {
  const entries = section.id === "manage" ? MANAGE_ITEMS.map(({ id, name }) => ({ id, name })) : section.trackers;
  const [hidden, setHiddenState] = useState<string[]>([]);
  const [hideFertility, setHideFertility] = useFertilitySetting("Failed to save fertility preference:");
  useEffect(() => setHiddenState(readIdList(section.storageKey, `Failed to load ${section.storageKey}:`)), [section.storageKey]);

  const setHidden = (next: string[]) => {
    setHiddenState(next);
    writeIdList(section.storageKey, next, `Failed to save ${section.storageKey}:`);
    onChange?.(next);
  };

  return (
    <div className="grid gap-2">
      <p className="text-sm text-muted-foreground">{section.description}</p>
      {entries.length === 0 && <p className="text-sm italic">No trackers registered for this section yet.</p>}
      {entries.map((entry) => (
        <div key={entry.id}>
          <div className="flex min-h-11 items-center justify-between gap-3 rounded-md border border-border px-3">
            <label htmlFor={`editor-${section.id}-${entry.id}`}>{entry.name}</label>
            <ToggleSwitch
              id={`editor-${section.id}-${entry.id}`}
              label={entry.name}
              checked={!hidden.includes(entry.id)}
              onCheckedChange={() => setHidden(toggleId(hidden, entry.id))}
            />
          </div>
          {section.id === "body" && entry.id === "reproductive-health" && !hidden.includes(entry.id) && (
            <FertilitySwitch
              checked={hideFertility}
              onChange={setHideFertility}
              note="Hides BBT, ovulation tracking, and fertility predictions — keeps menstrual-cycle tracking. For post-menopause, post-surgery, not trying to conceive, or just don't need it."
            />
          )}
        </div>
      ))}
      {hidden.length > 0 && (
        <button type="button" className={`${buttonStyles.outline} w-full`} onClick={() => setHidden([])}>
          Show All {section.label} Trackers
        </button>
      )}
    </div>
  );
}
