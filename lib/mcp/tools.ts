// The page side of AI access: the four tools an AI client may call on the
// open profile, with the sentences it receives when a call is refused.
import { getPref } from "@/lib/prefs";
import { currentNamespace, hasSessionKey } from "@/lib/session/crypto";
import { formatLocalDate, getProfileDb, nowIso, type DailyDataRecord, type ProfileDatabase } from "@/lib/store";
import { dayListStore, type TrackerEntry } from "@/lib/trackers/storage";
import { entryDateProblem } from "@/lib/dateRules";
import { listedSubcategory, rowsNamed } from "./trackerRows";
import { announceDataChanged } from "@/lib/store/changes";
import { AI_SOURCE } from "./aiAdded";

export const ACCESS_PREF = "quorv-mcp-profile-allowed";
export const READ_LIMIT = 400;

export const LOCKED = "Quorvane is locked. Ask the user to unlock it with their PIN, then try again.";
export const ACCESS_OFF =
  "AI Access is off for the profile that is logged in right now. The user can turn it on in Settings → AI Access.";
export const READ_ONLY =
  'This profile allows reading only, so nothing was added. The user can switch it to "Read & write" in Settings → AI Access.';
export const BAD_RANGE = "start_date and end_date must both be YYYY-MM-DD.";
export const START_AFTER_END = "start_date is after end_date.";
export const BAD_DATE = "date must be YYYY-MM-DD.";
export const NO_SUBCATEGORY = 'subcategory is required, e.g. "bathroom".';
export const BAD_ENTRY = "entry must be an object.";
export const LOCKED_WHILE_SAVING =
  "Quorvane locked while saving, so nothing was written. Ask the user to unlock, then read the day before trying again.";
export const LIST_NOTE = "quorv_add_entry works on trackers where keeps_entry_list is true.";

const NEVER_REQUIRED = new Set(["id", "createdAt", "updatedAt", "timestamp"]);
const REQUIRED_SHARE = 0.8;
const DATE_FORM = /^\d{4}-\d{2}-\d{2}$/;
const ISO_TIME = /^\d{4}-\d{2}-\d{2}(T\d{2}:\d{2}(:\d{2}(\.\d+)?)?(Z|[+-]\d{2}:?\d{2})?)?$/;

export type AccessLevel = "off" | "read" | "readwrite";
// `session`: the sign-in the host let the call in for.
export type McpRequest = { id: number; tool: string; args?: unknown; session?: number };
export type AddedEntry = { date: string; subcategory: string };

type Args = Record<string, unknown>;
type Entry = Record<string, unknown>;

export function getMcpAccessLevel(): AccessLevel {
  const stored = getPref(ACCESS_PREF);
  if (stored === "read") return "read";
  if (stored === "readwrite" || stored === "true") return "readwrite";
  return "off";
}

const isDeleted = (row: DailyDataRecord) => Boolean(row.metadata?.deleted_at);
const text = (value: unknown) => (typeof value === "string" && value !== "" ? value : undefined);

// The row's entry list: an `entries` member that is a list, or a text of one.
export function entryListOf(content: unknown): unknown[] | undefined {
  const entries = (content as { entries?: unknown } | null)?.entries;
  if (Array.isArray(entries)) return entries;
  if (typeof entries !== "string") return undefined;
  try {
    const parsed = JSON.parse(entries);
    return Array.isArray(parsed) ? parsed : undefined;
  } catch {
    return undefined;
  }
}

function today() {
  const now = new Date();
  return {
    date: formatLocalDate(now),
    time: `${String(now.getHours()).padStart(2, "0")}:${String(now.getMinutes()).padStart(2, "0")}`,
    weekday: now.toLocaleDateString("en-US", { weekday: "long" }),
    timezone: Intl.DateTimeFormat().resolvedOptions().timeZone,
  };
}

async function listTrackers(profile: ProfileDatabase) {
  const groups = new Map<
    string,
    { category: string; subcategory: string; days: number; first_date: string; last_date: string; keeps_entry_list: boolean }
  >();
  const datesOf = new Map<string, Set<string>>();
  for (const row of (await profile.daily_data.toArray()).filter((r) => !isDeleted(r))) {
    // A tracker with a row per entry is listed once, under its prefix, with its days counted once each.
    const subcategory = listedSubcategory(row);
    const key = row.category + "/" + subcategory;
    const group = groups.get(key) ?? {
      category: row.category,
      subcategory,
      days: 0,
      first_date: row.date,
      last_date: row.date,
      keeps_entry_list: false,
    };
    const dates = datesOf.get(key) ?? new Set<string>();
    if (!dates.has(row.date)) group.days++;
    dates.add(row.date);
    datesOf.set(key, dates);
    if (row.date < group.first_date) group.first_date = row.date;
    if (row.date > group.last_date) group.last_date = row.date;
    // Entries are added to rows named exactly so; a per-entry row's own list does not count.
    if (row.subcategory === subcategory && entryListOf(row.content)) group.keeps_entry_list = true;
    groups.set(key, group);
  }
  const trackers = [...groups.values()].sort((a, b) => (a.last_date < b.last_date ? 1 : a.last_date > b.last_date ? -1 : 0));
  return { tracker_count: trackers.length, note: LIST_NOTE, trackers };
}

async function readEntries(profile: ProfileDatabase, args: Args) {
  const { start_date, end_date } = args;
  if (typeof start_date !== "string" || typeof end_date !== "string" || !DATE_FORM.test(start_date) || !DATE_FORM.test(end_date))
    throw new Error(BAD_RANGE);
  if (start_date > end_date) throw new Error(START_AFTER_END);
  const category = text(args.category);
  const subcategory = text(args.subcategory);
  const named = subcategory === undefined ? () => true : rowsNamed(subcategory);
  const rows = (await profile.daily_data.where("date").between(start_date, end_date, true, true).toArray())
    .filter((r) => !isDeleted(r))
    .filter((r) => (category === undefined || r.category === category) && named(r));
  const truncated = rows.length > READ_LIMIT;
  const records = rows.slice(0, READ_LIMIT).map((r) => ({
    date: r.date,
    category: r.category,
    subcategory: r.subcategory,
    content: r.content,
    tags: r.tags ?? [],
    updated_at: r.metadata?.updated_at,
  }));
  return {
    count: records.length,
    truncated,
    ...(truncated
      ? { note: `Only the first ${READ_LIMIT} day-records are included; narrow the date range for the rest.` }
      : {}),
    records,
  };
}

// Numeric fields that the app's own entries nearly always hold.
function requiredNumberFields(entries: readonly unknown[]): string[] {
  const own = entries.filter(
    (e): e is Entry => typeof e === "object" && e !== null && !Array.isArray(e) && (e as Entry).source !== AI_SOURCE,
  );
  const numbers = new Map<string, number>();
  for (const entry of own)
    for (const [field, value] of Object.entries(entry))
      if (typeof value === "number" && Number.isFinite(value)) numbers.set(field, (numbers.get(field) ?? 0) + 1);
  return [...numbers]
    .filter(([field, count]) => !NEVER_REQUIRED.has(field) && count >= REQUIRED_SHARE * own.length)
    .map(([field]) => field)
    .sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
}

function fieldProblems(required: readonly string[], entry: Entry): string[] {
  return required.flatMap((field) => {
    if (!(field in entry)) {
      return [
        `"${field}" is missing. Every entry the app made in this tracker has it as a number. ` +
          `Add it if the user told you the number; if they didn't, send "${field}": null so it shows as "not recorded". Never guess a number.`,
      ];
    }
    const value = entry[field];
    if (value === null || (typeof value === "number" && Number.isFinite(value))) return [];
    return [`"${field}" must be a number (like ${field}: 4) or null, not ${JSON.stringify(value) ?? String(value)}.`];
  });
}

function randomBase36(length: number): string {
  let out = "";
  while (out.length < length) out += Math.random().toString(36).slice(2);
  return out.slice(0, length);
}

// One queue for the whole page: an add starts after every earlier one ended.
let addQueue: Promise<unknown> = Promise.resolve();

function enqueue<T>(work: () => Promise<T>): Promise<T> {
  const run = addQueue.then(work, work);
  addQueue = run.catch(() => undefined);
  return run;
}

type Gate = { namespace: string; level: AccessLevel; profile: ProfileDatabase };

async function addEntry(gate: Gate, args: Args, onAdded: (added: AddedEntry) => void) {
  if (gate.level !== "readwrite") throw new Error(READ_ONLY);
  const { date, subcategory, entry } = args;
  if (typeof date !== "string" || !DATE_FORM.test(date)) throw new Error(BAD_DATE);
  // A day that does not exist ("2026-02-31") is refused with a sentence saying so.
  const outOfReach = entryDateProblem(date);
  if (outOfReach) throw new Error(outOfReach);
  if (typeof subcategory !== "string" || subcategory === "") throw new Error(NO_SUBCATEGORY);
  if (typeof entry !== "object" || entry === null || Array.isArray(entry)) throw new Error(BAD_ENTRY);
  const category = text(args.category) ?? "tracker";
  const stillOpen = () => hasSessionKey() && currentNamespace() === gate.namespace;
  // A lock while the add waited makes its reads fail too: report it as the lock.
  return enqueue(() =>
    saveEntry(gate, { date, category, subcategory, entry: entry as Entry }, stillOpen, onAdded).catch((error) => {
      throw stillOpen() ? error : new Error(LOCKED_WHILE_SAVING);
    }),
  );
}

type NewEntry = { date: string; category: string; subcategory: string; entry: Entry };

async function saveEntry(
  gate: Gate,
  { date, category, subcategory, entry }: NewEntry,
  stillOpen: () => boolean,
  onAdded: (added: AddedEntry) => void,
) {
  const rows = (await gate.profile.daily_data.where("category").equals(category).toArray()).filter(
    (r) => r.subcategory === subcategory && !isDeleted(r),
  );
  const lists = rows.map((r) => entryListOf(r.content));
  if (!lists.some(Boolean)) {
    throw new Error(
      `"${category}/${subcategory}" has no days with an entries list yet, so nothing was added. ` +
        "Call quorv_list_trackers to see the exact names; only trackers with keeps_entry_list: true can be added to.",
    );
  }
  const problems = fieldProblems(requiredNumberFields(lists.flatMap((l) => l ?? [])), entry);
  if (problems.length > 0) throw new Error(`Nothing was added to "${subcategory}". ` + problems.join(" "));
  const day = rows.find((r) => r.date === date);
  const dayList = day ? entryListOf(day.content) : [];
  if (!dayList) {
    throw new Error(
      `On ${date}, "${subcategory}" holds something other than an entries list, so nothing was added. ` +
        "Read that day with quorv_read_entries to see it.",
    );
  }
  const { id: _id, source: _source, ...fields } = entry;
  const now = nowIso();
  const givenCreated = fields.createdAt;
  const added: Entry = {
    ...fields,
    id: `${subcategory}-ai-${Date.now()}-${randomBase36(5)}`,
    date,
    createdAt:
      typeof givenCreated === "string" && ISO_TIME.test(givenCreated) && !Number.isNaN(Date.parse(givenCreated))
        ? givenCreated
        : now,
    updatedAt: now,
    source: AI_SOURCE,
  };
  if (!stillOpen()) throw new Error(LOCKED_WHILE_SAVING);
  // The trackers' own day-list writer, on this profile's handle, keeping the row's other metadata.
  const store = dayListStore({ category, subcategory }, { db: gate.profile, keepOtherMetadata: true });
  await store.create(added as TrackerEntry);
  const entries = (await store.loadDay(date)).length;
  announceDataChanged({ date, category, subcategory });
  onAdded({ date, subcategory });
  return { saved: true, date, category, subcategory, entry: added, entries_that_day: entries };
}

function argsOf(raw: unknown): Args {
  return typeof raw === "object" && raw !== null && !Array.isArray(raw) ? (raw as Args) : {};
}

export async function handleMcpRequest(request: McpRequest, onAdded: (added: AddedEntry) => void): Promise<unknown> {
  const namespace = currentNamespace();
  if (!hasSessionKey() || !namespace) throw new Error(LOCKED);
  const level = getMcpAccessLevel();
  if (level === "off") throw new Error(ACCESS_OFF);
  const gate: Gate = { namespace, level, profile: getProfileDb(namespace) };
  const args = argsOf(request.args);
  switch (request.tool) {
    case "quorv_today":
      return today();
    case "quorv_list_trackers":
      return listTrackers(gate.profile);
    case "quorv_read_entries":
      return readEntries(gate.profile, args);
    case "quorv_add_entry":
      return addEntry(gate, args, onAdded);
    default:
      throw new Error("Unknown tool: " + request.tool);
  }
}
