import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { CardiacTracker } from "@/components/trackers/cardiac/CardiacTracker";

export default function CardiacPage() {
  return (
    <BodyTrackerRoute>
      <CardiacTracker />
    </BodyTrackerRoute>
  );
}
