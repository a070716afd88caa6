import { CustomTrackerPage } from "@/components/customTrackers/CustomTrackerPage";

export default CustomTrackerPage;
