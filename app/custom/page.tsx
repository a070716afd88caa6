import { CustomTrackerList } from "@/components/customTrackers/CustomTrackerList";

export default CustomTrackerList;
