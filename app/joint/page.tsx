import { JointTracker } from "@/components/trackers/joint/JointTracker";

export default function JointPage() {
  return (
    <div className="mx-auto max-w-4xl p-4">
      <JointTracker />
    </div>
  );
}
