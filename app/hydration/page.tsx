import { Link } from "react-router";
import { PageContainer } from "@/components/shell/PageContainer";
import { HydrationTracker } from "@/components/trackers/hydration/HydrationTracker";

export default function HydrationPage() {
  return (
    <PageContainer currentPage="hydration">
      <HydrationTracker />
      <div className="mt-6 flex justify-center">
        <Link to="/choice" className="font-medium text-primary underline">
          ← Back to Choice
        </Link>
      </div>
    </PageContainer>
  );
}
