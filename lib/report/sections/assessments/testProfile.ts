// Assessment tests: entries saved the way each tracker page saves them, then
// gathered into a report's context as the wizard would.
import { unlockProfile } from "@/lib/session/crypto";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { changeValues, entryOfForm, newEditorForm, type FormRules } from "@/lib/trackers/forms/editorForm";
import type { FormState } from "@/lib/trackers/forms/schema";
import { entryFormsOf, TRACKERS, type TrackerId } from "@/lib/trackers/registry";
import { trackerStore, type TrackerEntry } from "@/lib/trackers/storage";
import type { Block } from "../../blocks";
import { createContext, type ReportContext, type ReportSection } from "../../context";
import { assembleReportOptions } from "../../gather/assemble";
import { loadReportSource } from "../../gather/load";
import type { Audience, ReportOptions } from "../../options";
import { ALL_TRACKER_IDS } from "../../wizard/catalog";
import { initialChoices, withAudience } from "../../wizard/choices";

export const PERIOD = { start: "2026-01-01", end: "2026-03-31" } as const;

export async function freshProfile(): Promise<void> {
  resetBrowserStorage();
  await unlockProfile("2468");
}

let saved = 0;

// What a page adds to the layer's save: which dialog, the time typed, its rules, its ids and its last touch.
type PageSave = { form?: number; time?: string; rules?: FormRules; newId?: (now: Date) => string; finish?: (entry: TrackerEntry, previous: null, now: Date) => TrackerEntry };

// One entry through the page's dialog steps: a new form on `date`, the
// values typed in under the page's rules, the entry formed and stored.
export async function savePageEntry(id: TrackerId, date: string, values: FormState, page: PageSave = {}): Promise<void> {
  const record = TRACKERS[id];
  const schema = entryFormsOf(record)[page.form ?? 0];
  const editor = newEditorForm(schema, {}, page.rules, date, new Date(`${date}T${page.time ?? "09:00"}:00`));
  editor.values = changeValues(schema, page.rules, editor.values, values);
  const now = new Date(Date.now() + ++saved);
  const entry = entryOfForm(schema, editor, null, page.newId ?? ((at) => String(at.getTime())), now);
  await trackerStore(record).create(page.finish ? page.finish(entry, null, now) : entry);
}

// The report's options over PERIOD with every tracker chosen, as the wizard gathers them.
export async function profileOptions(audience: Audience = "doctor"): Promise<ReportOptions> {
  const choices = { ...withAudience(initialChoices(PERIOD.start, PERIOD.end), audience), selection: [...ALL_TRACKER_IDS] };
  return assembleReportOptions(await loadReportSource(choices), choices);
}

export const profileContext = async (audience: Audience = "doctor"): Promise<ReportContext> => createContext(await profileOptions(audience));

export const blockTexts = (blocks: Block[] | undefined): string[] =>
  (blocks ?? []).flatMap((block) => ("text" in block ? [block.text] : block.kind === "table" ? [block.headers.join("|"), ...block.rows.map((row) => row.join("|"))] : []));

export const sectionText = async (section: ReportSection, audience: Audience = "doctor") => blockTexts(section(await profileContext(audience))).join("\n");
