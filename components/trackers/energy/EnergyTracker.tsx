// The energy pacing page: the chosen day's spoon budget, the activities that
// spend and the rest that restores, its history and analytics. Every change
// writes the whole day record; a failure leaves the shown day as it was.
import { useEffect, useState } from "react";
import { Tabs } from "radix-ui";
import { Card } from "@/components/ui/Card";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { useUser } from "@/components/AppWrapper/UserProvider";
import { useGoblinMode } from "@/components/shell/GoblinMode";
import { useShownDay } from "@/components/shell/useToday";
import { celebrateSave } from "@/lib/trackers/celebrate";
import { energyWording } from "@/lib/trackers/definitions/energy";
import { withActivity, withBudget, withoutActivity, type EnergyDay, type NewActivity } from "@/lib/trackers/energy-log";
import { changeEnergyDay, loadEnergyDay } from "@/lib/trackers/energy-store";
import { TRACKERS } from "@/lib/trackers/registry";
import { TextField } from "../FormControls";
import { Badge } from "../parts";
import { EnergyAnalytics } from "./EnergyAnalytics";
import { BudgetCard, DayLogs, QuickRest, StatusCard } from "./EnergyDayViews";
import { EnergyHistory } from "./EnergyHistory";
import { EnergyLogDialog } from "./EnergyLogDialog";
import { entryDateProblem } from "@/lib/dateRules";

const TAB = "min-h-11 flex-1 rounded-md px-3 text-sm font-medium data-[state=active]:bg-background data-[state=active]:shadow";
const messageOf = (error: unknown, fallback: string) => (error instanceof Error && error.message ? error.message : fallback);

export function EnergyTracker() {
  const { goblinMode } = useGoblinMode();
  const { userPin } = useUser();
  const wording = energyWording(goblinMode);
  const { today, day: date, setDay: setDate } = useShownDay();
  const [day, setDay] = useState<EnergyDay | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [tab, setTab] = useState("entry");
  const [logging, setLogging] = useState(false);
  const [refresh, setRefresh] = useState(0);

  useEffect(() => {
    let live = true;
    setDay(null);
    loadEnergyDay(date).then(
      (loaded) => {
        if (!live) return;
        setDay(loaded);
        setError(null);
      },
      (e: unknown) => live && setError(messageOf(e, "Failed to load energy data")),
    );
    return () => {
      live = false;
    };
  }, [date]);

  /** Writes the day as `change` makes it from what is stored; false when the store refused. */
  const save = async (change: (d: EnergyDay) => EnergyDay): Promise<boolean> => {
    const dateProblem = entryDateProblem(date);
    if (dateProblem) {
      setError(dateProblem);
      return false;
    }
    try {
      const next = await changeEnergyDay(date, change);
      setDay(next);
      setError(null);
      setRefresh((n) => n + 1);
      console.log("⚡ Energy record saved");
      return true;
    } catch (e) {
      setError(messageOf(e, "Failed to save energy data"));
      return false;
    }
  };
  const log = async (activity: NewActivity) => {
    const saved = await save((d) => withActivity(d, activity));
    if (saved) {
      celebrateSave(TRACKERS.energy.celebrationId, userPin);
      setLogging(false);
    }
    return saved;
  };

  return (
    <div className="space-y-4">
      <header className="space-y-1">
        <h1 className="text-2xl font-bold">{wording.heading}</h1>
        <p className="text-muted-foreground">{wording.subtitle}</p>
      </header>
      <Card className="flex flex-wrap items-end gap-3 p-4">
        <TextField label="Day" type="date" value={date} onChange={(v) => String(v) && setDate(String(v))} />
        {date === today && <Badge>Today</Badge>}
      </Card>
      {error && (
        <Card className="border-destructive bg-destructive/10 p-4 text-destructive" role="alert">
          {error}
        </Card>
      )}
      <Tabs.Root value={tab} onValueChange={setTab}>
        <Tabs.List aria-label="Energy pacing" className="flex flex-wrap gap-1 rounded-lg bg-muted p-1">
          <Tabs.Trigger value="entry" className={TAB}>Pacing</Tabs.Trigger>
          <Tabs.Trigger value="history" className={TAB}>History</Tabs.Trigger>
          <Tabs.Trigger value="analytics" className={TAB}>Analytics</Tabs.Trigger>
        </Tabs.List>
        <Tabs.Content value="entry" className="mt-4 space-y-4">
          {day === null ? (
            <Card className="p-8 text-center text-muted-foreground" role="status">Loading...</Card>
          ) : day.morningSpoons <= 0 ? (
            <BudgetCard wording={wording} onPick={(n) => void save((d) => withBudget(d, n))} />
          ) : (
            <>
              <StatusCard day={day} wording={wording} onChangeBudget={() => void save((d) => withBudget(d, 0))} />
              <button type="button" className={buttonStyles.default} onClick={() => setLogging(true)}>
                Log Activity
              </button>
              <DayLogs day={day} onRemove={(id) => void save((d) => withoutActivity(d, id))} />
              <QuickRest onLog={(a) => void log(a)} />
            </>
          )}
        </Tabs.Content>
        <Tabs.Content value="history" className="mt-4">
          <EnergyHistory />
        </Tabs.Content>
        <Tabs.Content value="analytics" className="mt-4">
          <EnergyAnalytics refreshTrigger={refresh} insightsTitle={wording.insights} />
        </Tabs.Content>
      </Tabs.Root>
      <EnergyLogDialog open={logging} onClose={() => setLogging(false)} unitName={wording.spoons} error={error} onLog={log} />
    </div>
  );
}
