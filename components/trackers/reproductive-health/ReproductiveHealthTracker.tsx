// The reproductive-health page: one day record per date, edited by the
// menstrual and fertility forms, with the calendar, history, analytics, the
// ovulation estimate and BBT chart (unless fertility features are hidden).
import { useCallback, useEffect, useRef, useState } from "react";
import { format } from "date-fns";
import { Tabs } from "radix-ui";
import { Card } from "@/components/ui/Card";
import { confirmDialog, toast } from "@/components/feedback";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { useUser } from "@/components/AppWrapper/UserProvider";
import { useShownDay } from "@/components/shell/useToday";
import { changedRecord } from "@/lib/daily-data/recordChange";
import { getPref } from "@/lib/prefs";
import { onDataChanged } from "@/lib/store/changes";
import { celebrateSave } from "@/lib/trackers/celebrate";
import { HIDE_FERTILITY_PREF, NEW_DAY, type CycleDay, type CycleEntry } from "@/lib/trackers/definitions/reproductive-health";
import { TRACKERS } from "@/lib/trackers/registry";
import { bbtText, calendarMarks, cycleDayOf, dayProblems, typedBbt, deleteDay, fertilityHidden, lmpInUse, readAllDays, loadDay, saveDay } from "@/lib/trackers/reproductive-log";
import { stepDate } from "../DateBar";
import { BbtChart } from "./BbtChart";
import { CycleAnalytics } from "./CycleAnalytics";
import { CycleCalendar } from "./CycleCalendar";
import { FertilityForm, MenstrualForm } from "./CycleForms";
import { DeleteAllReproductive } from "./DeleteAllReproductive";
import { OvulationPrediction } from "./OvulationPrediction";
import { ReproductiveHistory } from "./ReproductiveHistory";
import { UnreadableRowsNote } from "@/components/ui/UnreadableRowsNote";

const TAB = "min-h-11 flex-1 rounded-md px-3 text-sm font-medium data-[state=active]:bg-background data-[state=active]:shadow";
const noonOf = (date: string) => new Date(`${date}T12:00:00`);

function Legend({ showFertility }: { showFertility: boolean }) {
  const item = (swatch: string, label: string) => (
    <span className="flex items-center gap-1">
      <span aria-hidden className={`inline-block h-3 w-3 rounded-full ${swatch}`} />
      {label}
    </span>
  );
  return (
    <div className="flex flex-wrap gap-4 text-sm">
      {item("bg-red-200", "Menstrual Days")}
      {showFertility && item("bg-green-200", "Fertile Days")}
      {showFertility && item("ring-2 ring-purple-500", "Ovulation")}
    </div>
  );
}

export function ReproductiveHealthTracker() {
  const { userPin } = useUser();
  const [showFertility] = useState(() => !fertilityHidden(getPref(HIDE_FERTILITY_PREF)));
  const { day: date, setDay: setDate } = useShownDay();
  const [picking, setPicking] = useState(false);
  const [tab, setTab] = useState("menstrual");
  const [form, setForm] = useState<CycleDay>({ ...NEW_DAY });
  const [temperature, setTemperature] = useState("");
  const [days, setDays] = useState<CycleEntry[]>([]);
  const [unreadable, setUnreadable] = useState(0);
  const [loading, setLoading] = useState(true);
  const [saving, setSaving] = useState(false);

  const reloadList = useCallback(async () => {
    try {
      const read = await readAllDays();
      setDays(read.records);
      setUnreadable(read.unreadable);
    } catch (error) {
      console.error("Failed to load reproductive health entries:", error);
    } finally {
      setLoading(false);
    }
  }, []);

  // The shown day as the page last read or wrote it: a save stores the person's change from it, and a
  // merge that changes the day shows at once, keeping what was typed (changedRecord).
  const loaded = useRef<CycleDay>({ ...NEW_DAY });
  const show = (day: CycleDay) => {
    loaded.current = day;
    setForm(day);
    setTemperature(bbtText(day));
  };

  const openDay = useCallback(async (day: string) => {
    let read: CycleDay = { ...NEW_DAY };
    try {
      read = await loadDay(day);
    } catch (error) {
      console.error("Failed to load reproductive health entry:", error);
    }
    show(read);
  }, []);

  useEffect(() => {
    let current = true;
    void openDay(date);
    void reloadList();
    const follow = () =>
      loadDay(date)
        .then((day) => {
          if (!current) return;
          const before = loaded.current;
          loaded.current = day;
          setForm((shown) => changedRecord(day, before, shown));
          // The temperature box follows the merge unless the person typed in it.
          setTemperature((typed) => (typed === bbtText(before) ? bbtText(day) : typed));
        })
        .catch((error: unknown) => console.error("Failed to load reproductive health entry:", error));
    const stop = onDataChanged((row) => {
      if (row && row.date !== undefined && row.date !== date) return;
      void follow();
      void reloadList();
    });
    return () => {
      current = false;
      stop();
    };
  }, [date, openDay, reloadList]);

  const save = async () => {
    const problems = dayProblems(form, temperature);
    if (problems.length) {
      toast({ title: "Not saved", description: problems.join(" "), variant: "destructive" });
      return;
    }
    setSaving(true);
    try {
      show(await saveDay(date, { ...form, bbt: typedBbt(temperature) }, loaded.current));
    } catch (error) {
      console.error("Failed to save reproductive health entry:", error);
      toast({ title: "Error saving entry", description: "Failed to save reproductive health entry. Please try again.", variant: "destructive" });
      return;
    } finally {
      setSaving(false);
    }
    celebrateSave(TRACKERS["reproductive-health"].celebrationId, userPin);
    toast({ title: "🌙 Reproductive Health Entry Saved!", description: "Your cycle data has been recorded. The cycle spirits are taking notes! ✨" });
    void reloadList();
  };

  const remove = async (entry: CycleEntry) => {
    const yes = await confirmDialog({
      title: "Delete Entry",
      description: "Are you sure you want to delete this reproductive health entry? This action cannot be undone.",
      confirmText: "Delete",
      cancelText: "Cancel",
      destructive: true,
    });
    if (!yes) return;
    try {
      await deleteDay(entry.date);
    } catch (error) {
      console.error("Failed to delete entry:", error);
      toast({ title: "Error deleting entry", description: "Failed to delete entry. Please try again.", variant: "destructive" });
      return;
    }
    toast({ title: "Entry Deleted 🗑️", description: "Reproductive health entry has been removed from your records." });
    void reloadList();
    if (entry.date === date) void openDay(date);
  };

  const choose = (day: string) => {
    setDate(day);
    setPicking(false);
  };
  const update = (patch: Partial<CycleDay>) => setForm((f) => ({ ...f, ...patch }));
  const lmp = lmpInUse(form, days);
  const formProps = { formData: form, updateFormData: update, onSave: () => void save(), isLoading: saving };
  const marks = calendarMarks(days, showFertility);

  return (
    <div className="space-y-4">
      <header className="space-y-1">
        <h1 className="text-2xl font-bold">
          <span aria-hidden className="sm:hidden">🌙 </span>Reproductive Health<span className="hidden sm:inline"> Tracker</span>
          <span aria-hidden className="sm:hidden"> 🌛</span>
        </h1>
        <p className="text-muted-foreground">
          {showFertility ? "Track your menstrual cycle, ovulation signs, and reproductive wellness" : "Track your menstrual cycle and reproductive wellness"}
        </p>
      </header>
      <Card className="space-y-3 p-4">
        <div className="flex items-center justify-between gap-2" role="group" aria-label="Selected day">
          <button type="button" className={buttonStyles.outline} aria-label="Previous day" onClick={() => setDate(stepDate(date, -1))}>
            ←
          </button>
          <button type="button" className={buttonStyles.outline} aria-expanded={picking} onClick={() => setPicking(!picking)}>
            {date ? format(noonOf(date), "EEEE, MMMM d, yyyy") : "Pick a date"}
          </button>
          <button type="button" className={buttonStyles.outline} aria-label="Next day" onClick={() => setDate(stepDate(date, 1))}>
            →
          </button>
        </div>
        {picking && <CycleCalendar className="mx-auto w-fit" selected={date} onSelect={choose} />}
      </Card>
      <Tabs.Root value={tab} onValueChange={setTab}>
        <Tabs.List aria-label="Reproductive health" className="flex flex-wrap gap-1 rounded-lg bg-muted p-1">
          <div className="flex w-full gap-1">
            <Tabs.Trigger value="menstrual" className={TAB}>Menstrual</Tabs.Trigger>
            <Tabs.Trigger value="calendar" className={TAB}>Calendar</Tabs.Trigger>
            <Tabs.Trigger value="history" className={TAB}>History</Tabs.Trigger>
            <Tabs.Trigger value="analytics" className={TAB}>Analytics</Tabs.Trigger>
          </div>
          {showFertility && (
            <div className="flex w-full gap-1">
              <Tabs.Trigger value="fertility" className={TAB}>Ovulation</Tabs.Trigger>
              <Tabs.Trigger value="chart" className={TAB}>BBT Chart</Tabs.Trigger>
            </div>
          )}
        </Tabs.List>
        <UnreadableRowsNote count={unreadable} className="mt-3" />
        <Tabs.Content value="menstrual" className="mt-4">
          <MenstrualForm {...formProps} />
        </Tabs.Content>
        {showFertility && (
          <Tabs.Content value="fertility" className="mt-4">
            <FertilityForm {...formProps} bbtText={temperature} onBbtText={setTemperature} />
          </Tabs.Content>
        )}
        <Tabs.Content value="calendar" className="mt-4 space-y-4">
          <Card className="p-4 text-center">
            {lmp ? (
              <>
                <p className="text-3xl font-bold">Day {cycleDayOf(lmp)}</p>
                <p>of your cycle</p>
                <p className="text-sm text-muted-foreground">LMP: {format(noonOf(lmp), "MMM d, yyyy")}</p>
              </>
            ) : (
              <p>💡 Set your Last Menstrual Period date in the Menstrual tab to see your cycle day</p>
            )}
          </Card>
          <Card className="space-y-3 p-4">
            <h2 className="font-semibold">Cycle Calendar View</h2>
            <p className="text-sm text-muted-foreground">
              {showFertility ? "Visual calendar showing your menstrual cycle, fertile days, and symptoms" : "Visual calendar showing your menstrual cycle and symptoms"}
            </p>
            <CycleCalendar
              className="mx-auto w-fit"
              selected={date}
              onSelect={(day) => {
                choose(day);
                setTab("menstrual");
              }}
              modifiers={marks}
            />
            <Legend showFertility={showFertility} />
          </Card>
        </Tabs.Content>
        <Tabs.Content value="history" className="mt-4">
          <ReproductiveHistory
            entries={days}
            onDelete={(e) => void remove(e)}
            onEdit={(e) => {
              choose(e.date);
              setTab("menstrual");
            }}
          />
        </Tabs.Content>
        <Tabs.Content value="analytics" className="mt-4">
          <CycleAnalytics entries={days} lmpDate={lmp} loading={loading} />
        </Tabs.Content>
        {showFertility && (
          <Tabs.Content value="chart" className="mt-4 space-y-4">
            <OvulationPrediction entries={days} lmpDate={lmp} averageCycleLength={28} loading={loading} />
            <BbtChart entries={days} loading={loading} />
          </Tabs.Content>
        )}
      </Tabs.Root>
      <DeleteAllReproductive onDeleted={() => void Promise.all([reloadList(), openDay(date)])} />
    </div>
  );
}
