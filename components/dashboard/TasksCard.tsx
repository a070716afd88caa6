import { Trash2 } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { confirmDialog } from "@/lib/feedback/confirm";
import { fireListCelebration } from "@/lib/celebrations";
import { newId, type Task } from "@/lib/dashboard/dayLists";
import { AddItemField } from "./AddItemField";
import { FoldableCard } from "./FoldableCard";

type Props = { tasks: Task[]; setTasks: (tasks: Task[]) => void; folded: boolean; onToggle: () => void };

export function TasksCard({ tasks, setTasks, folded, onToggle }: Props) {
  const done = tasks.filter((task) => task.completed).length;
  const toggle = (task: Task) => {
    if (!task.completed) fireListCelebration();
    setTasks(tasks.map((t) => (t.id === task.id ? { ...t, completed: !t.completed } : t)));
  };
  const clearFinished = async () => {
    if (done > 5) {
      const sure = await confirmDialog({ title: `Clear ${done} completed tasks?`, confirmText: "Clear", destructive: true });
      if (!sure) return;
    }
    setTasks(tasks.filter((task) => !task.completed));
  };
  return (
    <FoldableCard
      title="📦 Today's Tasks"
      folded={folded}
      onToggle={onToggle}
      actions={
        done > 0 && (
          <button type="button" title="Clear all completed tasks" className={buttonStyles.ghost} onClick={() => void clearFinished()}>
            Clear finished ({done})
          </button>
        )
      }
    >
      <AddItemField
        placeholder="Add a task for today..."
        addLabel="Add task"
        onAdd={(text) => setTasks([...tasks, { id: newId(), text, completed: false, subtasks: [], expanded: false }])}
      />
      {tasks.length === 0 ? (
        <p className="mt-3 text-sm text-muted-foreground">No tasks yet - add one above!</p>
      ) : (
        <ul className="mt-3 grid max-h-64 gap-1 overflow-y-auto">
          {tasks.map((task) => (
            <li key={task.id} className="flex min-h-11 items-center gap-2">
              <input type="checkbox" id={`task-${task.id}`} checked={task.completed} onChange={() => toggle(task)} className="h-5 w-5" />
              <label htmlFor={`task-${task.id}`} className={`flex-1 ${task.completed ? "text-muted-foreground line-through" : ""}`}>
                {task.text}
              </label>
              <button type="button" aria-label={`Delete ${task.text}`} className={buttonStyles.ghost} onClick={() => setTasks(tasks.filter((t) => t.id !== task.id))}>
                <Trash2 aria-hidden className="h-4 w-4" />
              </button>
            </li>
          ))}
        </ul>
      )}
    </FoldableCard>
  );
}
