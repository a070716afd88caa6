// "/custom": the profile's custom trackers grouped by section, each opening
// its page, with edit and hide. Hidden trackers keep their data.
import { useEffect, useState } from "react";
import { Link } from "react-router";
import { Brain, EyeOff, Heart, Pencil, Wrench } from "lucide-react";
import { useUser } from "@/components/AppWrapper";
import { confirmDialog, toast } from "@/components/feedback";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { PageContainer } from "@/components/shell/PageContainer";
import { Card } from "@/components/ui/Card";
import type { CustomTrackerDef } from "@/lib/customTrackers/definitions";
import { getHiddenCustomTrackers, hideCustomTracker } from "@/lib/customTrackers/hidden";
import { loadCustomTrackers } from "@/lib/customTrackers/store";

const GROUPS = [
  { category: "body", heading: "Body Trackers (", Icon: Heart, badge: "bg-destructive text-destructive-foreground" },
  { category: "mind", heading: "Mind Trackers (", Icon: Brain, badge: "bg-info text-info-foreground" },
  { category: "custom", heading: "General Trackers (", Icon: Wrench, badge: "bg-warning text-warning-foreground" },
] as const;

const groupOf = (tracker: CustomTrackerDef) => GROUPS.find((g) => g.category === tracker.category) ?? GROUPS[2];

function TrackerCard({ tracker, onHide }: { tracker: CustomTrackerDef; onHide: () => void }) {
  const { Icon, badge } = groupOf(tracker);
  return (
    <Card className="relative p-4">
      <Link to={`/custom-tracker?id=${encodeURIComponent(tracker.id)}`} className="block space-y-2 rounded-md focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring">
        <span className="flex items-center gap-2 pr-24 font-semibold">
          <Icon className="h-5 w-5" aria-hidden="true" /> {tracker.name}
        </span>
        <span className={`inline-block rounded-full px-2 py-0.5 text-xs font-medium ${badge}`}>{(tracker.category || "custom").toUpperCase()}</span>
        <span className="block text-sm text-muted-foreground">{tracker.description || "Custom tracker built in Forge"}</span>
        <span className="block text-xs text-muted-foreground">Custom Built</span>
      </Link>
      <span className="absolute right-2 top-2 flex gap-1">
        <Link to={`/forge?edit=${encodeURIComponent(tracker.id)}`} className={buttonStyles.ghost} aria-label={`Edit ${tracker.name} fields`} title={`Edit ${tracker.name} fields`}>
          <Pencil className="h-4 w-4" aria-hidden="true" />
        </Link>
        <button type="button" className={buttonStyles.ghost} aria-label={`Hide ${tracker.name}`} title={`Hide ${tracker.name}`} onClick={onHide}>
          <EyeOff className="h-4 w-4" aria-hidden="true" />
        </button>
      </span>
    </Card>
  );
}

export function CustomTrackerList() {
  const { userPin } = useUser();
  const pin = userPin ?? undefined;
  const [trackers, setTrackers] = useState<CustomTrackerDef[] | undefined>(undefined);
  const [hidden, setHidden] = useState<Set<string>>(() => getHiddenCustomTrackers(pin));

  useEffect(() => {
    let current = true;
    setHidden(getHiddenCustomTrackers(pin));
    loadCustomTrackers()
      .catch((error) => {
        console.error("Error loading custom trackers:", error);
        return [];
      })
      .then((list) => current && setTrackers(list));
    return () => {
      current = false;
    };
  }, [pin]);

  const hide = async (tracker: CustomTrackerDef) => {
    const yes = await confirmDialog({
      title: `Hide ${tracker.name}?`,
      description: "Your data is kept; you can unhide from Settings → Customize.",
      confirmText: "Hide",
      cancelText: "Cancel",
    });
    if (!yes) return;
    hideCustomTracker(tracker.id, pin);
    setHidden(getHiddenCustomTrackers(pin));
    toast({ title: `Hidden ${tracker.name}`, description: "Unhide from Settings → Customize." });
  };

  const visible = (trackers ?? []).filter((t) => !hidden.has(t.id));
  const hiddenCount = (trackers ?? []).length - visible.length;
  return (
    <PageContainer currentPage="custom">
      <div className="mx-auto max-w-4xl space-y-4 p-4">
        <h1 className="text-2xl font-bold">Custom Trackers</h1>
        <p className="text-muted-foreground">Your custom-built medical trackers from the Forge</p>
        <Card className="flex flex-wrap items-center justify-between gap-3 p-4">
          <span>
            <span className="block font-semibold">Build New Trackers</span>
            <span className="block text-sm text-muted-foreground">Create custom medical trackers using the Forge</span>
          </span>
          <Link to="/forge" className={buttonStyles.default}>Open Forge</Link>
        </Card>
        {trackers === undefined && <p role="status">Loading your custom trackers...</p>}
        {trackers?.length === 0 && (
          <Card className="space-y-2 p-6 text-center">
            <h2 className="text-lg font-semibold">No Custom Trackers Yet</h2>
            <p className="text-muted-foreground">Build your first custom tracker using the Forge!</p>
            <Link to="/forge" className={buttonStyles.default}>Start Building</Link>
          </Card>
        )}
        {trackers && trackers.length > 0 && visible.length === 0 && (
          <Card className="space-y-2 p-6 text-center">
            <h2 className="text-lg font-semibold">All custom trackers are hidden</h2>
            <p className="text-muted-foreground">Your data is preserved. Unhide trackers from Settings → Customize.</p>
            <Link to="/customize" className={buttonStyles.outline}>Manage Hidden Trackers</Link>
          </Card>
        )}
        {visible.length > 0 && hiddenCount > 0 && (
          <p className="text-sm text-muted-foreground">
            {hiddenCount} hidden · <Link to="/customize" className="underline">manage in Settings → Customize</Link>
          </p>
        )}
        {GROUPS.map((group) => {
          const members = visible.filter((t) => groupOf(t) === group);
          if (members.length === 0) return null;
          return (
            <section key={group.category} className="space-y-2">
              <h2 className="text-lg font-semibold">{`${group.heading}${members.length})`}</h2>
              <div className="grid gap-3 sm:grid-cols-2">
                {members.map((t) => <TrackerCard key={t.id} tracker={t} onHide={() => void hide(t)} />)}
              </div>
            </section>
          );
        })}
        <Link to="/" className="inline-block text-primary underline">← Back to Quorvane Center</Link>
      </div>
    </PageContainer>
  );
}
