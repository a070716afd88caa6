import { SubstanceTracker } from "@/components/trackers/substance/SubstanceTracker";

export default function SubstancePage() {
  return (
    <div className="mx-auto max-w-4xl p-4">
      <SubstanceTracker />
    </div>
  );
}
