// Which trackers fire confetti on save, per hub section. A new profile starts
// with crisis support, mind and mood and anxiety switched off.
import { useCallback, useEffect, useState } from "react";
import { Tabs } from "radix-ui";
import { useUser } from "@/components/AppWrapper";
import { SectionTabsList } from "@/components/hubs/SectionTabsList";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { ToggleSwitch } from "@/components/ui/ToggleSwitch";
import { getCelebrationDisabled, setCelebrationDisabled, toggleCelebration } from "@/lib/celebrations";
import { MANAGE_ITEMS } from "@/lib/hubs/otherHubs";
import { TRACKER_SECTIONS, type TrackerSection } from "@/lib/hubs/sections";

const entriesOf = (section: TrackerSection) =>
  section.id === "manage" ? MANAGE_ITEMS.map(({ id, name }) => ({ id, name })) : section.trackers;

const ALL_IDS = TRACKER_SECTIONS.flatMap((section) => entriesOf(section).map((entry) => entry.id));

export function CelebrationSwitchesPanel() {
  const { userPin } = useUser();
  const pin = userPin ?? undefined;
  const [disabled, setDisabled] = useState<Set<string> | undefined>(undefined);
  const reload = useCallback(() => setDisabled(getCelebrationDisabled(pin)), [pin]);
  useEffect(reload, [reload]);

  if (!pin) return <p className="text-sm italic text-muted-foreground">Sign in to manage per-tracker celebration preferences.</p>;
  if (!disabled) return <p className="text-sm text-muted-foreground">Loading…</p>;

  const store = (ids: readonly string[], off: boolean) => {
    const next = new Set(disabled);
    for (const id of ids) {
      if (off) next.add(id);
      else next.delete(id);
    }
    setCelebrationDisabled(pin, next);
    reload();
  };

  return (
    <div className="grid gap-4">
      <div className="flex flex-wrap gap-2">
        <button type="button" className={buttonStyles.outline} onClick={() => store(ALL_IDS, true)}>
          Disable all
        </button>
        <button type="button" className={buttonStyles.outline} onClick={() => store(ALL_IDS, false)}>
          Enable all
        </button>
      </div>
      <Tabs.Root defaultValue="body">
        <SectionTabsList label="Celebration sections" />
        {TRACKER_SECTIONS.map((section) => {
          const entries = entriesOf(section);
          const ids = entries.map((entry) => entry.id);
          const offCount = ids.filter((id) => disabled.has(id)).length;
          return (
            <Tabs.Content key={section.id} value={section.id} className="grid gap-3">
              <p className="text-sm text-muted-foreground">{section.description}</p>
              {entries.length === 0 ? (
                <p className="text-sm text-muted-foreground">No trackers registered for this section yet.</p>
              ) : (
                <ul className="grid gap-2">
                  {entries.map((entry) => (
                    <li key={entry.id} className="flex items-center justify-between gap-3 rounded-md border border-border p-2">
                      <span>{entry.name}</span>
                      <ToggleSwitch
                        label={`Celebrate ${entry.name}`}
                        checked={!disabled.has(entry.id)}
                        onCheckedChange={(on) => {
                          toggleCelebration(entry.id, pin, on);
                          reload();
                        }}
                      />
                    </li>
                  ))}
                </ul>
              )}
              <div className="flex flex-wrap gap-2">
                <button type="button" className={buttonStyles.outline} disabled={offCount === ids.length} onClick={() => store(ids, true)}>
                  Disable {section.label}
                </button>
                <button type="button" className={buttonStyles.outline} disabled={offCount === 0} onClick={() => store(ids, false)}>
                  Enable {section.label}
                </button>
              </div>
            </Tabs.Content>
          );
        })}
      </Tabs.Root>
    </div>
  );
}
