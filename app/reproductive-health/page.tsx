import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { ReproductiveHealthTracker } from "@/components/trackers/reproductive-health/ReproductiveHealthTracker";

export default function ReproductiveHealthPage() {
  return (
    <BodyTrackerRoute>
      <ReproductiveHealthTracker />
    </BodyTrackerRoute>
  );
}
