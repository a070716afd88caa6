import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { RespiratoryTracker } from "@/components/trackers/respiratory/RespiratoryTracker";

export default function RespiratoryPage() {
  return (
    <BodyTrackerRoute>
      <RespiratoryTracker />
    </BodyTrackerRoute>
  );
}
