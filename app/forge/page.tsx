import { ForgePage } from "@/components/customTrackers/ForgePage";

export default ForgePage;
