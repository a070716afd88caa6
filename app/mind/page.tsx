import { Brain } from "lucide-react";
import { BackLink } from "@/components/hubs/BackLink";
import { hubVisibilityTexts, VisibilityCard } from "@/components/ui/VisibilityCard";
import { HubHeader } from "@/components/hubs/HubHeader";
import { HubIcon } from "@/components/hubs/hubIcons";
import { TrackerCard } from "@/components/hubs/TrackerCard";
import { useHiddenList } from "@/components/hubs/useHiddenList";
import { PageContainer } from "@/components/shell/PageContainer";
import { MIND_TRACKERS } from "@/lib/hubs/otherHubs";

export default function MindHubPage() {
  const [hidden, setHidden] = useHiddenList("quorv-mind-hidden-trackers", "Failed to load hidden trackers:", "Failed to save hidden trackers:");
  return (
    <PageContainer currentPage="mental-health">
      <HubHeader
        icon={
          <>
            <span aria-hidden>🧠</span>
            <Brain aria-hidden className="h-8 w-8 text-primary" />
          </>
        }
        title="Mind"
        subtitle="Mental wellness, emotional weather, regulation tools — pick a tracker"
      />
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-3">
        {MIND_TRACKERS.filter((t) => !hidden.includes(t.id)).map((tracker) => (
          <TrackerCard key={tracker.id} {...tracker} />
        ))}
      </div>
      <VisibilityCard
        texts={hubVisibilityTexts("Mind")}
        entries={MIND_TRACKERS.map((t) => ({ ...t, icon: <HubIcon id={t.id} className="h-5 w-5 shrink-0" /> }))}
        hidden={hidden}
        onHiddenChange={setHidden}
      />
      <BackLink />
    </PageContainer>
  );
}
