import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { PainTracker } from "@/components/trackers/pain/PainTracker";

export default function PainPage() {
  return (
    <BodyTrackerRoute currentPage="pain">
      <PainTracker />
    </BodyTrackerRoute>
  );
}
