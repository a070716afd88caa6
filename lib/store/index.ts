// The store's public names.
export { Category, Subcategory, formatLocalDate, nowIso, DEFAULT_USER_ID, STORE_TAG } from "./constants";
export {
  db,
  getProfileDb,
  closeProfileDb,
  deleteCurrentProfileDb,
  databaseNameFor,
  ProfileDatabase,
  UNNAMESPACED_DB,
  DB_PREFIX,
} from "./database";
export { initDatabase, ensureSystemTags } from "./init";
export { excludeNopeTagged, NOPE_TAG, I_KNOW_TAG, NOPE_ALIASES, I_KNOW_ALIASES } from "./systemTags";
export { recordSaveError } from "./saveError";
export type { DailyDataRecord, RecordMetadata, UserTag, ImageBlob, PatternSnapshot, TagBehavior } from "./types";
