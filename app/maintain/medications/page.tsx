import { useEffect, useRef, useState } from "react";
import { Link } from "react-router";
import { ChevronLeft, ChevronRight } from "lucide-react";
import { BackLink } from "@/components/hubs/BackLink";
import { DoseLine } from "@/components/records/adherence/DoseLine";
import { WeekStrip } from "@/components/records/adherence/WeekStrip";
import { useMedications } from "@/components/records/medications/useMedications";
import { PageContainer } from "@/components/shell/PageContainer";
import { useShownDay } from "@/components/shell/useToday";
import { Card } from "@/components/ui/Card";
import {
  allTicked,
  carryOverDeviceTicks,
  changeDoseTicks,
  groupByBucket,
  isAdherenceChange,
  loadDoseTicks,
  slotsOfDay,
  takenMapOf,
  takenSummary,
  tickStamp,
  withDose,
  type DoseSlot,
  type DoseTick,
} from "@/lib/records/adherence";
import { addDays, noonOf } from "@/lib/records/medications/dates";
import { onDataChanged } from "@/lib/store/changes";

function dayLabel(day: string, today: string): string {
  if (day === today) return "Today";
  if (day === addDays(today, -1)) return "Yesterday";
  return noonOf(day).toLocaleDateString("en-US", { weekday: "short", month: "short", day: "numeric" });
}

const NAV = "min-h-11 min-w-11 rounded-md border border-input hover:bg-accent disabled:opacity-40";

export default function TodaysMedicationsPage() {
  const { medications, isLoading } = useMedications();
  const { today, day, setDay } = useShownDay();
  const [ticks, setTicks] = useState<DoseTick[] | undefined>();
  const [saveFailed, setSaveFailed] = useState(false);
  const [showWeek, setShowWeek] = useState(false);
  const isToday = day === today;

  useEffect(() => setTicks(undefined), [day]);
  // Ticks written since a read started: that read is older than what is shown, and is not shown.
  const writes = useRef(0);
  const shownDay = useRef(day);
  shownDay.current = day;
  // The day's ticks come from its record (this device's older ticks carried in
  // first), and again when the page is shown or the store announces a change
  // (a sync or inbox merge may have brought the other device's ticks).
  useEffect(() => {
    if (isLoading) return;
    let live = true;
    const load = () => {
      const writesBefore = writes.current;
      return carryOverDeviceTicks(medications)
        .then(() => loadDoseTicks(day))
        .then(
          (loaded) => live && writes.current === writesBefore && setTicks(loaded),
          (error: unknown) => {
            console.error("Failed to load adherence:", error);
            if (live) setTicks((shown) => shown ?? []);
          },
        );
    };
    void load();
    const onShown = () => {
      if (document.visibilityState === "visible") void load();
    };
    document.addEventListener("visibilitychange", onShown);
    const stopListening = onDataChanged((row) => {
      if (isAdherenceChange(row)) void load();
    });
    return () => {
      live = false;
      document.removeEventListener("visibilitychange", onShown);
      stopListening();
    };
  }, [day, isLoading, medications]);

  const slots = slotsOfDay(medications, day);
  const groups = groupByBucket(slots);
  const taken = ticks && takenMapOf(ticks);

  // A change is shown at once and applied to the day's record as stored, so
  // ticks a merge brought meanwhile are kept; the page then shows what was saved.
  const change = (shown: readonly DoseTick[], apply: (ticks: DoseTick[]) => DoseTick[]) => {
    const changedDay = day;
    writes.current += 1;
    setTicks(apply([...shown]));
    changeDoseTicks(changedDay, slots, apply)
      .then((saved) => {
        setSaveFailed(false);
        if (shownDay.current === changedDay) setTicks(saved);
      })
      .catch((error) => {
        console.error("Failed to save adherence:", error);
        setSaveFailed(true);
      });
  };
  const tickTime = () => tickStamp(day, today);
  const toggle = (slot: DoseSlot) => {
    if (!ticks) return;
    const takenNow = !ticks.some((tick) => tick.id === slot.key);
    const at = tickTime();
    change(ticks, (stored) => withDose(stored, slot.key, takenNow, at));
  };
  const takeAll = (group: readonly DoseSlot[]) => {
    if (!ticks) return;
    const at = tickTime();
    change(ticks, (stored) =>
      allTicked(
        stored,
        group.map((slot) => slot.key),
        at,
      ),
    );
  };

  const takenCount = taken ? slots.filter((slot) => slot.key in taken).length : 0;
  const onList = medications.some((m) => m.dailyMaintain === true);

  return (
    <PageContainer currentPage="maintain">
      <div className="mx-auto max-w-[42rem] space-y-5">
        <header>
          <h1 className="text-3xl font-bold">Today's Medications</h1>
          <p className="text-muted-foreground">Tap each one as you take it — resets every day</p>
        </header>

        <nav className="flex items-center justify-between gap-2" aria-label="Day">
          <button type="button" className={NAV} aria-label="Previous day" onClick={() => setDay(addDays(day, -1))}>
            <ChevronLeft aria-hidden className="mx-auto h-5 w-5" />
          </button>
          <p className="font-semibold" aria-live="polite">
            {dayLabel(day, today)}
          </p>
          <button type="button" className={NAV} aria-label="Next day" disabled={isToday} onClick={() => setDay(addDays(day, 1))}>
            <ChevronRight aria-hidden className="mx-auto h-5 w-5" />
          </button>
        </nav>

        {saveFailed && (
          <div role="alert" className="rounded-md border border-destructive bg-destructive/10 p-3 text-sm text-destructive">
            Couldn't save adherence
          </div>
        )}

        {taken && slots.length > 0 && (
          <p role="status" className="text-center font-medium">
            {takenSummary(takenCount, slots.length, isToday)}
            {takenCount === slots.length && " 💜"}
          </p>
        )}

        {!isLoading && slots.length === 0 && (
          <Card className="p-6 text-center">
            <h2 className="font-semibold">No daily meds yet</h2>
            <p className="text-sm text-muted-foreground">
              In <Link to="/medications" className="text-primary underline">Manage → Medications</Link>, switch on “Add to my daily Maintain checklist?” for the
              medications you take on a schedule.
            </p>
          </Card>
        )}

        {taken &&
          groups.map(({ bucket, slots: group }) => {
            const header = groups.length > 1 || group.length > 1;
            const allTaken = group.every((slot) => slot.key in taken);
            return (
              <section key={bucket.key} className="space-y-2" aria-label={groups.length > 1 ? bucket.label : undefined}>
                {header && (
                  <div className="flex items-center justify-between">
                    <h2 className="font-semibold">{groups.length > 1 ? bucket.label : ""}</h2>
                    {!allTaken && (
                      <button type="button" className="min-h-9 rounded-md px-2 text-sm font-medium text-primary hover:bg-accent" onClick={() => takeAll(group)}>
                        ✓ Take all{groups.length === 1 && " for today"}
                      </button>
                    )}
                  </div>
                )}
                {group.map((slot) => (
                  <DoseLine key={slot.key} slot={slot} takenAt={taken[slot.key]} isToday={isToday} onToggle={() => toggle(slot)} />
                ))}
              </section>
            );
          })}

        {onList && (
          <div className="space-y-2">
            <button type="button" className="min-h-11 text-sm font-medium text-primary" aria-expanded={showWeek} onClick={() => setShowWeek(!showWeek)}>
              {showWeek ? "Hide" : "Show"} last 7 days
            </button>
            {showWeek && <WeekStrip meds={medications} day={day} ticks={ticks} />}
          </div>
        )}

        <div className="flex flex-col gap-2 text-sm">
          <Link to="/maintain/medications/history" className="font-medium text-primary underline-offset-4 hover:underline">
            📈 Full adherence history & analytics
          </Link>
          <Link to="/medications" className="font-medium text-primary underline-offset-4 hover:underline">
            Manage full medication list →
          </Link>
        </div>
        <BackLink text="Back to Maintain" to="/maintain" />
      </div>
    </PageContainer>
  );
}
