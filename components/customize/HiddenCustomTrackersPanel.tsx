// Custom trackers hidden from /custom, with a way back. Absent while loading
// and when nothing listed is hidden.
import { useCallback, useEffect, useState } from "react";
import { Brain, Eye, EyeOff, Heart, Target, Wrench } from "lucide-react";
import { useUser } from "@/components/AppWrapper";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { Card } from "@/components/ui/Card";
import {
  getHiddenCustomTrackers,
  loadCustomTrackerList,
  unhideCustomTracker,
  type CustomTrackerSummary,
} from "@/lib/customTrackers/hidden";

function CategoryIcon({ category }: { category?: string }) {
  const Icon = category === "body" ? Heart : category === "mind" ? Brain : category === "custom" ? Target : Wrench;
  const colour =
    category === "body" ? "text-red-500" : category === "mind" ? "text-blue-500" : category === "custom" ? "text-orange-500" : "text-muted-foreground";
  return <Icon className={`h-5 w-5 shrink-0 ${colour}`} aria-hidden="true" />;
}

export function HiddenCustomTrackersPanel() {
  const { userPin } = useUser();
  const pin = userPin ?? undefined;
  const [hidden, setHidden] = useState<Set<string>>(new Set());
  const [trackers, setTrackers] = useState<CustomTrackerSummary[] | undefined>(undefined);
  const reloadHidden = useCallback(() => setHidden(getHiddenCustomTrackers(pin)), [pin]);

  useEffect(reloadHidden, [reloadHidden]);
  useEffect(() => {
    let current = true;
    loadCustomTrackerList()
      .catch((error) => {
        console.error("❌ Failed to load custom trackers for hidden panel:", error);
        return [];
      })
      .then((list) => current && setTrackers(list));
    return () => {
      current = false;
    };
  }, [pin]);

  const shown = (trackers ?? []).filter((tracker) => hidden.has(tracker.id));
  if (shown.length === 0) return null;
  return (
    <Card className="grid gap-3 p-4">
      <h2 className="flex items-center gap-2 font-semibold">
        <EyeOff className="h-5 w-5" aria-hidden="true" /> Hidden Custom Trackers
      </h2>
      <p className="text-sm text-muted-foreground">Custom trackers you've hidden from /custom. Data is preserved — unhide to bring them back.</p>
      <ul className="grid gap-2">
        {shown.map((tracker) => (
          <li key={tracker.id} className="flex items-center gap-3 rounded-md border border-border p-2">
            <CategoryIcon category={tracker.category} />
            <span className="grid min-w-0 flex-1">
              <span className="truncate font-medium">{tracker.name}</span>
              {tracker.description && <span className="truncate text-sm text-muted-foreground">{tracker.description}</span>}
            </span>
            <button
              type="button"
              className={buttonStyles.outline}
              onClick={() => {
                unhideCustomTracker(tracker.id, pin);
                reloadHidden();
              }}
            >
              <Eye className="h-4 w-4" aria-hidden="true" /> Unhide
            </button>
          </li>
        ))}
      </ul>
    </Card>
  );
}
