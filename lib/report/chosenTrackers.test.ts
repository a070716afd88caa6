// A report carries only the trackers chosen in the wizard, even after a
// Patterns-page run that analysed every tracker of the profile.
import { beforeEach, describe, expect, it } from "vitest";
import { saveData } from "@/lib/daily-data";
import { findPatterns, saveSnapshot, snapshotOf } from "@/lib/patterns/analysis";
import { unlockProfile } from "@/lib/session/crypto";
import { db, formatLocalDate } from "@/lib/store";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { buildReportPdf } from "./buildReportPdf";
import { assembleReportOptions } from "./gather/assemble";
import { loadReportSource } from "./gather/load";
import { pdfText } from "./testPdf";
import { DEFAULT_SELECTION } from "./wizard/catalog";
import { initialChoices, type WizardChoices } from "./wizard/choices";

const now = new Date(2026, 10, 10, 9);
const dayBefore = (days: number) => formatLocalDate(new Date(2026, 10, 10 - days, 12));

// Twelve days of pain and of low mood that rise together: trends, a
// correlation and a detected pattern for the run to find in both trackers.
async function profileWithMoodAndPain() {
  for (let day = 0; day < 12; day++) {
    const date = dayBefore(12 - day);
    const level = 2 + Math.round((day * 7) / 11);
    await saveData(date, "tracker", "pain", { entries: [{ id: `p${day}`, date, episodeType: "migraine", painLevel: level }] });
    await saveData(date, "tracker", "mental-health", {
      entries: [{ id: `m${day}`, date, episodeType: "low-mood", intensity: level, depressionLevel: level }],
    });
  }
  await saveSnapshot(snapshotOf(await findPatterns(now), now));
}

async function reportText(choices: WizardChoices) {
  const options = assembleReportOptions(await loadReportSource(choices), choices);
  return pdfText(await buildReportPdf(options, now, { aboutYouName: "Sam" })).replace(/\s+/g, " ");
}

const period = initialChoices(dayBefore(90), formatLocalDate(now));

describe("a report after a Patterns run over every tracker", () => {
  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("8642");
    await profileWithMoodAndPain();
  });

  it("names nothing of Mind & Mood when the wizard left it out, in any section", async () => {
    expect(DEFAULT_SELECTION).not.toContain("mental-health");
    const text = await reportText(period);
    expect(text).toContain("Pain");
    expect(text).toContain("Patterns computed at export time from the data included in this report.");
    expect(text).not.toMatch(/mental|mood|mind/i);
    // Twelve pain days: a count of 24 would be the two trackers together.
    expect(text).not.toMatch(/\b24\b/);
  });

  it("uses the run itself when every tracker it analysed was chosen", async () => {
    const text = await reportText({ ...period, selection: [...DEFAULT_SELECTION, "mental-health"] });
    expect(text).toMatch(/Patterns as analyzed in-app on .* \(Patterns page run\)\./);
    expect(text).toContain("Mental Health");
  });

  it("analyses its own rows when entries are hidden by tag, or the run does not say what it analysed", async () => {
    const tagged = await reportText({ ...period, selection: [...DEFAULT_SELECTION, "mental-health"], excludedTags: ["private"] });
    expect(tagged).toContain("Patterns computed at export time");
    const [run] = await db.pattern_snapshots.toArray();
    const { trackers: _trackers, ...older } = JSON.parse(run.snapshot_json) as Record<string, unknown>;
    await db.pattern_snapshots.update(run.id!, { snapshot_json: JSON.stringify(older) });
    expect(await reportText({ ...period, selection: [...DEFAULT_SELECTION, "mental-health"] })).toContain("Patterns computed at export time");
  });
});
