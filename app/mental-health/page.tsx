import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { MindMoodTracker } from "@/components/trackers/mental-health/MindMoodTracker";

export default function MindMoodPage() {
  return (
    <BodyTrackerRoute currentPage="mental-health" back={{ label: "Back to Mind", to: "/mind" }}>
      <MindMoodTracker />
    </BodyTrackerRoute>
  );
}
