import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { SeizureTracker } from "@/components/trackers/seizure/SeizureTracker";

export default function SeizurePage() {
  return (
    <BodyTrackerRoute>
      <SeizureTracker />
    </BodyTrackerRoute>
  );
}
