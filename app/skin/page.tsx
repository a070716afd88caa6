import { SkinTracker } from "@/components/trackers/skin/SkinTracker";

export default function SkinPage() {
  return (
    <div className="mx-auto max-w-4xl p-4">
      <SkinTracker />
    </div>
  );
}
