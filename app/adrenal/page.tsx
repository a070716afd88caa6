import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { AdrenalTracker } from "@/components/trackers/adrenal/AdrenalTracker";

export default function AdrenalPage() {
  return (
    <BodyTrackerRoute currentPage="body" back={{ label: "Back to Endocrine", to: "/endocrine" }}>
      <AdrenalTracker />
    </BodyTrackerRoute>
  );
}
