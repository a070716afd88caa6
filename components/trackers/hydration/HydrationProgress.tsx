// The day's progress against the hydration goal, and the goal dialog. The goal
// set on a day holds for the later days until it is changed.
import { useEffect, useState } from "react";
import { Settings } from "lucide-react";
import { toast } from "@/components/feedback";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { Card } from "@/components/ui/Card";
import { SimpleDialog } from "@/components/ui/SimpleDialog";
import { DEFAULT_GOAL, effectiveOunces, goalOn, loadGoals, saveGoal, type Goal } from "@/lib/trackers/hydration-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { numberBoxText } from "@/lib/quantities/locale";
import { requiredNumberProblem, typedNumberValue } from "@/lib/quantities/typedNumber";
import { FormProblems, NumberField } from "../FormControls";

export function HydrationProgress({ day, entries }: { day: string; entries: TrackerEntry[] }) {
  const [goal, setGoal] = useState<Goal>(DEFAULT_GOAL);
  const [open, setOpen] = useState(false);
  const [draft, setDraft] = useState({ target: "64", interval: "2" });
  useEffect(() => {
    let live = true;
    loadGoals(day).then(
      (goals) => live && setGoal(goalOn(goals, day)),
      (error: unknown) => console.error("Failed to load hydration goals:", error),
    );
    return () => {
      live = false;
    };
  }, [day]);

  const problems = [
    requiredNumberProblem("Daily goal", draft.target, { min: 16, max: 128, symbol: "oz" }),
    requiredNumberProblem("Reminder interval", draft.interval, { min: 0.5, max: 8, symbol: "hours" }),
  ].filter((p): p is string => p !== undefined);
  const total = entries.reduce((sum, d) => sum + effectiveOunces(d), 0);
  const target = goal.targetAmount;
  const save = async () => {
    if (problems.length > 0) return;
    const next = { targetAmount: typedNumberValue(draft.target) ?? DEFAULT_GOAL.targetAmount, reminderInterval: typedNumberValue(draft.interval) ?? DEFAULT_GOAL.reminderInterval };
    try {
      await saveGoal(day, next);
    } catch (error) {
      console.error("🍉 FAILED TO SAVE GOALS:", error);
      toast({ title: "Error saving goals", description: "Failed to save hydration goals", variant: "destructive" });
      return;
    }
    setGoal(next);
    setOpen(false);
    toast({ title: "Goals Updated! 🎯", description: "Your hydration goals have been saved by the water wizards!" });
  };

  return (
    <Card className="space-y-2 p-4">
      <div className="flex items-center justify-between">
        <h2 className="text-lg font-semibold">Daily Progress</h2>
        <button
          type="button"
          aria-label="Hydration Goals"
          className={buttonStyles.ghost}
          onClick={() => {
            setDraft({ target: numberBoxText(goal.targetAmount), interval: numberBoxText(goal.reminderInterval) });
            setOpen(true);
          }}
        >
          <Settings aria-hidden className="h-4 w-4" />
        </button>
      </div>
      <p className="flex justify-between text-sm">
        <span>{Math.round(total)}oz</span>
        <span>{target}oz</span>
      </p>
      <div className="h-3 rounded bg-muted" role="progressbar" aria-label="Daily hydration" aria-valuenow={Math.round(total)} aria-valuemin={0} aria-valuemax={target}>
        <div className="h-3 rounded bg-primary" style={{ width: `${Math.min((total / target) * 100, 100)}%` }} />
      </div>
      <p className="text-sm font-medium">{total >= target ? "🎉 Goal Achieved!" : `${Math.round(target - total)}oz to go`}</p>
      <SimpleDialog open={open} onOpenChange={setOpen} title="Hydration Goals" description="Set your daily hydration targets">
        <form
          className="space-y-3"
          onSubmit={(e) => {
            e.preventDefault();
            void save();
          }}
        >
          <NumberField label="Daily Goal (oz)" value={draft.target} onChange={(v) => setDraft((d) => ({ ...d, target: v }))} />
          <NumberField label="Reminder Interval (hours)" value={draft.interval} onChange={(v) => setDraft((d) => ({ ...d, interval: v }))} />
          <FormProblems problems={problems} />
          <button type="submit" className={buttonStyles.default} disabled={problems.length > 0}>
            Save Goals
          </button>
        </form>
      </SimpleDialog>
    </Card>
  );
}
