import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { ThyroidTracker } from "@/components/trackers/thyroid/ThyroidTracker";

export default function ThyroidPage() {
  return (
    <BodyTrackerRoute currentPage="body" back={{ label: "Back to Endocrine", to: "/endocrine" }}>
      <ThyroidTracker />
    </BodyTrackerRoute>
  );
}
