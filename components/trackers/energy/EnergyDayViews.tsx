// The pacing tab's pieces: the budget presets, the status card, today's logs and Quick Rest.
import { Battery, BatteryFull, BatteryLow, BatteryMedium, Trash2 } from "lucide-react";
import { Card } from "@/components/ui/Card";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { BUDGET_PRESETS, ENERGY_ACTIVITIES, PEM_LEVELS, type PemLevel } from "@/lib/trackers/definitions/energy";
import { logsOf, pemRisk, remainingSpoons, type EnergyDay, type NewActivity } from "@/lib/trackers/energy-log";
import type { energyWording } from "@/lib/trackers/definitions/energy";
import { entryTime } from "@/lib/trackers/entry-fields";
import { Badge } from "../parts";

type Wording = ReturnType<typeof energyWording>;

export const TONE: Record<"success" | "warning" | "destructive", { border: string; badge: string }> = {
  success: { border: "border-green-600", badge: "bg-green-100 text-green-800" },
  warning: { border: "border-warning", badge: "bg-amber-100 text-amber-900" },
  destructive: { border: "border-destructive", badge: "bg-destructive text-destructive-foreground" },
};

export const levelTone = (level: PemLevel) => TONE[PEM_LEVELS[level].tone];

export function BudgetCard({ wording, onPick }: { wording: Wording; onPick: (value: number) => void }) {
  return (
    <Card className="space-y-3 p-4">
      <h2 className="text-lg font-semibold">{wording.budgetTitle}</h2>
      <p className="text-sm text-muted-foreground">{wording.budgetText}</p>
      <div className="grid grid-cols-2 gap-2 sm:grid-cols-5">
        {BUDGET_PRESETS.map((p) => (
          <button key={p.value} type="button" className="min-h-11 rounded-md border border-border p-3 text-center hover:bg-accent focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring" onClick={() => onPick(p.value)}>
            <span className="block text-2xl" aria-hidden>
              {p.emoji}
            </span>
            <span className="block text-xl font-semibold">{p.value}</span>
            <span className="block text-xs">{p.label}</span>
          </button>
        ))}
      </div>
      <p className="text-xs text-muted-foreground">Not sure? Start with 6 and adjust as you learn your patterns.</p>
    </Card>
  );
}

function BatteryIcon({ remaining, budget }: { remaining: number; budget: number }) {
  const Icon = budget <= 0 ? Battery : remaining / budget <= 0.25 ? BatteryLow : remaining / budget <= 0.5 ? BatteryMedium : BatteryFull;
  return <Icon aria-hidden className="h-8 w-8" />;
}

export function StatusCard({ day, wording, onChangeBudget }: { day: EnergyDay; wording: Wording; onChangeBudget: () => void }) {
  const level = pemRisk(day.totalSpent, day.morningSpoons);
  const info = PEM_LEVELS[level];
  const remaining = remainingSpoons(day);
  const used = Math.min(100, (day.totalSpent / day.morningSpoons) * 100);
  return (
    <Card className={`space-y-3 border-2 p-4 ${levelTone(level).border}`}>
      <div className="flex items-center justify-between gap-2">
        <div>
          <p className="text-3xl font-bold">
            {remaining} <span className="text-base font-normal text-muted-foreground">/ {day.morningSpoons}</span>
          </p>
          <p className="text-sm">{wording.remaining}</p>
        </div>
        <BatteryIcon remaining={remaining} budget={day.morningSpoons} />
        <Badge className={levelTone(level).badge}>
          {info.emoji} {info.label}
        </Badge>
      </div>
      <p className="text-sm">
        Spent: {day.totalSpent} | Restored: {day.totalRestored}
      </p>
      <div className="h-3 rounded bg-muted" role="progressbar" aria-label="Spoons spent" aria-valuenow={Math.round(used)} aria-valuemin={0} aria-valuemax={100}>
        <div className="h-3 rounded bg-primary" style={{ width: `${used}%` }} />
      </div>
      <p className="text-sm">{info.message}</p>
      <button type="button" className={buttonStyles.outline} onClick={onChangeBudget}>
        Change Budget
      </button>
    </Card>
  );
}

export function DayLogs({ day, onRemove }: { day: EnergyDay; onRemove: (id: string) => void }) {
  const logs = logsOf(day);
  if (logs.length === 0) return null;
  return (
    <Card className="space-y-2 p-4">
      <h2 className="text-lg font-semibold">Today&apos;s Activities</h2>
      <ul className="space-y-2">
        {logs.map((log) => (
          <li key={log.id} className={`flex items-center gap-2 rounded-md border border-border p-2 text-sm ${log.spoonCost < 0 ? "bg-green-50" : ""}`}>
            <Badge>
              {log.spoonCost < 0 ? "+" : "-"}
              {Math.abs(log.spoonCost)}
            </Badge>
            <span className="flex-1">{log.activityName}</span>
            <span className="text-muted-foreground">{entryTime(log)}</span>
            <button type="button" className={buttonStyles.ghost} aria-label={`Remove ${log.activityName}`} onClick={() => onRemove(log.id)}>
              <Trash2 aria-hidden className="h-4 w-4" />
            </button>
          </li>
        ))}
      </ul>
    </Card>
  );
}

const REST = ENERGY_ACTIVITIES.filter((a) => a.category === "rest");

export function QuickRest({ onLog }: { onLog: (activity: NewActivity) => void }) {
  return (
    <Card className="space-y-2 p-4">
      <h2 className="text-lg font-semibold">Quick Rest</h2>
      <p className="text-sm text-muted-foreground">Log rest to restore some spoons</p>
      <div className="grid gap-2 sm:grid-cols-3">
        {REST.map((a) => (
          <button key={a.id} type="button" className="min-h-11 rounded-md border border-border p-2 text-sm hover:bg-accent focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring" onClick={() => onLog({ activityId: a.id, activityName: a.name, spoonCost: a.cost })}>
            {a.emoji} {a.name} (+{-a.cost})
          </button>
        ))}
      </div>
    </Card>
  );
}
