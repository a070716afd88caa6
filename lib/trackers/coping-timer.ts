// The session timer of a coping technique: seconds banked while paused plus
// the whole seconds of the running stretch, and which step that makes. Pure:
// every function takes the moment to read the clock at.
import { BOX_BREATHING, type Technique } from "./coping-techniques";

export type SessionClock = {
  /** Seconds counted before the running stretch (all of them while paused). */
  banked: number;
  /** When the running stretch began (ms since 1970); null while paused. */
  startedAt: number | null;
  /** A step the user jumped to; it then holds instead of advancing. */
  heldStep: number | null;
};

export const startedClock = (now: number): SessionClock => ({ banked: 0, startedAt: now, heldStep: null });
export const resetClock = (): SessionClock => ({ banked: 0, startedAt: null, heldStep: null });

export function elapsedSeconds(clock: SessionClock, now: number): number {
  return clock.banked + (clock.startedAt === null ? 0 : Math.max(0, Math.floor((now - clock.startedAt) / 1000)));
}

export const isRunning = (clock: SessionClock) => clock.startedAt !== null;

export function pause(clock: SessionClock, now: number): SessionClock {
  return isRunning(clock) ? { ...clock, banked: elapsedSeconds(clock, now), startedAt: null } : clock;
}

export function resume(clock: SessionClock, now: number): SessionClock {
  return isRunning(clock) ? clock : { ...clock, startedAt: now };
}

/** Jumping to a step starts its time afresh (the clock keeps running if it was) and holds the step. */
export function jumpTo(clock: SessionClock, step: number, secondsPerStep: number, now: number): SessionClock {
  return { banked: step * secondsPerStep, startedAt: isRunning(clock) ? now : null, heldStep: step };
}

export type SessionPosition = { elapsed: number; step: number; countdown: number; /** 0..1; box breathing has none. */ progress: number | null };

export function positionOf(technique: Pick<Technique, "id" | "steps">, clock: SessionClock, secondsPerStep: number, now: number): SessionPosition {
  const elapsed = elapsedSeconds(clock, now);
  const sps = secondsPerStep;
  if (technique.id === BOX_BREATHING) {
    const inCycle = elapsed % (4 * sps);
    return { elapsed, step: Math.floor(inCycle / sps), countdown: sps - (inCycle % sps), progress: null };
  }
  const last = technique.steps.length - 1;
  const progress = Math.min(1, elapsed / (technique.steps.length * sps));
  if (clock.heldStep !== null) {
    const step = Math.min(clock.heldStep, last);
    // The step's own seconds repeat (a slower pace set after the jump cannot make them negative).
    const into = (((elapsed - step * sps) % sps) + sps) % sps;
    return { elapsed, step, countdown: Math.max(0, sps - into), progress };
  }
  const step = Math.max(0, Math.min(Math.floor(elapsed / sps), last));
  return { elapsed, step, countdown: Math.max(0, sps - (elapsed - step * sps)), progress };
}

/** Minutes and two-digit seconds, "m:ss". */
export function clockText(seconds: number): string {
  return `${Math.floor(seconds / 60)}:${String(seconds % 60).padStart(2, "0")}`;
}
