import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { UpperDigestiveTracker } from "@/components/trackers/upper-digestive/UpperDigestiveTracker";

export default function UpperDigestivePage() {
  return (
    <BodyTrackerRoute currentPage="upper-digestive">
      <UpperDigestiveTracker />
    </BodyTrackerRoute>
  );
}
