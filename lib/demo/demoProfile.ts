// Placeholder until the fixture lands.
export type DemoStatus = "empty" | "current" | "ours-stale" | "foreign";
export async function getDemoStatus(): Promise<DemoStatus> {
  return "empty";
}
export async function seedDemoProfile(): Promise<number> {
  return 0;
}
export async function resetDemoProfile(): Promise<number> {
  return 0;
}
export async function moveDemoDataToPin(_pin: string): Promise<number> {
  return 0;
}
