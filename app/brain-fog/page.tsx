import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { BrainFogTracker } from "@/components/trackers/brain-fog/BrainFogTracker";

export default function BrainFogPage() {
  return (
    <BodyTrackerRoute currentPage="brain-fog" back={{ label: "Back to Mind", to: "/mind" }}>
      <BrainFogTracker />
    </BodyTrackerRoute>
  );
}
