import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { PulseOximetryTracker } from "@/components/trackers/pulse-oximetry/PulseOximetryTracker";

export default function PulseOximetryPage() {
  return (
    <BodyTrackerRoute>
      <PulseOximetryTracker />
    </BodyTrackerRoute>
  );
}
