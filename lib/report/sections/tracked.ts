// "Tracked Symptoms" (or "What Was Tracked"): what was logged and how often.
import { Blocks } from "../blocks";
import type { ReportSection } from "../context";
import { mergeCounts, pluralize, trackerKeyFor, trackerLabelFor } from "../text";
import { isAiAdded } from "@/lib/mcp/aiAdded";
import { rowEntries } from "./assessments/entries";

const AI_NOTE = "AI-added: entries the patient's AI assistant added through AI Access rather than typed in the app; they are counted with the others.";

export const trackedTrackers: ReportSection = (context) => {
  // Entries, not rows: a day row holds all of that day's entries.
  const entries = new Map<string, number>();
  const aiAdded = new Map<string, number>();
  const days = new Map<string, Set<string>>();
  for (const row of context.options.trackerData) {
    if (!row.subcategory) continue;
    const own = rowEntries(row);
    if (!own.length) continue;
    const label = trackerLabelFor(trackerKeyFor(row.subcategory));
    entries.set(label, (entries.get(label) ?? 0) + own.length);
    aiAdded.set(label, (aiAdded.get(label) ?? 0) + own.filter(isAiAdded).length);
    if (!days.has(label)) days.set(label, new Set());
    days.get(label)!.add(row.date);
  }
  if (!entries.size) return undefined;
  const ordered = mergeCounts(entries);
  const anyAi = [...aiAdded.values()].some((count) => count > 0);
  const aiOf = (label: string) => aiAdded.get(label) ?? 0;
  if (context.style === "doctor") {
    const counted = (label: string, count: number) => (aiOf(label) ? `${count} (${aiOf(label)} AI-added)` : String(count));
    const out = new Blocks()
      .sectionHeader("Tracked Symptoms")
      .table(["Symptom / Tracker", "Days", "Entries"], ordered.map(([label, count]) => [label, String(days.get(label)?.size ?? 0), counted(label, count)]), [230, 80, 80])
      .note("This lists what was tracked and how often — not diagnoses. Detailed per-system findings and suggested work-ups follow below.");
    if (anyAi) out.note(AI_NOTE);
    return out.spacer(6).list;
  }
  const out = new Blocks().sectionHeader("What Was Tracked");
  for (const [label, count] of ordered) out.bulletBody(label, pluralize(count, "entry", "entries") + (aiOf(label) ? ` (${aiOf(label)} added by your AI assistant)` : ""));
  return out.list;
};
