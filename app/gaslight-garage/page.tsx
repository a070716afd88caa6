import { GaslightGaragePage } from "@/components/evidence/GaslightGaragePage";

export default GaslightGaragePage;
