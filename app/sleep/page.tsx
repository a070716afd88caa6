import { PageContainer } from "@/components/shell/PageContainer";
import { SleepTracker } from "@/components/trackers/sleep/SleepTracker";

export default function SleepPage() {
  return (
    <PageContainer currentPage="sleep">
      <SleepTracker />
    </PageContainer>
  );
}
