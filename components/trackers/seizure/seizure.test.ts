import { beforeEach, describe, expect, it } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { saveData } from "@/lib/daily-data";
import * as def from "@/lib/trackers/definitions/seizure";
import { redFlagPanel } from "@/lib/trackers/definitions";
import { SEIZURE_FORM } from "@/lib/trackers/forms/seizure";
import { emptyForm, entryFieldsFromForm, type FormState } from "@/lib/trackers/forms/schema";
import { TRACKERS } from "@/lib/trackers/registry";
import { entryRates as seizureRates, hourBins, mostCommonType } from "@/lib/trackers/entry-log";
import { editorFormOf, entryOfForm, newEditorForm, type EditorForm } from "@/lib/trackers/forms/editorForm";
import { redFlagInput, seizureRules, withDurationCategory, withEpisodeType } from "@/lib/trackers/seizure-log";
import { trackerStore, type TrackerEntry } from "@/lib/trackers/storage";
import { isAllowedAttachment } from "@/lib/trackers/attachments";

const newSeizureForm = (type: string) => newEditorForm(SEIZURE_FORM, { episodeType: type }, seizureRules);
const seizureFormOf = (entry: TrackerEntry) => editorFormOf(SEIZURE_FORM, entry);
const seizureEntryOf = (form: EditorForm, previous: TrackerEntry | null, now?: Date) =>
  entryOfForm(SEIZURE_FORM, form, previous, (at) => String(at.getTime()), now);

const panelOf = (values: Record<string, unknown>) =>
  redFlagPanel(def, redFlagInput(values as never), { pastText: def.RED_FLAG_PAST_TEXT, actionsHeading: def.RED_FLAG_ACTIONS_HEADING });

describe("status-epilepticus rule and red-flag panel", () => {
  it("ticks the box on a change to a status category, once per change", () => {
    let form = withDurationCategory(emptyForm(SEIZURE_FORM), "5-10min");
    expect(form.statusEpilepticus).toBe(true);
    const panel = panelOf(form);
    expect(panel?.flags[0]).toMatch(/^Status epilepticus/);
    expect(panel?.actions.some((a) => a.startsWith("If a rescue medication"))).toBe(true);

    form = { ...form, statusEpilepticus: false };
    expect(withDurationCategory(form, "5-10min").statusEpilepticus).toBe(false);
    expect(entryFieldsFromForm(SEIZURE_FORM, form)).not.toHaveProperty("statusEpilepticus");
    expect(withDurationCategory(form, "over-10min").statusEpilepticus).toBe(true);
  });

  it("shows no panel for 2-5min with 4.5 minutes, though the approaching action applies", () => {
    const form: FormState = { ...withDurationCategory(emptyForm(SEIZURE_FORM), "2-5min"), durationMinutes: "4.5" };
    expect(form.statusEpilepticus).toBe(false);
    expect(panelOf(form)).toBeNull();
    expect(def.getImmediateActions(redFlagInput(form)).some((a) => a.startsWith("Duration approaching 5 minutes"))).toBe(true);
  });

  it("raises the rescue action for 5 minutes entered as minutes alone", () => {
    const panel = panelOf({ ...emptyForm(SEIZURE_FORM), durationMinutes: "5" });
    expect(panel?.actions.some((a) => a.startsWith("If a rescue medication"))).toBe(true);
  });
});

describe("seizure figures", () => {
  const now = new Date(2024, 4, 20, 15, 0);
  const dated = (date: string, extra: Partial<TrackerEntry> = {}): TrackerEntry => ({ id: date, date, episodeType: "general", ...extra });

  it("rates three entries over 14 days as 1.5/wk and ~6.4/mo", () => {
    const entries = [dated("2024-05-06"), dated("2024-05-10"), dated("2024-05-19")];
    expect(seizureRates(entries, null, now)).toEqual({ perWeek: 1.5, perMonth: 6.4 });
  });

  it("breaks ties toward the earliest hour and toward the type met last", () => {
    const at = (h: number, type: string) => dated("2024-05-19", { id: `${h}`, timestamp: new Date(2024, 4, 19, h).toISOString(), episodeType: type });
    const bins = hourBins([at(9, "absence"), at(22, "atonic"), at(9, "atonic"), at(22, "absence")]);
    expect([bins.peakHour, bins.peakCount]).toEqual([9, 2]);
    expect(mostCommonType([at(9, "absence"), at(8, "atonic"), at(7, "atonic"), at(6, "absence")])?.type).toBe("atonic");
  });

  it("names old entries by their type id", () => {
    expect(withEpisodeType(dated("2024-05-01", { episodeType: undefined, seizureType: "Focal Impaired Awareness (Complex Partial)" })).episodeType).toBe("focal-impaired");
    expect(withEpisodeType({ id: "1", date: "2024-05-01" }).episodeType).toBe("general");
  });
});

describe("seizure form", () => {
  it("stores trimmed text, ticked boxes and given lists only, and drops cleared fields on edit", () => {
    const form = newSeizureForm("absence");
    form.when = { date: "2024-05-01", time: "" };
    Object.assign(form.values, { notes: "  stared  ", location: "   ", consecutiveCount: "3.7", rescueMedicationDetails: "x", durationCategory: "unknown" });
    const entry = seizureEntryOf(form, null, new Date(2024, 4, 2));
    expect(entry).toMatchObject({ episodeType: "absence", notes: "stared", consecutiveCount: 3, rescueMedicationDetails: "x", symptoms: [], date: "2024-05-01" });
    expect(entry).not.toHaveProperty("location");
    expect(entry).not.toHaveProperty("durationCategory");
    expect(entry).not.toHaveProperty("witnessPresent");
    expect(seizureFormOf(entry).when).toEqual({ date: "2024-05-01", time: "12:00" });

    const edit = seizureFormOf(entry);
    edit.values.notes = "";
    const updated = seizureEntryOf(edit, entry);
    expect(updated.id).toBe(entry.id);
    expect(updated).not.toHaveProperty("notes");
  });

  it("accepts raster images and PDFs, never SVG", () => {
    const cases: [string, string, boolean][] = [
      ["image/png", "a.png", true],
      ["application/pdf", "lab.pdf", true],
      ["image/svg+xml", "x.svg", false],
      ["", "x.svg", false],
      ["image/png", "trick.svg", false],
      ["text/html", "x.html", false],
    ];
    for (const [type, name, ok] of cases) expect(isAllowedAttachment({ type, name }), name).toBe(ok);
  });
});

describe("a page save", () => {
  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("4321");
  });

  it("keeps the entry the AI client added after the page loaded", async () => {
    const store = trackerStore(TRACKERS.seizure);
    const today = new Date(2024, 4, 2, 9);
    const first = seizureEntryOf(newSeizureForm("absence"), null, today);
    await store.create(first);
    const loaded = await store.listRange("2000-01-01", first.date);
    await saveData(first.date, "tracker", "seizure", { entries: [...loaded, { id: "ai-1", date: first.date, episodeType: "general" }] });
    const form = newSeizureForm("tonic-clonic");
    form.when.date = first.date;
    await store.create(seizureEntryOf(form, null, new Date(today.getTime() + 1000)));
    expect((await store.loadDay(first.date)).map((e) => e.episodeType)).toEqual(["absence", "general", "tonic-clonic"]);
  });
});
