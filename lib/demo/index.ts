export { DEMO_PIN, isDemoPin } from "./demoPin";
export { getDemoStatus, seedDemoProfile, resetDemoProfile, moveDemoDataToPin, type DemoStatus } from "./demoProfile";
