import { PageContainer } from "@/components/shell/PageContainer";
import { WorkDisabilityTracker } from "@/components/trackers/work-disability/WorkDisabilityTracker";

export default function WorkDisabilityPage() {
  return (
    <PageContainer currentPage="manage">
      <WorkDisabilityTracker />
    </PageContainer>
  );
}
