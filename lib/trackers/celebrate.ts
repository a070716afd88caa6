// The celebration after a tracker save, unless switched off overall or for this tracker.
import { confettiLevel, fireCelebration, isCelebrationEnabled } from "@/lib/celebrations";

export function celebrateSave(celebrationId: string | null, pin: string | null | undefined): boolean {
  if (!celebrationId || confettiLevel() === "none" || !isCelebrationEnabled(celebrationId, pin ?? undefined)) return false;
  fireCelebration();
  return true;
}
