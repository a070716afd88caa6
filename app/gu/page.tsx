import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { GuTracker } from "@/components/trackers/gu/GuTracker";

export default function GuPage() {
  return (
    <BodyTrackerRoute currentPage="maintain">
      <GuTracker />
    </BodyTrackerRoute>
  );
}
