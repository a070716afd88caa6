// The profile's tags as the tag manager keeps them: one row per name (case
// and surrounding blanks ignored), older tags from local storage moved into
// the table once, and custom tags added and removed. Failures are logged and
// the manager stays usable.
import { db, nowIso, type UserTag } from "@/lib/store";
import { currentNamespace } from "@/lib/session/crypto";
import { madeAfterRemovals } from "@/lib/backup/tagTombstones";

export const DEFAULT_TAG_COLOR = "#8B5CF6";
const LEGACY_KEY = "quorv-user-tags";

export type TagView = { id?: number; name: string; color: string; system: boolean; behavior?: UserTag["behavior"] };
export type TagLists = { system: TagView[]; custom: TagView[] };

const keyOf = (name: unknown) => String(name ?? "").trim().toLowerCase();

const viewOf = (row: Partial<UserTag>): TagView => ({
  id: row.id,
  name: row.tag_name ?? "",
  color: row.color || DEFAULT_TAG_COLOR,
  system: row.is_system ?? false,
  behavior: row.behavior,
});

// Keeps the first row of each name (lowest id) and deletes the rest.
async function withoutDuplicates(rows: UserTag[]): Promise<UserTag[]> {
  const sorted = [...rows].sort((a, b) => (a.id ?? 0) - (b.id ?? 0));
  const seen = new Set<string>();
  const kept: UserTag[] = [];
  const duplicates: number[] = [];
  for (const row of sorted) {
    const key = keyOf(row.tag_name);
    if (seen.has(key)) {
      if (row.id !== undefined) duplicates.push(row.id);
    } else {
      seen.add(key);
      kept.push(row);
    }
  }
  if (duplicates.length > 0) {
    try {
      await db.user_tags.bulkDelete(duplicates);
      console.log(`🏷️ Removed ${duplicates.length} duplicate tag row(s)`);
    } catch (error) {
      console.error("Error removing duplicate tags:", error);
    }
  }
  return kept;
}

type LegacyTag = { name: string; color?: string };

function legacyTags(): LegacyTag[] {
  try {
    const parsed: unknown = JSON.parse(localStorage.getItem(LEGACY_KEY) ?? "null");
    if (!Array.isArray(parsed)) return [];
    return parsed.filter((tag): tag is LegacyTag => typeof tag === "object" && tag !== null && typeof tag.name === "string");
  } catch {
    return [];
  }
}

// Moves tags an older version kept in local storage into the table; true when it did.
async function migrateLegacyTags(held: UserTag[]): Promise<boolean> {
  const legacy = legacyTags();
  if (legacy.length === 0) return false;
  try {
    const names = new Set(held.map((row) => keyOf(row.tag_name)));
    const now = nowIso();
    const fresh = legacy.filter((tag) => !names.has(keyOf(tag.name)));
    await db.user_tags.bulkAdd(
      fresh.map((tag) => ({
        tag_name: tag.name,
        color: tag.color || DEFAULT_TAG_COLOR,
        category_restrictions: [],
        is_hidden: false,
        is_system: false,
        behavior: "none" as const,
        created_at: now,
        updated_at: now,
      })),
    );
    localStorage.removeItem(LEGACY_KEY);
    console.log("Cleared orphaned localStorage tags");
    return true;
  } catch (error) {
    console.error("Error migrating localStorage tags:", error);
    return false;
  }
}

export async function loadTags(): Promise<TagLists> {
  try {
    const kept = await withoutDuplicates(await db.user_tags.toArray());
    if (await migrateLegacyTags(kept)) return loadTags();
    const views = kept.map(viewOf);
    return { system: views.filter((tag) => tag.system), custom: views.filter((tag) => !tag.system) };
  } catch (error) {
    console.error("Error loading tags from database:", error);
    return { system: [], custom: [] };
  }
}

/**
 * Adds a custom tag; true once the profile holds a tag of that name. A tag of
 * the name already stored (a merge may have brought it since the list was
 * read) is left as it is: a second row would be removed as a duplicate, and
 * that removal would remove the name on every paired device.
 */
export async function addTag(name: string, color: string): Promise<boolean> {
  const tagName = name.trim();
  if (!tagName) return false;
  try {
    // Made again after a removal: stamped after it, so the removal, here or on a paired device, does not cover it.
    const now = await madeAfterRemovals(tagName, currentNamespace(), nowIso());
    await db.transaction("rw", db.user_tags, async () => {
      if ((await db.user_tags.toArray()).some((row) => keyOf(row.tag_name) === keyOf(tagName))) return;
      await db.user_tags.add({
        tag_name: tagName,
        color,
        category_restrictions: [],
        is_hidden: false,
        is_system: false,
        behavior: "none",
        created_at: now,
        updated_at: now,
      });
    });
    return true;
  } catch (error) {
    console.error("Error adding tag:", error);
    return false;
  }
}

// System tags are never removed.
export async function removeTag(tag: TagView): Promise<void> {
  if (tag.system || tag.id === undefined) return;
  try {
    await db.user_tags.delete(tag.id);
  } catch (error) {
    console.error("Error removing tag:", error);
  }
}
