// The bar at the bottom of a tracker page opened from a routine run (the
// address carries `routine`): the step, "Copy last", "Skip", and the way to
// the next tracker or to the end of the routine. Mounted once in the layout.
import { Link, useLocation, useNavigate } from "react-router";
import { useUser } from "@/components/AppWrapper";
import { toast } from "@/components/feedback";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { currentTracker, nextTracker } from "@/lib/routines/steps";
import { addSkipped, endRoutineRun } from "@/lib/routines/store";
import { withRoutineParam } from "@/lib/shell/entryDate";
import { formatLocalDate } from "@/lib/store";
import { canCopy, copyWithToasts } from "./RoutineRunPage";
import { useRoutineDay } from "./useRoutineDay";

export function RoutineBar() {
  const { userPin } = useUser();
  const pin = userPin ?? undefined;
  const location = useLocation();
  const navigate = useNavigate();
  const routineId = new URLSearchParams(location.search).get("routine");
  const [view, reload] = useRoutineDay(pin, routineId, location.pathname + location.search);
  if (!routineId || !view) return null;

  const { routine, trackers, day } = view;
  const current = currentTracker(trackers, location.pathname, location.search);
  const next = nextTracker(trackers, day.done, current?.id);
  const runPage = `/routines/run?id=${encodeURIComponent(routine.id)}`;
  const advance = () => navigate(next ? withRoutineParam(next.href, routine.id) : runPage);
  const finish = () => {
    endRoutineRun(pin, routine.id);
    toast({ title: `${routine.emoji} ${routine.name} — done ✓`, description: "Routine finished. Run it again anytime." });
    navigate("/routines");
  };

  return (
    <nav aria-label="Routine" className="sticky bottom-0 z-40 flex flex-wrap items-center gap-2 border-t border-border bg-card/95 px-4 py-2 text-sm shadow-lg backdrop-blur">
      <Link to={runPage} className="font-medium underline">{`${routine.emoji} ${routine.name}`}</Link>
      {current && <span className="text-muted-foreground">{`Step ${trackers.indexOf(current) + 1} of ${trackers.length}`}</span>}
      <span className="ml-auto flex flex-wrap gap-2">
        {current && canCopy(current, day) && (
          <button
            type="button"
            className={buttonStyles.outline}
            title="Copy this tracker's last entry into today, then advance"
            onClick={async () => {
              const copied = await copyWithToasts(current, { copied: (date) => `From ${date}. Edit on the tracker if needed.`, none: `No earlier ${current.label} entry.` });
              if (copied) advance();
              else reload();
            }}
          >
            Copy last
          </button>
        )}
        {current && (
          <button
            type="button"
            className={buttonStyles.outline}
            title="Skip this one for now and move on (you can unskip in the routine)"
            onClick={() => {
              addSkipped(pin, routine.id, formatLocalDate(), current.id);
              const after = nextTracker(trackers, new Set([...day.done, current.id]), current.id);
              navigate(after ? withRoutineParam(after.href, routine.id) : runPage);
            }}
          >
            Skip
          </button>
        )}
        {next ? (
          <>
            <button type="button" className={buttonStyles.ghost} title="I'm done with this routine — finish now (you don't have to log everything)" onClick={finish}>Finish</button>
            <Link to={withRoutineParam(next.href, routine.id)} className={buttonStyles.default}>{`Next: ${next.emoji}${next.label}`}</Link>
          </>
        ) : (
          <button type="button" className={buttonStyles.default} title="Finish this routine" onClick={finish}>All done ✓</button>
        )}
      </span>
    </nav>
  );
}
