import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { VitalsTracker } from "@/components/trackers/vitals/VitalsTracker";

export default function VitalsPage() {
  return (
    <BodyTrackerRoute>
      <VitalsTracker />
    </BodyTrackerRoute>
  );
}
