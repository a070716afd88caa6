import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { BathroomTracker } from "@/components/trackers/bathroom/BathroomTracker";

export default function BathroomPage() {
  return (
    <BodyTrackerRoute currentPage="bathroom">
      <BathroomTracker />
    </BodyTrackerRoute>
  );
}
