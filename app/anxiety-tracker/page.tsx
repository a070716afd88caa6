import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { AnxietyTracker } from "@/components/trackers/anxiety/AnxietyTracker";

export default function AnxietyRoute() {
  return (
    <BodyTrackerRoute currentPage="anxiety-tracker" back={{ label: "Back to Mind", to: "/mind" }}>
      <AnxietyTracker />
    </BodyTrackerRoute>
  );
}
