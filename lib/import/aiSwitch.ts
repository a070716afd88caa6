// Whether AI parsing is wanted: one value for the whole computer, kept in
// local storage ("1" on, "0" off, missing reads as off).
export const AI_ENABLED_KEY = "quorv-ai-enabled";

export function readAiEnabled(): boolean {
  try {
    return localStorage.getItem(AI_ENABLED_KEY) === "1";
  } catch {
    return false;
  }
}

export function writeAiEnabled(enabled: boolean): void {
  try {
    localStorage.setItem(AI_ENABLED_KEY, enabled ? "1" : "0");
  } catch (error) {
    console.warn("Could not store the AI parsing switch:", error);
  }
}
