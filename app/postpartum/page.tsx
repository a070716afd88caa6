import { BodyTrackerRoute } from "@/components/trackers/BodyTrackerRoute";
import { PostpartumTracker } from "@/components/trackers/postpartum/PostpartumTracker";

export default function PostpartumPage() {
  return (
    <BodyTrackerRoute currentPage="body">
      <PostpartumTracker />
    </BodyTrackerRoute>
  );
}
