// The public demo profile opens with this PIN; the PIN screen names it.
export const DEMO_PIN = "0000";

export function isDemoPin(text: string): boolean {
  return text.trim() === DEMO_PIN;
}
