import { useEffect, useState } from "react";
import { Link } from "react-router";
import { SlotRateRow } from "@/components/records/adherence/SlotRateRow";
import { PageContainer } from "@/components/shell/PageContainer";
import { Card } from "@/components/ui/Card";
import { loadAdherenceDays, summarizeAdherence, type AdherenceSummary } from "@/lib/records/adherence";
import { addDays, todayLocal } from "@/lib/records/medications/dates";

const WINDOWS = [
  ["7", "Last 7 days"],
  ["30", "Last 30 days"],
  ["90", "Last 90 days"],
  ["all", "All time"],
] as const;
type Window = (typeof WINDOWS)[number][0];

const EMPTY: AdherenceSummary = { perMed: [], overallRate: 0, loggedDays: 0 };

export default function AdherenceHistoryPage() {
  const [range, setRange] = useState<Window>("30");
  const [summary, setSummary] = useState<AdherenceSummary | undefined>();

  useEffect(() => {
    let current = true;
    setSummary(undefined);
    const today = todayLocal();
    const start = range === "all" ? "2000-01-01" : addDays(today, -Number(range));
    loadAdherenceDays(start, today)
      .then((days) => current && setSummary(summarizeAdherence(days)))
      .catch((error) => {
        console.error("Error loading adherence history:", error);
        if (current) setSummary(EMPTY);
      });
    return () => {
      current = false;
    };
  }, [range]);

  return (
    <PageContainer currentPage="maintain">
      <div className="mx-auto max-w-[42rem] space-y-5">
        <header>
          <h1 className="text-3xl font-bold">Adherence History</h1>
          <p className="text-muted-foreground">What you're actually taking — and what's slipping</p>
        </header>
        <label className="flex items-center gap-2 text-sm">
          <span className="font-medium">Window</span>
          <select className="min-h-11 rounded-md border border-input bg-background px-3" value={range} onChange={(e) => setRange(e.target.value as Window)}>
            {WINDOWS.map(([value, label]) => (
              <option key={value} value={value}>
                {label}
              </option>
            ))}
          </select>
        </label>

        {!summary ? (
          <p className="text-muted-foreground">Loading…</p>
        ) : summary.loggedDays === 0 ? (
          <Card className="p-6 text-center">
            <h2 className="font-semibold">No adherence logged in this window yet</h2>
            <p className="text-sm text-muted-foreground">
              Tick your doses on{" "}
              <Link to="/maintain/medications" className="text-primary underline">
                Today's Medications
              </Link>{" "}
              and they show up here.
            </p>
          </Card>
        ) : (
          <>
            <div className="grid grid-cols-3 gap-3">
              {[
                ["Overall", `${Math.round(summary.overallRate * 100)}%`],
                ["Days logged", String(summary.loggedDays)],
                ["Meds tracked", String(summary.perMed.length)],
              ].map(([label, value]) => (
                <Card key={label} className="p-4 text-center">
                  <p className="text-2xl font-bold">{value}</p>
                  <p className="text-xs text-muted-foreground">{label}</p>
                </Card>
              ))}
            </div>
            <Card className="space-y-3 p-4">
              <h2 className="font-semibold">By medication</h2>
              <ul className="space-y-4">
                {summary.perMed.map((slot) => (
                  <SlotRateRow key={slot.id} slot={slot} />
                ))}
              </ul>
            </Card>
          </>
        )}

        <p className="text-sm text-muted-foreground">
          Adherence also feeds the{" "}
          <Link to="/patterns" className="text-primary underline">
            Patterns
          </Link>{" "}
          analysis. Rates count only days you logged and only meds that were on your daily list that day — so adding a med later never retroactively dings it.
        </p>
        <Link to="/maintain/medications" className="inline-block font-medium text-primary underline-offset-4 hover:underline">
          Back to Today's Medications
        </Link>
      </div>
    </PageContainer>
  );
}
