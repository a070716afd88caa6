// BackupExport: the one text that carries a whole profile (plain backup file,
// plaintext of an encrypted backup, sync snapshot), and its merge into the
// open profile.
import { z } from "zod";
import { piecesOf, textInPieces, wholeText, type LongText, type TextInPieces } from "@/lib/host";
import { nowIso, type DailyDataRecord, type UserTag } from "@/lib/store";
import { bindOpenProfile, whileOpen, type OpenProfile } from "@/lib/store/openProfile";
import { announceDataChanged } from "@/lib/store/changes";
import { asRowsMove } from "@/lib/store/unsharedRows";
import { collectProfileKeys, mergeProfileKeys } from "./localStorageKeys";
import { isDeviceLocalRow } from "./deviceLocal";
import { mergeDailyRows, timeOf, type MergeMode, type RowCounts } from "./mergeRows";
import { pageTurns } from "./pageTurns";
import { pictureWanted } from "./pictureHolds";
import { exportPictures, mergePictures, type PictureEntry } from "./pictures";
import { parseInSlices } from "./parseInSlices";
import { rootInPieces, writeListInSlices } from "./stringifyInSlices";
import { readTombstoneList, readTombstones } from "./tombstones";
import { addTagTombstones, madeAfterRemovals, readTagTombstoneList, readTagTombstones, removedBy, type TagTombstone } from "./tagTombstones";
import { readPictureTombstoneList, readPictureTombstones } from "./pictureTombstones";

export const EXPORT_VERSION = "1.1";

export const NOT_JSON =
  "Import failed: this file isn't valid JSON. Make sure you picked a Quorvane backup/export file — and for an encrypted backup, that the password is correct.";
export const NOT_A_BACKUP = "Import failed: this doesn't look like a valid Quorvane backup. ";
export const NOTHING_TO_RESTORE = "Import failed: this file isn't a Quorvane backup — it holds none of a backup's data.";

// The members whose contents a merge reads; a text with none of them is no backup.
const DATA_MEMBERS = ["daily_data", "user_tags", "image_blobs", "local_storage", "tombstones", "tag_tombstones", "picture_tombstones"] as const;

const optionalText = z.string().optional();
const rowSchema = z.looseObject({
  id: z.number().optional(),
  date: z.string(),
  category: z.string(),
  subcategory: z.string(),
  content: z.any().optional(),
  images: z.array(z.string()).optional(),
  tags: z.array(z.string()).optional(),
  metadata: z
    .looseObject({
      created_at: optionalText,
      updated_at: optionalText,
      user_id: optionalText,
      deleted_at: optionalText,
      version: z.number().optional(),
    })
    .optional(),
});
const tagSchema = z.looseObject({
  id: z.number().optional(),
  tag_name: z.string(),
  created_at: optionalText,
  updated_at: optionalText,
});
const blobSchema = z.looseObject({ id: z.number().optional(), blob_key: z.string() });
const exportSchema = z.looseObject({
  version: optionalText,
  exported_at: optionalText,
  daily_data: z.array(rowSchema).optional(),
  user_tags: z.array(tagSchema).optional(),
  image_blobs: z.array(blobSchema).optional(),
  local_storage: z.record(z.string(), z.any()).optional(),
  // Older readers ignore these members; their entries are checked one by one.
  tombstones: z.array(z.any()).optional(),
  tag_tombstones: z.array(z.any()).optional(),
  picture_tombstones: z.array(z.any()).optional(),
});

export type ImportCounts = { added: number; updated: number; skipped: number };
export type ImportResult = {
  daily_data: RowCounts;
  user_tags: ImportCounts;
  image_blobs: ImportCounts;
  local_storage_written: number;
  local_storage_not_applied: number;
  // Keys not in the shape or size of what this app writes, as named in the backup.
  local_storage_refused: string[];
};
// `from`: the paired device the text came from, named where both devices' texts are kept;
// `peerId`: the same device's id, under which what it holds of the pictures is noted.
export type ImportOptions = { profile?: OpenProfile; mode?: MergeMode; from?: string; peerId?: string };

// The export with the number of day rows it carries, which an encrypted
// backup states beside the sealed text.
export type BackupText = { text: string; rowCount: number };

export async function exportAllData(profile?: OpenProfile): Promise<string> {
  return (await exportBackup(profile)).text;
}

// The export as the pieces it was written in: a sync hands them to the host
// as they are, since joining a large profile's into one string holds the page.
// It is a snapshot for the paired devices: it carries the pictures they lack,
// `syncingWith` naming the devices it is about to go to.
export async function exportInPieces(profile: OpenProfile = bindOpenProfile(), syncingWith: readonly string[] = []): Promise<TextInPieces> {
  return (await exportBackupInPieces(profile, pictureWanted(profile.namespace, syncingWith))).pieces;
}

const EXPORT_PAGE = 500;

// The profile's rows in pages of a few hundred, each decrypted on its own
// with the page getting its turn between pages, in the order of their ids;
// the reminders this device armed for itself stay here. Each page read is
// a move of rows (unsharedRows.ts).
async function* rowsInPages(profile: OpenProfile, counted: { rows: number }, stillMoving: () => void): AsyncGenerator<DailyDataRecord[]> {
  const turn = pageTurns();
  for (let after: number | undefined; ; ) {
    stillMoving();
    const table = profile.db.daily_data;
    const from = after;
    const page = await whileOpen(profile, () =>
      (from === undefined ? table.limit(EXPORT_PAGE) : table.where(":id").above(from).limit(EXPORT_PAGE)).toArray(),
    );
    const kept = page.filter((row) => !isDeviceLocalRow(row));
    counted.rows += kept.length;
    yield kept;
    if (page.length < EXPORT_PAGE) return;
    after = page[page.length - 1].id;
    await turn();
  }
}

export async function exportBackup(profile?: OpenProfile): Promise<BackupText> {
  const { pieces, rowCount } = await exportBackupInPieces(profile);
  return { text: wholeText(pieces), rowCount };
}

// The rows are written out as they are read, so the profile is never held
// whole as objects: a five-year profile's would keep the page's collector busy.
async function exportBackupInPieces(
  profile: OpenProfile = bindOpenProfile(),
  picturesWanted?: (key: string) => boolean,
): Promise<{ pieces: TextInPieces; rowCount: number }> {
  try {
    const { db, namespace } = profile;
    const counted = { rows: 0 };
    const daily_data = await asRowsMove(namespace, (stillMoving) => writeListInSlices("daily_data", rowsInPages(profile, counted, stillMoving)));
    const [tags, pictures] = await whileOpen(profile, () => Promise.all([db.user_tags.toArray(), exportPictures(profile, picturesWanted)]));
    const tombstones = readTombstones(namespace).filter((t) => !isDeviceLocalRow(t));
    const tag_tombstones = await readTagTombstones(namespace);
    const picture_tombstones = readPictureTombstones(namespace);
    const backup = {
      version: EXPORT_VERSION,
      exported_at: nowIso(),
      daily_data: [],
      user_tags: tags,
      image_blobs: pictures,
      local_storage: collectProfileKeys(namespace),
      ...(tombstones.length > 0 ? { tombstones } : {}),
      ...(tag_tombstones.length > 0 ? { tag_tombstones } : {}),
      ...(picture_tombstones.length > 0 ? { picture_tombstones } : {}),
    };
    return { pieces: textInPieces(rootInPieces(backup, "daily_data", daily_data)), rowCount: counted.rows };
  } catch (error) {
    console.error("EXPORT: Failed to export data:", error);
    throw error;
  }
}

function issueText(issues: readonly z.core.$ZodIssue[]): string {
  const shown = issues.slice(0, 3).map((issue) => {
    const path = issue.path.length === 0 ? "(root)" : issue.path.map(String).join(".");
    return path + ": " + issue.message;
  });
  const more = issues.length > 3 ? ` (+${issues.length - 3} more)` : "";
  return shown.join("; ") + more;
}

// The members in the order the shape check reports them.
const MEMBER_ORDER = ["version", "exported_at", "daily_data", "user_tags", "image_blobs", "local_storage", "tombstones", "tag_tombstones", "picture_tombstones"];
const memberRank = (issue: z.core.$ZodIssue) => (issue.path.length === 0 ? -1 : MEMBER_ORDER.indexOf(String(issue.path[0])));
const rootSchema = exportSchema.extend({ daily_data: z.array(z.unknown()).optional() });
type Backup = z.infer<typeof exportSchema>;

// The rows are checked one by one, in slices, so a large snapshot does not
// hold the page; the issues come out in the order one check of the whole
// text gives them.
async function checkShape(parsed: unknown): Promise<Backup> {
  const turn = pageTurns();
  const root = rootSchema.safeParse(parsed);
  const issues: z.core.$ZodIssue[] = root.success ? [] : [...root.error.issues];
  const rows = (parsed as { daily_data?: unknown } | null)?.daily_data;
  const checkedRows: Backup["daily_data"] = [];
  if (Array.isArray(rows)) {
    for (let at = 0; at < rows.length; at++) {
      const row = rowSchema.safeParse(rows[at]);
      if (row.success) checkedRows.push(row.data);
      else issues.push(...row.error.issues.map((issue) => ({ ...issue, path: ["daily_data", at, ...issue.path] })));
      if (at % 256 === 255) await turn();
    }
  }
  if (issues.length > 0 || !root.success) {
    const ordered = issues.map((issue, at) => ({ issue, at })).sort((a, b) => memberRank(a.issue) - memberRank(b.issue) || a.at - b.at);
    const sorted = ordered.map(({ issue }) => issue);
    console.error("IMPORT: payload failed schema validation —", sorted);
    throw new Error(NOT_A_BACKUP + issueText(sorted));
  }
  return { ...root.data, ...(Array.isArray(rows) ? { daily_data: checkedRows } : {}) } as Backup;
}

async function parseExport(text: LongText): Promise<Backup> {
  let parsed: unknown;
  try {
    parsed = await parseInSlices(piecesOf(text));
  } catch {
    throw new Error(NOT_JSON);
  }
  const checked = await checkShape(parsed);
  if (!DATA_MEMBERS.some((member) => checked[member] !== undefined)) throw new Error(NOTHING_TO_RESTORE);
  return checked;
}

// Tags follow the newer-tag rule, except that a tag removed on either
// device stays removed for the creation its removal had seen.
async function mergeTags(
  profile: OpenProfile,
  incoming: readonly z.infer<typeof tagSchema>[],
  incomingRemovals: readonly TagTombstone[],
  mode: MergeMode,
): Promise<ImportCounts> {
  const { db, namespace } = profile;
  const counts = { added: 0, updated: 0, skipped: 0 };
  const removals = mode === "sync" ? [...(await readTagTombstones(namespace)), ...incomingRemovals] : [];
  const removedHere = mode === "restore" ? await readTagTombstones(namespace) : [];
  for (const { id: _ignored, ...held } of incoming) {
    profile.assertStillOpen();
    const local = await db.user_tags.where("tag_name").equals(held.tag_name).first();
    // A restore brings back a tag removed here as made again now: its removal, here or on a paired device, no longer covers it.
    const tag = !local && removedBy(removedHere, held) ? { ...held, created_at: await madeAfterRemovals(held.tag_name, namespace, nowIso()) } : held;
    if (removedBy(removals, tag)) counts.skipped++;
    else if (!local) {
      await db.user_tags.add(tag as UserTag);
      counts.added++;
    } else if (timeOf(tag.created_at) > timeOf(local.created_at)) {
      await db.user_tags.update(local.id!, tag as Partial<UserTag>);
      counts.updated++;
    } else counts.skipped++;
  }
  if (mode !== "sync") return counts;
  // Local tags the other device removed go too, as their removal there had seen them.
  await addTagTombstones(incomingRemovals, namespace);
  for (const removal of incomingRemovals) {
    profile.assertStillOpen();
    const local = await db.user_tags.where("tag_name").equals(removal.tag_name).first();
    if (local && !local.is_system && removedBy([removal], local)) await db.user_tags.delete(local.id!);
  }
  return counts;
}

// Merges into the profile that was open when the caller started (a sync round
// binds it before it contacts its peers); stops with ProfileChangedError when
// that profile is locked or another one is opened meanwhile. A sync honours
// the deletions of both sides; a restore (mode "restore") brings the backup's
// rows and settings back over them.
export async function importData(text: LongText, options: ImportOptions = {}): Promise<ImportResult> {
  try {
    // Bound before the slow checks, so the merge goes into the profile open when it was asked for.
    let bound: OpenProfile | undefined;
    let notOpen: unknown;
    try {
      bound = options.profile ?? bindOpenProfile();
    } catch (error) {
      notOpen = error;
    }
    const backup = await parseExport(text);
    if (!bound) throw notOpen;
    const mode = options.mode ?? "sync";
    const incomingTombstones = readTombstoneList(backup.tombstones ?? []);
    const daily_data = await mergeDailyRows(bound, backup.daily_data ?? [], incomingTombstones, mode);
    const tagRemovals = readTagTombstoneList(backup.tag_tombstones ?? []);
    const user_tags = await whileOpen(bound, () => mergeTags(bound, backup.user_tags ?? [], tagRemovals, mode));
    const removals = readPictureTombstoneList(backup.picture_tombstones ?? []);
    const image_blobs = await whileOpen(bound, () =>
      mergePictures(bound, (backup.image_blobs ?? []) as PictureEntry[], { peerId: options.peerId, mode, removals }),
    );
    bound.assertStillOpen();
    const keys = backup.local_storage
      ? mergeProfileKeys({
          incoming: backup.local_storage,
          namespace: bound.namespace,
          exportedAt: timeOf(backup.exported_at),
          mode,
        })
      : { written: 0, notApplied: 0, refused: [] };
    const local_storage_written = keys.written;
    // Rows may have been added, replaced or deleted (the counts leave deletions out): open pages read again.
    announceDataChanged();
    const result = {
      daily_data,
      user_tags,
      image_blobs,
      local_storage_written,
      local_storage_not_applied: keys.notApplied,
      local_storage_refused: keys.refused,
    };
    console.log(
      "IMPORT:",
      `daily_data added ${daily_data.added}, updated ${daily_data.updated}, skipped ${daily_data.skipped}` +
        ` (${daily_data.skipped_encrypted} still encrypted, ${daily_data.skipped_deleted} deleted, ${daily_data.unreadable} unreadable);` +
        ` entries added ${daily_data.entries_added}, updated ${daily_data.entries_updated}, removed ${daily_data.entries_removed},` +
        ` changed on both ${daily_data.both_changed}, kept over a deletion ${daily_data.kept_over_deletion};` +
        ` tags added ${user_tags.added}, updated ${user_tags.updated}, skipped ${user_tags.skipped};` +
        ` blobs added ${image_blobs.added}, given their bytes ${image_blobs.updated}, skipped ${image_blobs.skipped};` +
        ` local-storage keys written ${local_storage_written}, not applied ${keys.notApplied}, refused ${keys.refused.length}`,
    );
    return result;
  } catch (error) {
    console.error("IMPORT: Failed to import data:", error);
    throw error;
  }
}
