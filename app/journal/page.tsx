import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { JournalPage } from "@/components/trackers/journal/JournalPage";

export default function JournalRoute() {
  return (
    <BodyTrackerRoute currentPage="journal" back={{ label: "Back to Quorvane Center", to: "/" }}>
      <JournalPage />
    </BodyTrackerRoute>
  );
}
