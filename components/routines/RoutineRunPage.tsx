// "/routines/run?id=<id>": a running routine's trackers with today's state and
// the quick actions (log now, copy last, didn't bother me, skip).
import { Link, useSearchParams } from "react-router";
import { useUser } from "@/components/AppWrapper";
import { toast } from "@/components/feedback";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { PageContainer } from "@/components/shell/PageContainer";
import { Card } from "@/components/ui/Card";
import { copyLastEntryToToday, recordZeroReport, removeZeroReport } from "@/lib/routines/copyLast";
import type { RegistryRow } from "@/lib/routines/registry";
import type { RoutineDay } from "@/lib/routines/steps";
import { addCleared, addSkipped, removeCleared, removeSkipped } from "@/lib/routines/store";
import { withRoutineParam } from "@/lib/shell/entryDate";
import { formatLocalDate } from "@/lib/store";
import { useRoutineDay } from "./useRoutineDay";

/** "today 9:05", "yesterday 21:40", or "Jun 3, 9:05". */
export function whenText(time: number, now = new Date()): string {
  const d = new Date(time);
  const clock = `${d.getHours()}:${String(d.getMinutes()).padStart(2, "0")}`;
  const day = formatLocalDate(d);
  if (day === formatLocalDate(now)) return `today ${clock}`;
  if (day === formatLocalDate(new Date(now.getFullYear(), now.getMonth(), now.getDate() - 1))) return `yesterday ${clock}`;
  return `${d.toLocaleDateString(undefined, { month: "short", day: "numeric" })}, ${clock}`;
}

function statusLine(tracker: RegistryRow, day: RoutineDay): string {
  const status = day.status.get(tracker.id);
  if (status?.logged && !tracker.statusUnsupported) return status.label ? `Logged today: ${status.label}` : "Logged today";
  if (day.cleared.has(tracker.id)) return " Didn't bother me today 👍";
  if (day.skipped.has(tracker.id)) return " Skipped — hidden for now";
  if (tracker.statusUnsupported) return " Log on the tracker · ✓ status coming soon";
  const last = day.lastLogged.get(tracker.id);
  return last === undefined ? "Not logged yet" : `Last logged ${whenText(last)}`;
}

export const canCopy = (tracker: RegistryRow, day: RoutineDay) => !tracker.statusUnsupported && !tracker.copyUnsupported && day.copyable.has(tracker.id);

/** Runs "Copy last" and says how it went; true when an entry was copied. */
export async function copyWithToasts(tracker: RegistryRow, texts: { copied: (date: string) => string; none: string }): Promise<boolean> {
  try {
    const outcome = await copyLastEntryToToday(tracker, formatLocalDate());
    if (outcome.result === "copied") {
      toast({ title: `${tracker.emoji} ${tracker.label} — copied`, description: texts.copied(outcome.sourceDate) });
      return true;
    }
    if (outcome.result === "no-prior") {
      toast({ title: "Nothing to copy yet", description: texts.none, variant: "destructive" });
      return false;
    }
  } catch (error) {
    console.error("Failed to copy last entry:", error);
  }
  toast({ title: "Couldn't copy", description: `Open ${tracker.label} and log it directly.`, variant: "destructive" });
  return false;
}

export function RoutineRunPage() {
  const { userPin } = useUser();
  const pin = userPin ?? undefined;
  const [params] = useSearchParams();
  const [view, reload] = useRoutineDay(pin, params.get("id"));

  if (view === undefined) return <PageContainer currentPage="routines-run"><p className="p-4" role="status">Loading routine...</p></PageContainer>;
  if (view === null)
    return (
      <PageContainer currentPage="routines-run">
        <div className="mx-auto max-w-3xl space-y-3 p-4">
          <p>Routine not found.</p>
          <Link to="/routines" className={buttonStyles.outline}>Back to Routines</Link>
        </div>
      </PageContainer>
    );

  const { routine, trackers, day } = view;
  const today = formatLocalDate();
  const allDone = trackers.every((t) => day.done.has(t.id));
  const act = (work: () => unknown) => async () => {
    await work();
    reload();
  };

  return (
    <PageContainer currentPage="routines-run">
      <div className="mx-auto max-w-3xl space-y-4 p-4">
        <Link to="/routines" className="text-sm text-primary underline">
          <span aria-hidden="true">←</span> Routines
        </Link>
        <div className="flex flex-wrap items-center justify-between gap-2">
          <h1 className="text-2xl font-bold">{`${routine.emoji} ${routine.name}`}</h1>
          <span className="rounded-full bg-muted px-3 py-1 text-sm" role="status">
            {allDone ? " All done ✓" : `${trackers.filter((t) => day.done.has(t.id)).length} of ${trackers.length} done today`}
          </span>
        </div>
        <ul className="space-y-2">
          {trackers.map((tracker) => {
            const cleared = day.cleared.has(tracker.id);
            const skipped = day.skipped.has(tracker.id);
            const logged = !tracker.statusUnsupported && day.status.get(tracker.id)?.logged;
            const logHref = withRoutineParam(tracker.href, routine.id);
            return (
              <li key={tracker.id}>
                <Card className={`flex flex-wrap items-center gap-2 p-3 ${skipped ? "opacity-60" : ""}`}>
                  <span className="text-xl" aria-hidden="true">{tracker.emoji}</span>
                  <span className="min-w-0 flex-1">
                    <span className="block font-medium">{tracker.label}</span>
                    <span className="block text-sm text-muted-foreground">{statusLine(tracker, day)}</span>
                  </span>
                  <span role="group" aria-label={tracker.label} className="flex flex-wrap gap-2">
                  {cleared ? (
                    <>
                      <button type="button" className={buttonStyles.outline} onClick={act(() => (removeCleared(pin, routine.id, today, tracker.id), removeZeroReport(today, tracker.id)))}>Undo</button>
                      <Link to={logHref} className={buttonStyles.ghost}>Log</Link>
                    </>
                  ) : skipped ? (
                    <button type="button" className={buttonStyles.outline} onClick={act(() => removeSkipped(pin, routine.id, today, tracker.id))}>Unskip</button>
                  ) : logged ? (
                    <Link to={logHref} className={buttonStyles.ghost}>Log again</Link>
                  ) : (
                    <>
                      {canCopy(tracker, day) && (
                        <button
                          type="button"
                          className={buttonStyles.outline}
                          onClick={act(() =>
                            copyWithToasts(tracker, {
                              copied: (date) => `Cloned your entry from ${date}. Tweak or remove it on the tracker's Edit/Delete.`,
                              none: `No earlier ${tracker.label} entry to copy from.`,
                            }),
                          )}
                        >
                          Copy last
                        </button>
                      )}
                      <button
                        type="button"
                        className={buttonStyles.outline}
                        onClick={act(() => {
                          addCleared(pin, routine.id, today, tracker.id);
                          removeSkipped(pin, routine.id, today, tracker.id);
                          return recordZeroReport(today, tracker.id, routine.id);
                        })}
                      >
                        Didn't bother me
                      </button>
                      <button type="button" className={buttonStyles.ghost} onClick={act(() => addSkipped(pin, routine.id, today, tracker.id))}>Skip</button>
                      <Link to={logHref} className={buttonStyles.default}>Log now</Link>
                    </>
                  )}
                  </span>
                </Card>
              </li>
            );
          })}
        </ul>
        <Link to="/journal" className={allDone ? buttonStyles.default : buttonStyles.outline}>{allDone ? "All done — open Journal" : "Open Journal"}</Link>
      </div>
    </PageContainer>
  );
}
