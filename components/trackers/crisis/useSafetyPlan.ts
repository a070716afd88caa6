// The safety plan on screen: loading the current record, edit mode with the
// editors' drafts, and a save that reads the row back and keeps everything
// typed on screen unless all of it was stored.
import { useEffect, useRef, useState } from "react";
import { toast } from "@/components/feedback";
import { getAllCategoryData, getSpecificData, saveData } from "@/lib/daily-data";
import { latestRecordRow, RECORD_CATEGORY } from "@/lib/trackers/crisis/records";
import {
  defaultSafetyPlan,
  foldDrafts,
  mergePlans,
  missingParts,
  NO_DRAFTS,
  normalizeSafetyPlan,
  notFullySavedText,
  readSafetyPlan,
  SAFETY_PLAN_SUBCATEGORY as SUBCATEGORY,
  SAFETY_PLAN_TAGS,
  type PlanDrafts,
  type SafetyPlan,
} from "@/lib/trackers/crisis/safety-plan";
import { todayDate } from "@/lib/trackers/when";
import { changedRecord } from "@/lib/daily-data/recordChange";
import { onDataChanged } from "@/lib/store/changes";
import { canonicalJson } from "@/lib/store/crdt";

async function readStoredPlan(): Promise<{ plan: SafetyPlan; date: string } | null> {
  const row = latestRecordRow(await getAllCategoryData(RECORD_CATEGORY), SUBCATEGORY);
  return row ? { plan: normalizeSafetyPlan(row.content), date: row.date } : null;
}

export function useSafetyPlan(refresh: number) {
  const [plan, setPlan] = useState<SafetyPlan>(() => defaultSafetyPlan());
  const [status, setStatus] = useState<"loading" | "ready" | "failed">("loading");
  const [editing, setEditing] = useState(false);
  const [saving, setSaving] = useState(false);
  const [drafts, setDrafts] = useState<PlanDrafts>(NO_DRAFTS);
  const rowDate = useRef<string | null>(null);
  // The plan as stored when the screen last read it: a save made after a merge changed the stored
  // plan lays the person's change on the plan as stored then (changedRecord), not the screen's plan over it.
  const loaded = useRef<SafetyPlan | null>(null);
  const running = useRef(false);
  // A merge from a paired device shows at once while the plan is not being edited.
  const [merges, setMerges] = useState(0);
  useEffect(() => onDataChanged(() => setMerges((n) => n + 1)), []);

  useEffect(() => {
    if (editing) return;
    let live = true;
    readStoredPlan().then(
      (found) => {
        if (!live) return;
        rowDate.current = found?.date ?? null;
        loaded.current = found?.plan ?? null;
        setPlan(found?.plan ?? defaultSafetyPlan());
        setStatus("ready");
      },
      (error: unknown) => {
        console.error("Error loading safety plan:", error);
        if (live) setStatus((s) => (s === "ready" ? s : "failed"));
      },
    );
    return () => {
      live = false;
    };
    // Reloads on the page's refresh counter and after merges; edit mode holds the screen still.
  }, [refresh, editing, merges]);

  async function write(folded: SafetyPlan) {
    let target = folded;
    let date = rowDate.current ?? todayDate();
    if (status === "failed") {
      // The stored plan was never seen: read it now, and add to it rather than over it.
      const found = await readStoredPlan();
      if (found) [target, date] = [mergePlans(found.plan, folded), found.date];
    } else if (loaded.current) {
      const found = await readStoredPlan();
      if (found && canonicalJson(found.plan) !== canonicalJson(loaded.current)) [target, date] = [changedRecord(found.plan, loaded.current, folded), found.date];
    }
    const saved = { ...target, updatedAt: new Date().toISOString() };
    await saveData(date, RECORD_CATEGORY, SUBCATEGORY, saved, SAFETY_PLAN_TAGS);
    const back = await getSpecificData(date, RECORD_CATEGORY, SUBCATEGORY);
    const stored = back && !back.metadata?.deleted_at ? readSafetyPlan(back.content) : null;
    return { saved, stored, date, missing: missingParts(saved, stored) };
  }

  async function save() {
    if (running.current) return;
    const { plan: folded, problems } = foldDrafts(plan, drafts);
    if (problems.length > 0) {
      toast({ title: "Not saved yet", description: problems.join(" "), variant: "destructive" });
      return;
    }
    running.current = true;
    setSaving(true);
    // The drafts are part of the plan from here on, so a second try does not add them twice.
    setPlan(folded);
    setDrafts(NO_DRAFTS);
    try {
      const { saved, stored, date, missing } = await write(folded);
      if (missing.length > 0 || !stored) {
        setPlan(saved);
        toast({ title: "Your safety plan did NOT fully save", description: notFullySavedText(missing), variant: "destructive" });
        return;
      }
      rowDate.current = date;
      loaded.current = stored;
      setPlan(stored);
      setStatus("ready");
      setEditing(false);
      toast({ title: "Safety plan updated 💜", description: "Your safety plan has been saved. You're taking great care of yourself! 🛡️✨" });
    } catch (error) {
      console.error("Error saving safety plan:", error);
      toast({ title: "Error saving safety plan", description: "Nothing was lost from the screen. Please try again.", variant: "destructive" });
    } finally {
      running.current = false;
      setSaving(false);
    }
  }

  return { plan, setPlan, status, editing, startEditing: () => setEditing(true), saving, drafts, setDrafts, save };
}

export type SafetyPlanState = ReturnType<typeof useSafetyPlan>;
