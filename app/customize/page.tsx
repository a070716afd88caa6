import { CustomizePage } from "@/components/customize/CustomizePage";

export default CustomizePage;
