// The coping page's records and figures: stored sessions and custom
// techniques read with their schemas, how often each technique was used and
// helped, the recommendations, and the records a finished session or a new
// technique add.
import { z } from "zod";
import { BUILT_IN_TECHNIQUES, type Technique } from "./coping-techniques";

const sessionSchema = z.object({
  id: z.string(),
  techniqueId: z.string(),
  startTime: z.string(),
  endTime: z.string(),
  completed: z.boolean(),
  helpful: z.boolean().optional(),
});
export type CopingSession = z.infer<typeof sessionSchema>;

const techniqueSchema = z.object({
  id: z.string(),
  name: z.string(),
  description: z.string(),
  iconName: z.string().catch("heart"),
  color: z.string().catch("bg-purple-500"),
  type: z.enum(["breathing", "muscle", "grounding", "sensory", "cognitive"]).catch("cognitive"),
  defaultSecondsPerStep: z.number().int().positive().catch(15),
  steps: z.array(z.string()),
});

const readAll = <T>(schema: z.ZodType<T>) => (items: readonly unknown[]): T[] =>
  items.flatMap((item) => {
    const parsed = schema.safeParse(item);
    return parsed.success ? [parsed.data] : [];
  });

/** The stored items that are sessions or techniques; anything else stays stored but is not shown. */
export const readSessions = readAll(sessionSchema);
export const readTechniques = readAll(techniqueSchema);

/** Built-in techniques first, then the user's own. */
export const allTechniques = (custom: readonly Technique[]): Technique[] => [...BUILT_IN_TECHNIQUES, ...custom];

export type Usage = { used: number; helped: number };

export function usageOf(sessions: readonly CopingSession[], techniqueId: string): Usage {
  const own = sessions.filter((s) => s.techniqueId === techniqueId);
  return { used: own.length, helped: own.filter((s) => s.helpful === true).length };
}

/** The three techniques that helped most often (still existing ones), most helped first. */
export function recommended(sessions: readonly CopingSession[], techniques: readonly Technique[]): Technique[] {
  const helped = new Map<string, number>();
  for (const s of sessions) if (s.helpful === true) helped.set(s.techniqueId, (helped.get(s.techniqueId) ?? 0) + 1);
  return [...helped.entries()]
    .sort((a, b) => b[1] - a[1])
    .flatMap(([id]) => techniques.filter((t) => t.id === id))
    .slice(0, 3);
}

/** The rounded minutes of a whole run; none under half a minute. */
export const minutesOf = (technique: Technique, secondsPerStep = technique.defaultSecondsPerStep) => Math.round((technique.steps.length * secondsPerStep) / 60);

/** A finished session: "This helped!" true, "Not helpful" false, "Skip" leaves `helpful` out. */
export function finishedSession(techniqueId: string, startTime: Date, helpful: boolean | undefined, now: Date): CopingSession {
  return {
    id: String(now.getTime()),
    techniqueId,
    startTime: startTime.toISOString(),
    endTime: now.toISOString(),
    completed: true,
    ...(helpful === undefined ? {} : { helpful }),
  };
}

export type TechniqueDraft = { name: string; description: string; steps: string[] };

/** The user's technique from the form; null while the name or the description is blank. */
export function customTechnique(draft: TechniqueDraft, now: Date): Technique | null {
  const name = draft.name.trim();
  const description = draft.description.trim();
  if (!name || !description) return null;
  return {
    id: `custom-${now.getTime()}`,
    name,
    description,
    iconName: "heart",
    color: "bg-purple-500",
    type: "cognitive",
    defaultSecondsPerStep: 15,
    steps: draft.steps.filter((s) => s.trim() !== ""),
  };
}
