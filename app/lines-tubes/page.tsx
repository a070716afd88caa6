import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { LinesTubesTracker } from "@/components/trackers/lines-tubes/LinesTubesTracker";

export default function LinesTubesPage() {
  return (
    <BodyTrackerRoute currentPage="maintain" back={{ label: "Back to Maintain", to: "/maintain" }}>
      <LinesTubesTracker />
    </BodyTrackerRoute>
  );
}
