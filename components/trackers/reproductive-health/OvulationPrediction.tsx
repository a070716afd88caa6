// The ovulation estimate as a card: status, confidence, message, days, window, method and a tip.
import { useMemo } from "react";
import { Card } from "@/components/ui/Card";
import type { CycleEntry } from "@/lib/trackers/definitions/reproductive-health";
import { estimateOvulation, type OvulationStatus } from "@/lib/trackers/ovulation";
import { spaced } from "@/lib/trackers/reproductive-log";
import { Badge } from "../parts";

const DOT: Record<OvulationStatus, string> = {
  "ovulation-likely": "bg-green-500",
  "pre-ovulation": "bg-yellow-500",
  "post-ovulation": "bg-blue-500",
  unknown: "bg-gray-400",
};

function Tip({ status }: { status: OvulationStatus }) {
  if (status === "pre-ovulation") return <p className="text-sm">💡 <strong>Tip:</strong> This is a good time to track cervical mucus and continue OPK testing.</p>;
  if (status === "ovulation-likely") return <p className="text-sm">🎯 <strong>Peak fertility:</strong> This is your most fertile time if you're trying to conceive.</p>;
  if (status === "post-ovulation") return <p className="text-sm">📊 <strong>Luteal phase:</strong> Continue tracking BBT to confirm ovulation occurred.</p>;
  return null;
}

type Props = { entries: CycleEntry[]; lmpDate: string | null; averageCycleLength?: number; loading?: boolean };

export function OvulationPrediction({ entries, lmpDate, averageCycleLength = 28, loading = false }: Props) {
  const p = useMemo(() => estimateOvulation(entries, lmpDate, averageCycleLength), [entries, lmpDate, averageCycleLength]);
  if (loading) return <Card className="p-6" role="status">Loading prediction...</Card>;
  const days = p.daysUntilOvulation;
  return (
    <Card className="space-y-2 p-4">
      <h2 className="font-semibold">Ovulation Prediction</h2>
      <p className="text-sm text-muted-foreground">Based on your recent fertility signs and cycle data</p>
      <div className="flex flex-wrap items-center gap-2">
        <span aria-hidden className={`inline-block h-3 w-3 rounded-full ${DOT[p.status]}`} />
        <span className="font-medium">{spaced(p.status)}</span>
        <Badge>{p.confidence} confidence</Badge>
      </div>
      <p>{p.message}</p>
      {days !== null && (
        <div className="space-y-1 text-sm">
          <p>{days > 0 ? `Days until ovulation: ${days}` : days === 0 ? "Ovulation likely today!" : `Days since ovulation: ${Math.abs(days)}`}</p>
          {days > 0 && (
            <div className="h-2 rounded bg-muted" role="presentation">
              <div className="h-2 rounded bg-primary" style={{ width: `${Math.max(0, 100 - 10 * days)}%` }} />
            </div>
          )}
        </div>
      )}
      {p.fertileWindowStart !== null && p.fertileWindowEnd !== null && (
        <p className="text-sm">
          Fertile window: Cycle days {p.fertileWindowStart}-{p.fertileWindowEnd}
        </p>
      )}
      <p className="text-xs text-muted-foreground">Method: {spaced(p.method)}</p>
      <Tip status={p.status} />
    </Card>
  );
}
