// The day's reflection: one "journal" row a day holding the answer to that
// day's prompt. Every write changes the row as stored at that moment, so a
// reflection a merge brought is neither lost to a dismissal nor written over
// by an answer typed into an older copy of it.
import { getSpecificData, saveDataFrom } from "@/lib/daily-data";
import type { TextStore } from "@/lib/daily-data/editedText";
import { Category, Subcategory } from "@/lib/store";

export type Reflection = { promptId: string; response: string; isDismissed: boolean; respondedAt?: string };

export const REFLECTION_CATEGORY = Category.JOURNAL;
export const REFLECTION_SUBCATEGORY = Subcategory.DAILY_PROMPTS;

/** The stored reflection on the prompt; one answering another prompt, or none, is an empty one. */
function reflectionOf(content: unknown, promptId: string): Reflection {
  const stored = typeof content === "object" && content !== null ? (content as Partial<Reflection>) : null;
  if (stored?.promptId !== promptId) return { promptId, response: "", isDismissed: false };
  return { ...stored, promptId, response: typeof stored.response === "string" ? stored.response : "", isDismissed: stored.isDismissed === true };
}

/** The day's reflection as stored now; a failed read throws. */
export async function loadReflection(date: string, promptId: string): Promise<Reflection> {
  const row = await getSpecificData(date, REFLECTION_CATEGORY, REFLECTION_SUBCATEGORY);
  return reflectionOf(row && !row.metadata?.deleted_at ? row.content : undefined, promptId);
}

/** Writes what `change` makes of the stored reflection; answers what was written. */
export async function changeReflection(date: string, promptId: string, change: (stored: Reflection) => Reflection): Promise<Reflection> {
  return (await saveDataFrom(date, REFLECTION_CATEGORY, REFLECTION_SUBCATEGORY, (stored) => change(reflectionOf(stored, promptId)))) as Reflection;
}

/** The answer as its editor edits it: a save also shows the prompt again and stamps the answer. */
export const reflectionTextStore = (date: string, promptId: string): TextStore => ({
  read: async () => (await loadReflection(date, promptId)).response,
  write: async (next) =>
    (
      await changeReflection(date, promptId, (stored) => ({
        ...stored,
        response: next(stored.response),
        isDismissed: false,
        respondedAt: new Date().toISOString(),
      }))
    ).response,
});
