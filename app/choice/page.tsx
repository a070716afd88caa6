import { Sprout } from "lucide-react";
import { BackLink } from "@/components/hubs/BackLink";
import { hubVisibilityTexts, VisibilityCard } from "@/components/ui/VisibilityCard";
import { HubHeader } from "@/components/hubs/HubHeader";
import { HubIcon, TILE_CLASSES } from "@/components/hubs/hubIcons";
import { TileCard } from "@/components/hubs/TileCard";
import { useHiddenList } from "@/components/hubs/useHiddenList";
import { PageContainer } from "@/components/shell/PageContainer";
import { CHOICE_TRACKERS } from "@/lib/hubs/otherHubs";

export default function ChoiceHubPage() {
  const [hidden, setHidden] = useHiddenList("quorv-choice-hidden-trackers", "Failed to load hidden trackers:", "Failed to save hidden trackers:");
  return (
    <PageContainer currentPage="choice">
      <HubHeader icon={<Sprout aria-hidden className="h-8 w-8 text-primary" />} title="Choice" subtitle="Track the things that are entirely within YOUR choice" />
      <div className="grid gap-4 sm:grid-cols-2 lg:grid-cols-3">
        {CHOICE_TRACKERS.filter((t) => !hidden.includes(t.id)).map((tracker) => (
          <TileCard key={tracker.id} {...tracker} />
        ))}
      </div>
      <div className="mt-8 rounded-lg bg-muted p-5 text-sm">
        <h2 className="font-semibold">Your Agency Matters</h2>
        <p className="mt-1 text-muted-foreground">
          While chronic illness affects many aspects of life, this section celebrates the choices that remain yours. Track
          your self-care wins and build sustainable habits at your own pace.
        </p>
      </div>
      <VisibilityCard
        texts={hubVisibilityTexts("Choice")}
        entries={CHOICE_TRACKERS.map((t) => ({
          ...t,
          icon: (
            <span className={`flex h-8 w-8 shrink-0 items-center justify-center rounded-md text-white ${TILE_CLASSES[t.color]}`}>
              <HubIcon id={t.id} className="h-4 w-4" />
            </span>
          ),
        }))}
        hidden={hidden}
        onHiddenChange={setHidden}
      />
      <BackLink />
    </PageContainer>
  );
}
