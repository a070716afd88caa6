import { RoutineRunPage } from "@/components/routines/RoutineRunPage";

export default RoutineRunPage;
