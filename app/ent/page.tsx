import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { EntTracker } from "@/components/trackers/ent/EntTracker";

export default function EntPage() {
  return (
    <BodyTrackerRoute currentPage="maintain">
      <EntTracker />
    </BodyTrackerRoute>
  );
}
