import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { CrisisSupportPage } from "@/components/trackers/crisis/CrisisSupportPage";

export default function CrisisSupportRoute() {
  return (
    <BodyTrackerRoute currentPage="crisis-support" back={{ label: "Back to Mind", to: "/mind" }}>
      <CrisisSupportPage />
    </BodyTrackerRoute>
  );
}
