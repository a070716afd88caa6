// "/routines": the profile's routines, with the editor, two-press delete and
// the start of a run.
import { useEffect, useRef, useState } from "react";
import { useNavigate } from "react-router";
import { Pencil, Plus, Trash2 } from "lucide-react";
import { useUser } from "@/components/AppWrapper";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { PageContainer } from "@/components/shell/PageContainer";
import { Card } from "@/components/ui/Card";
import { loadTrackerRegistry, type RegistryRow } from "@/lib/routines/registry";
import { createRoutine, deleteRoutine, loadRoutines, setRoutineTrackers, startRoutineRun, updateRoutine, type Routine, type TimeWindow } from "@/lib/routines/store";
import { RoutineEditor, type RoutineDraft } from "./RoutineEditor";

export const CONFIRM_DELETE_MS = 4_000;
const CARD_WINDOW: Record<TimeWindow, string> = { morning: "🌅 Morning", night: "🌙 Night", custom: "🕐 Anytime" };

/** A delete button that asks for a second press within four seconds. */
function DeleteButton({ name, onDelete }: { name: string; onDelete: () => void }) {
  const [armed, setArmed] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout>>(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);
  const press = () => {
    clearTimeout(timer.current);
    if (armed) return onDelete();
    setArmed(true);
    timer.current = setTimeout(() => setArmed(false), CONFIRM_DELETE_MS);
  };
  return (
    <button type="button" className={armed ? buttonStyles.destructive : buttonStyles.ghost} aria-label={armed ? "Confirm delete" : `Delete ${name}`} onClick={press}>
      {armed ? "Confirm delete" : <Trash2 className="h-4 w-4" aria-hidden="true" />}
    </button>
  );
}

export function RoutinesPage() {
  const { userPin } = useUser();
  const pin = userPin ?? undefined;
  const navigate = useNavigate();
  const [routines, setRoutines] = useState<Routine[]>(() => loadRoutines(pin));
  const [registry, setRegistry] = useState<RegistryRow[]>([]);
  const [editor, setEditor] = useState<{ editing: Routine | null } | null>(null);
  const reload = () => setRoutines(loadRoutines(pin));

  useEffect(() => {
    setRoutines(loadRoutines(pin));
    loadTrackerRegistry().then(setRegistry, (error) => console.error("Failed to load the tracker list:", error));
  }, [pin]);

  const save = (draft: RoutineDraft) => {
    const editing = editor?.editing;
    if (editing) {
      updateRoutine(pin, editing.id, { name: draft.name.trim(), emoji: draft.emoji || "📋", timeWindow: draft.timeWindow });
      setRoutineTrackers(pin, editing.id, draft.trackers);
    } else {
      const created = createRoutine(pin, { name: draft.name, emoji: draft.emoji, timeWindow: draft.timeWindow });
      if (created) setRoutineTrackers(pin, created.id, draft.trackers);
    }
    setEditor(null);
    reload();
  };

  const run = (routine: Routine) => {
    startRoutineRun(pin, routine.id);
    navigate(`/routines/run?id=${encodeURIComponent(routine.id)}`);
  };

  return (
    <PageContainer currentPage="routines">
      <div className="mx-auto max-w-3xl space-y-4 p-4">
        <div className="flex flex-wrap items-start justify-between gap-3">
          <div>
            <h1 className="text-2xl font-bold">Routines</h1>
            <p className="text-muted-foreground">Log a set of trackers together — one flow instead of opening each one.</p>
          </div>
          <button type="button" className={buttonStyles.default} onClick={() => setEditor({ editing: null })}>
            <Plus className="h-4 w-4" aria-hidden="true" /> New Routine
          </button>
        </div>
        {routines.length === 0 && (
          <Card className="space-y-3 p-6 text-center">
            <p>No routines yet. Build one for your Morning, Night, or Pre-Meal check-ins.</p>
            <button type="button" className={buttonStyles.outline} onClick={() => setEditor({ editing: null })}>Create your first routine</button>
          </Card>
        )}
        <ul className="space-y-3">
          {routines.map((routine) => (
            <li key={routine.id}>
              <Card className="flex flex-wrap items-center gap-3 p-4">
                <span className="text-2xl" aria-hidden="true">{routine.emoji}</span>
                <span className="min-w-0 flex-1">
                  <span className="block font-semibold">{routine.name}</span>
                  <span className="text-sm text-muted-foreground">
                    <span className="mr-2 rounded-full bg-muted px-2 py-0.5 text-xs">{CARD_WINDOW[routine.timeWindow]}</span>
                    {`${routine.trackers.length} tracker${routine.trackers.length === 1 ? "" : "s"}`}
                  </span>
                </span>
                <button type="button" className={buttonStyles.default} disabled={routine.trackers.length === 0} onClick={() => run(routine)}>Run</button>
                <button type="button" className={buttonStyles.ghost} aria-label={`Edit ${routine.name}`} onClick={() => setEditor({ editing: routine })}>
                  <Pencil className="h-4 w-4" aria-hidden="true" />
                </button>
                <DeleteButton name={routine.name} onDelete={() => (deleteRoutine(pin, routine.id), reload())} />
              </Card>
            </li>
          ))}
        </ul>
      </div>
      {editor && <RoutineEditor open editing={editor.editing} routines={routines} registry={registry} onClose={() => setEditor(null)} onSave={save} />}
    </PageContainer>
  );
}
