import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { SensoryTracker } from "@/components/trackers/sensory/SensoryTracker";

export default function SensoryRoute() {
  return (
    <BodyTrackerRoute currentPage="sensory-tracker" back={{ label: "Back to Mind", to: "/mind" }}>
      <SensoryTracker />
    </BodyTrackerRoute>
  );
}
