import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { HeadPainTracker } from "@/components/trackers/head-pain/HeadPainTracker";

export default function HeadPainPage() {
  return (
    <BodyTrackerRoute currentPage="head-pain">
      <HeadPainTracker />
    </BodyTrackerRoute>
  );
}
