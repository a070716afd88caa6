import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { AutoimmuneTracker } from "@/components/trackers/autoimmune/AutoimmuneTracker";

export default function AutoimmunePage() {
  return (
    <BodyTrackerRoute currentPage="autoimmune">
      <AutoimmuneTracker />
    </BodyTrackerRoute>
  );
}
