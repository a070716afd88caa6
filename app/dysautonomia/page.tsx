import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { DysautonomiaTracker } from "@/components/trackers/dysautonomia/DysautonomiaTracker";

export default function DysautonomiaPage() {
  return (
    <BodyTrackerRoute>
      <DysautonomiaTracker />
    </BodyTrackerRoute>
  );
}
