import { TestPinsPage } from "@/components/testPins/TestPinsPage";

// Development builds only: the router leaves this route out of production.
export default TestPinsPage;
