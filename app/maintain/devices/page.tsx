import { useEffect, useState } from "react";
import { Link } from "react-router";
import { Plus } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { BackLink } from "@/components/hubs/BackLink";
import { TimerCard } from "@/components/records/devices/TimerCard";
import { emptyTimerForm, TimerFormDialog } from "@/components/records/devices/TimerFormDialog";
import { PageContainer } from "@/components/shell/PageContainer";
import { toast } from "@/lib/feedback/toast";
import { formFromTimer, formProblem, readTimers, saveTimer, stopTimer, type DeviceTimer, type SaveMode, type TimerForm } from "@/lib/records/devices";
import { UnreadableRowsNote } from "@/components/ui/UnreadableRowsNote";

type FormState = { open: boolean; mode: SaveMode; initial: TimerForm };

export default function DevicesPage() {
  const [timers, setTimers] = useState<DeviceTimer[]>([]);
  const [unreadable, setUnreadable] = useState(0);
  const [form, setForm] = useState<FormState>({ open: false, mode: { kind: "start" }, initial: emptyTimerForm() });

  useEffect(() => {
    readTimers()
      .then((read) => {
        setTimers(read.records);
        setUnreadable(read.unreadable);
      })
      .catch((error) => {
        console.error("Error loading device timers:", error);
        setTimers([]);
      });
  }, []);

  const openFor = (mode: SaveMode) =>
    setForm({ open: true, mode, initial: mode.kind === "start" ? emptyTimerForm() : formFromTimer(mode.timer) });

  const save = async (values: TimerForm) => {
    const problem = formProblem(values);
    if (problem) {
      toast({ ...problem, variant: "destructive" });
      throw new Error(problem.title);
    }
    try {
      const timer = await saveTimer(values, form.mode);
      setTimers((list) => [...list.filter((t) => t.id !== timer.id), timer]);
      setForm((old) => ({ ...old, open: false }));
      if (form.mode.kind === "start")
        toast({ title: "⏰ Timer Started", description: `${timer.name} is running. Change by ${new Date(timer.expires_at).toLocaleDateString(undefined, { dateStyle: "short" })}.` });
      else if (form.mode.kind === "restart") toast({ title: "🔄 Timer Restarted", description: `${timer.name} has been restarted.` });
      else toast({ title: "Timer Updated", description: `${timer.name} has been updated.` });
    } catch (error) {
      console.error("❌ Failed to save device timer:", error);
      toast({ title: "Error", description: "Failed to save timer. Please try again.", variant: "destructive" });
      throw error;
    }
  };

  const restart = (timer: DeviceTimer) => {
    openFor({ kind: "restart", timer });
    toast({ title: "🔄 Ready to restart", description: "Form is filled — hit 'Restart Timer' once you've changed it." });
  };

  const stop = async (timer: DeviceTimer) => {
    try {
      await stopTimer(timer);
      setTimers((list) => list.filter((t) => t.id !== timer.id));
      toast({ title: "⏹️ Timer Stopped", description: `${timer.name} has been removed.` });
    } catch (error) {
      console.error("❌ Failed to stop device timer:", error);
      toast({ title: "Error", description: "Failed to stop timer. Please try again.", variant: "destructive" });
    }
  };

  const sorted = [...timers].sort((a, b) => a.expires_at.localeCompare(b.expires_at));

  return (
    <PageContainer currentPage="maintain">
      <div className="mx-auto max-w-[48rem] space-y-5">
        <header>
          <h1 className="text-3xl font-bold">Devices & Timers</h1>
          <p className="text-muted-foreground">Sensors, pump sites, injectables, lines, dressings — track when each needs changing</p>
        </header>
        <UnreadableRowsNote count={unreadable} noun={{ one: "saved device timer", many: "saved device timers" }} />
        <button type="button" className={buttonStyles.default} onClick={() => openFor({ kind: "start" })}>
          <Plus aria-hidden className="h-4 w-4" /> Add Device / Timer
        </button>
        {sorted.length === 0 ? (
          <p className="rounded-md border border-dashed border-border p-6 text-center text-muted-foreground">
            No active timers yet. Add one above to start tracking when it needs changing.
          </p>
        ) : (
          <ul className="space-y-3">
            {sorted.map((timer) => (
              <li key={timer.id}>
                <TimerCard timer={timer} onEdit={() => openFor({ kind: "edit", timer })} onRestart={() => restart(timer)} onStop={() => void stop(timer)} />
              </li>
            ))}
          </ul>
        )}
        <Link to="/maintain/devices/history" className="block font-medium text-primary underline-offset-4 hover:underline">
          📋 Device change history & early failures
        </Link>
        <BackLink text="Back to Maintain" to="/maintain" />
      </div>
      <TimerFormDialog open={form.open} mode={form.mode} initial={form.initial} onOpenChange={(open) => setForm((old) => ({ ...old, open }))} onSave={save} />
    </PageContainer>
  );
}
