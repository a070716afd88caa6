import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { DiabetesTracker } from "@/components/trackers/diabetes/DiabetesTracker";

export default function DiabetesPage() {
  return (
    <BodyTrackerRoute currentPage="diabetes">
      <DiabetesTracker />
    </BodyTrackerRoute>
  );
}
