import { Link } from "react-router";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { PageContainer } from "@/components/shell/PageContainer";
import { EnergyTracker } from "@/components/trackers/energy/EnergyTracker";

export default function EnergyPage() {
  return (
    <PageContainer currentPage="energy">
      <EnergyTracker />
      <div className="mt-6 flex justify-center">
        <Link to="/choice" className={buttonStyles.outline}>
          Back to Choice
        </Link>
      </div>
    </PageContainer>
  );
}
