import { Link } from "react-router";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { PageContainer } from "@/components/shell/PageContainer";
import { SeizureTracker } from "@/components/trackers/seizure/SeizureTracker";

export default function SeizurePage() {
  return (
    <PageContainer>
      <SeizureTracker />
      <div className="mt-6 flex justify-center">
        <Link to="/body" className={buttonStyles.outline}>
          Back to Body
        </Link>
      </div>
    </PageContainer>
  );
}
