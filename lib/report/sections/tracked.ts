// "Tracked Symptoms" (or "What Was Tracked"): what was logged and how often.
import { Blocks } from "../blocks";
import type { ReportSection } from "../context";
import { mergeCounts, pluralize, trackerKeyFor, trackerLabelFor } from "../text";
import { rowEntries } from "./assessments/entries";

export const trackedTrackers: ReportSection = (context) => {
  // Entries, not rows: a day row holds all of that day's entries.
  const entries = new Map<string, number>();
  const days = new Map<string, Set<string>>();
  for (const row of context.options.trackerData) {
    if (!row.subcategory) continue;
    const count = rowEntries(row).length;
    if (!count) continue;
    const label = trackerLabelFor(trackerKeyFor(row.subcategory));
    entries.set(label, (entries.get(label) ?? 0) + count);
    if (!days.has(label)) days.set(label, new Set());
    days.get(label)!.add(row.date);
  }
  if (!entries.size) return undefined;
  const ordered = mergeCounts(entries);
  if (context.style === "doctor") {
    return new Blocks()
      .sectionHeader("Tracked Symptoms")
      .table(["Symptom / Tracker", "Days", "Entries"], ordered.map(([label, count]) => [label, String(days.get(label)?.size ?? 0), String(count)]), [230, 80, 80])
      .note("This lists what was tracked and how often — not diagnoses. Detailed per-system findings and suggested work-ups follow below.")
      .spacer(6).list;
  }
  const out = new Blocks().sectionHeader("What Was Tracked");
  for (const [label, count] of ordered) out.bulletBody(label, pluralize(count, "entry", "entries"));
  return out.list;
};
