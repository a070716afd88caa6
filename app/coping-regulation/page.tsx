import { CopingPage } from "@/components/trackers/coping/CopingPage";

export default function CopingRegulationPage() {
  return <CopingPage />;
}
