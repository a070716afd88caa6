import { PatternsPage } from "@/components/patterns/PatternsPage";

export default PatternsPage;
