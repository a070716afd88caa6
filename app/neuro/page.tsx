import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { NeuroTracker } from "@/components/trackers/neuro/NeuroTracker";

export default function NeuroPage() {
  return (
    <BodyTrackerRoute>
      <NeuroTracker />
    </BodyTrackerRoute>
  );
}
