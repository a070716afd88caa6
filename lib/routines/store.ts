// Routines, the run marker and the per-day skipped and cleared sets, in local
// storage under the profile's namespace. Every function takes the profile's
// PIN: without one it reads nothing and writes nothing. Keys that older
// versions named after the raw PIN move to the namespace on first use.
import { z } from "zod";
import { moveKeysToNamespace, moveKeysWithSuffixToNamespace } from "@/lib/legacyPinKeys";
import { currentNamespace } from "@/lib/session/crypto";
import { noteRemovals } from "@/lib/session/listRemovals";
import { readLocalJson, writeLocal } from "@/lib/session/sealedValues";
import { formatLocalDate } from "@/lib/store";

export const ROUTINES_PREFIX = "quorv-routines";
const ROUTINE_REMOVALS_PREFIX = "quorv-routine-removals";
export const RUN_PREFIX = "quorv-routine-run";
export const SKIPPED_PREFIX = "quorv-routine-skipped";
export const CLEARED_PREFIX = "quorv-routine-cleared";

export type TimeWindow = "morning" | "night" | "custom";

const routineSchema = z.object({
  id: z.string(),
  name: z.string(),
  emoji: z.string(),
  trackers: z.array(z.object({ trackerId: z.string(), autofill: z.boolean() })),
  timeWindow: z.enum(["morning", "night", "custom"]),
  customCenterHour: z.number().int().min(0).max(23).optional(),
  createdAt: z.string().optional(),
});
export type Routine = z.infer<typeof routineSchema>;
export type RoutineTracker = Routine["trackers"][number];

const migrated = new Set<string>();

/** The profile's namespace, after moving its raw-PIN keys (once per PIN and namespace). */
function namespaceFor(pin: string | undefined): string | undefined {
  const namespace = currentNamespace();
  if (!pin || !namespace) return undefined;
  const pair = `${pin}\u0000${namespace}`;
  if (!migrated.has(pair)) {
    moveKeysToNamespace([ROUTINES_PREFIX], "-", pin, namespace);
    moveKeysWithSuffixToNamespace([RUN_PREFIX, SKIPPED_PREFIX, CLEARED_PREFIX], pin, namespace);
    migrated.add(pair);
  }
  return namespace;
}

/** For tests: forget which profiles were migrated in this page's life. */
export const forgetMigrations = () => migrated.clear();

export function loadRoutines(pin: string | undefined): Routine[] {
  const ns = namespaceFor(pin);
  if (!ns) return [];
  const list = readLocalJson<unknown>(`${ROUTINES_PREFIX}-${ns}`, undefined);
  if (!Array.isArray(list)) return [];
  return list.flatMap((item) => {
    const parsed = routineSchema.safeParse(item);
    return parsed.success ? [parsed.data] : [];
  });
}

function saveRoutines(pin: string | undefined, routines: readonly Routine[]): void {
  const ns = namespaceFor(pin);
  if (!ns) return;
  const key = `${ROUTINES_PREFIX}-${ns}`;
  const before = readLocalJson<unknown>(key, undefined);
  // A routine removed here is noted, so that a paired device's copy of it is not merged back in.
  if (Array.isArray(before)) noteRemovals(`${ROUTINE_REMOVALS_PREFIX}-${ns}`, before as { id?: unknown }[], routines);
  try {
    writeLocal(key, JSON.stringify(routines));
  } catch (error) {
    console.error("Failed to save routines:", error);
  }
}

export const getRoutine = (pin: string | undefined, id: string) => loadRoutines(pin).find((r) => r.id === id);

const randomBase36 = (length: number) => Math.random().toString(36).substring(2, 2 + length).padEnd(length, "0");
export const newRoutineId = (now = Date.now()) => `r_${now.toString(36)}_${randomBase36(6)}`;

/** A custom window keeps a centre hour (the current one when not given); the others have none. */
function withWindow<T extends Partial<Routine>>(routine: T, hour?: number): T {
  const { customCenterHour: _dropped, ...rest } = routine;
  if (routine.timeWindow !== "custom") return rest as T;
  return { ...rest, customCenterHour: hour ?? routine.customCenterHour ?? new Date().getHours() } as T;
}

export function createRoutine(
  pin: string | undefined,
  input: { name: string; emoji: string; timeWindow?: TimeWindow; customCenterHour?: number },
): Routine | undefined {
  if (!namespaceFor(pin)) return undefined;
  const routine = withWindow(
    {
      id: newRoutineId(),
      name: input.name.trim() || "Untitled Routine",
      emoji: input.emoji.trim() || "📋",
      trackers: [],
      timeWindow: input.timeWindow ?? "custom",
      createdAt: new Date().toISOString(),
    } satisfies Routine,
    input.customCenterHour,
  );
  saveRoutines(pin, [...loadRoutines(pin), routine]);
  return routine;
}

export function updateRoutine(pin: string | undefined, id: string, patch: Partial<Omit<Routine, "id">>): void {
  const routines = loadRoutines(pin);
  if (!routines.some((r) => r.id === id)) return;
  saveRoutines(
    pin,
    routines.map((r) => (r.id === id ? withWindow({ ...r, ...patch }, patch.customCenterHour) : r)),
  );
}

export const setRoutineTrackers = (pin: string | undefined, id: string, trackers: RoutineTracker[]) => updateRoutine(pin, id, { trackers });

export function deleteRoutine(pin: string | undefined, id: string): void {
  const routines = loadRoutines(pin);
  if (routines.some((r) => r.id === id)) saveRoutines(pin, routines.filter((r) => r.id !== id));
}

// --- the run marker ---

const runKey = (ns: string, routineId: string) => `${RUN_PREFIX}-${ns}-${routineId}`;

export function startRoutineRun(pin: string | undefined, routineId: string): number | undefined {
  const ns = namespaceFor(pin);
  if (!ns) return undefined;
  const now = Date.now();
  try {
    localStorage.setItem(runKey(ns, routineId), String(now));
  } catch (error) {
    console.error("Failed to start routine run:", error);
  }
  clearSkipped(pin, routineId, formatLocalDate());
  clearCleared(pin, routineId, formatLocalDate());
  return now;
}

export function endRoutineRun(pin: string | undefined, routineId: string): void {
  const ns = namespaceFor(pin);
  if (!ns) return;
  try {
    localStorage.removeItem(runKey(ns, routineId));
  } catch (error) {
    console.error("Failed to end routine run:", error);
  }
  clearSkipped(pin, routineId, formatLocalDate());
  clearCleared(pin, routineId, formatLocalDate());
}

export function getRoutineRunStart(pin: string | undefined, routineId: string): number | undefined {
  const ns = namespaceFor(pin);
  if (!ns) return undefined;
  const value = Number(localStorage.getItem(runKey(ns, routineId)) ?? NaN);
  return Number.isFinite(value) ? value : undefined;
}

// --- the skipped and cleared sets of a routine and day ---

type SetTexts = { save: string; clear: string };

function daySet(prefix: string, texts: SetTexts) {
  const key = (pin: string | undefined, routineId: string, day: string) => {
    const ns = namespaceFor(pin);
    return ns ? `${prefix}-${ns}-${routineId}-${day}` : undefined;
  };
  const get = (pin: string | undefined, routineId: string, day: string): string[] => {
    const k = key(pin, routineId, day);
    const list = k ? readLocalJson<unknown>(k, undefined) : undefined;
    return Array.isArray(list) ? list.filter((id): id is string => typeof id === "string") : [];
  };
  const write = (pin: string | undefined, routineId: string, day: string, ids: string[]) => {
    const k = key(pin, routineId, day);
    if (!k) return;
    try {
      localStorage.setItem(k, JSON.stringify(ids));
    } catch (error) {
      console.error(texts.save, error);
    }
  };
  return {
    get,
    add: (pin: string | undefined, routineId: string, day: string, trackerId: string) => {
      const ids = get(pin, routineId, day);
      if (!ids.includes(trackerId)) write(pin, routineId, day, [...ids, trackerId]);
    },
    remove: (pin: string | undefined, routineId: string, day: string, trackerId: string) =>
      write(pin, routineId, day, get(pin, routineId, day).filter((id) => id !== trackerId)),
    clear: (pin: string | undefined, routineId: string, day: string) => {
      const k = key(pin, routineId, day);
      if (!k) return;
      try {
        localStorage.removeItem(k);
      } catch (error) {
        console.error(texts.clear, error);
      }
    },
  };
}

const skipped = daySet(SKIPPED_PREFIX, { save: "Failed to save routine skips:", clear: "Failed to clear routine skips:" });
const cleared = daySet(CLEARED_PREFIX, { save: "Failed to save routine clears:", clear: 'Failed to clear routine "" marks:' });

export const { get: getSkipped, add: addSkipped, remove: removeSkipped, clear: clearSkipped } = skipped;
export const { get: getCleared, add: addCleared, remove: removeCleared, clear: clearCleared } = cleared;
