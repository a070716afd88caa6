import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { SelfCareTracker } from "@/components/trackers/self-care/SelfCareTracker";

export default function SelfCareRoute() {
  return (
    <BodyTrackerRoute currentPage="self-care-tracker" back={{ label: "Back to Mind", to: "/mind" }}>
      <SelfCareTracker />
    </BodyTrackerRoute>
  );
}
