import { MovementTracker } from "@/components/trackers/movement/MovementTracker";

export default function MovementPage() {
  return (
    <div className="mx-auto max-w-5xl p-4">
      <MovementTracker />
    </div>
  );
}
