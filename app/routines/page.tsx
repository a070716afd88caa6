import { RoutinesPage } from "@/components/routines/RoutinesPage";

export default RoutinesPage;
