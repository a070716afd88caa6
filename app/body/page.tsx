import { useEffect, useState } from "react";
import { ChevronDown, ChevronRight, HeartPulse } from "lucide-react";
import { BackLink } from "@/components/hubs/BackLink";
import { hubVisibilityTexts, VisibilityCard } from "@/components/ui/VisibilityCard";
import { HubHeader } from "@/components/hubs/HubHeader";
import { HubIcon } from "@/components/hubs/hubIcons";
import { FertilitySwitch } from "@/components/hubs/FertilitySwitch";
import { TrackerCard } from "@/components/hubs/TrackerCard";
import { useHiddenList } from "@/components/hubs/useHiddenList";
import { PageContainer } from "@/components/shell/PageContainer";
import { BODY_TRACKERS } from "@/lib/hubs/bodyTrackers";
import { BODY_COLLAPSED_PREF, readIdList, toggleId, visibleBodyGroups } from "@/lib/hubs/visibility";
import { setPref } from "@/lib/prefs";
import { useFertilitySetting } from "@/components/hubs/useFertilitySetting";

export default function BodyHubPage() {
  const [hidden, setHidden] = useHiddenList("quorv-body-hidden-trackers", "Failed to load hidden trackers:", "Failed to save hidden trackers:");
  const [hideFertility, setHideFertility] = useFertilitySetting("Failed to save fertility preference:");
  const [collapsed, setCollapsed] = useState<string[]>([]);
  useEffect(() => setCollapsed(readIdList(BODY_COLLAPSED_PREF, "Failed to load collapsed groups:")), []);

  const toggleGroup = (id: string) => {
    const next = toggleId(collapsed, id);
    setCollapsed(next);
    try {
      setPref(BODY_COLLAPSED_PREF, JSON.stringify(next));
    } catch {
      // Folding is a convenience; it works for this visit regardless.
    }
  };

  return (
    <PageContainer currentPage="physical-health">
      <HubHeader icon={<HeartPulse aria-hidden className="h-8 w-8 text-primary" />} title="Body" subtitle="Medical tracking and physical wellness" />
      <div className="grid gap-4">
        {visibleBodyGroups(hidden).map(({ group, trackers }) => {
          const open = !collapsed.includes(group.id);
          return (
            <section key={group.id} aria-label={group.label}>
              <h2>
                <button
                  type="button"
                  aria-expanded={open}
                  onClick={() => toggleGroup(group.id)}
                  className="flex min-h-11 w-full items-center justify-between rounded-lg bg-secondary px-4 py-2 text-left font-semibold text-secondary-foreground"
                >
                  {group.label}
                  {open ? <ChevronDown aria-hidden className="h-5 w-5" /> : <ChevronRight aria-hidden className="h-5 w-5" />}
                </button>
              </h2>
              {open && (
                <div className="mt-3 grid gap-3 sm:grid-cols-2 lg:grid-cols-3">
                  {trackers.map((tracker) => (
                    <TrackerCard key={tracker.id} {...tracker} />
                  ))}
                </div>
              )}
            </section>
          );
        })}
      </div>
      <VisibilityCard
        texts={hubVisibilityTexts("Body")}
        entries={BODY_TRACKERS.map((t) => ({ ...t, icon: <HubIcon id={t.id} className="h-5 w-5 shrink-0" /> }))}
        hidden={hidden}
        onHiddenChange={setHidden}
        below={(id) =>
          id === "reproductive-health" && !hidden.includes(id) ? (
            <FertilitySwitch
              checked={hideFertility}
              onChange={setHideFertility}
              note="Hides BBT, ovulation tracking, and fertility predictions. For those post-menopause, post-surgery, not trying to conceive, or who just don't need it."
            />
          ) : null
        }
        onShowAll={() => {
          setHidden([]);
          setHideFertility(false);
        }}
        showAllDisabled={hidden.length === 0 && !hideFertility}
      />
      <BackLink />
    </PageContainer>
  );
}
