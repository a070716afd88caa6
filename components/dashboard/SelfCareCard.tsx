import { useEffect, useState } from "react";
import { useNavigate } from "react-router";
import { ArrowRight, Settings, Trash2 } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { fireListCelebration } from "@/lib/celebrations";
import { DEFAULT_SELF_CARE, listKeys, newId, type SelfCareItem } from "@/lib/dashboard/dayLists";
import { loadSelfCareRow, rowItemsOf, saveSelfCareChange } from "@/lib/dashboard/selfCareRow";
import { formatLocalDate } from "@/lib/store";
import { onDataChanged } from "@/lib/store/changes";
import { AddItemField } from "./AddItemField";
import { FoldableCard } from "./FoldableCard";
import { useStoredJson, useStoredList } from "./useStoredJson";

export function SelfCareCard({ folded, onToggle }: { folded: boolean; onToggle: () => void }) {
  const keys = listKeys();
  const navigate = useNavigate();
  const [items, setItems] = useStoredList<SelfCareItem>(keys.selfCareItems, keys.selfCareItemRemovals, DEFAULT_SELF_CARE);
  const [state, setState] = useStoredJson<Record<string, boolean>>(keys.selfCareState, {});
  const [editMode, setEditMode] = useState(false);
  const checked = items.filter((item) => state[item.id]).length;

  const change = (nextItems: SelfCareItem[], nextState: Record<string, boolean>) => {
    setItems(nextItems);
    setState(nextState);
    // Also written into the profile's database; that write failing is not shown.
    saveSelfCareChange(formatLocalDate(), rowItemsOf(items, state), rowItemsOf(nextItems, nextState)).catch(() => {});
  };

  // A tick or untick a paired device made today shows here once a merge brought it.
  useEffect(
    () =>
      onDataChanged(() => {
        loadSelfCareRow(formatLocalDate())
          .then((rows = []) => {
            const ticks = new Map(rows.map((r) => [r.id, r.checked]));
            const changed = items.filter((item) => ticks.has(item.id) && ticks.get(item.id) !== !!state[item.id]);
            if (changed.length > 0) setState({ ...state, ...Object.fromEntries(changed.map((item) => [item.id, ticks.get(item.id)!])) });
          })
          .catch((error: unknown) => console.error("Failed to read the day's self-care:", error));
      }),
    [items, state, setState],
  );

  return (
    <FoldableCard
      title={`Did You Take Care of You? (${checked}/${items.length})`}
      folded={folded}
      onToggle={onToggle}
      actions={
        <button type="button" aria-label="Edit self-care items" aria-pressed={editMode} className={buttonStyles.ghost} onClick={() => setEditMode(!editMode)}>
          <Settings aria-hidden className="h-4 w-4" />
        </button>
      }
    >
      <ul className="grid gap-1">
        {items.map((item) => (
          <li key={item.id} className="group flex min-h-11 items-center gap-2">
            <input
              type="checkbox"
              id={`selfcare-${item.id}`}
              checked={!!state[item.id]}
              onChange={() => {
                if (!state[item.id]) fireListCelebration();
                change(items, { ...state, [item.id]: !state[item.id] });
              }}
              className="h-5 w-5"
            />
            <label htmlFor={`selfcare-${item.id}`} className={`flex-1 ${state[item.id] ? "text-muted-foreground line-through" : ""}`}>
              {item.label}
            </label>
            {item.link && (
              <button
                type="button"
                aria-label={`Open ${item.label}`}
                className={`${buttonStyles.ghost} md:opacity-0 md:group-hover:opacity-100 md:focus-visible:opacity-100`}
                onClick={() => navigate(item.link!)}
              >
                <ArrowRight aria-hidden className="h-4 w-4" />
              </button>
            )}
            {editMode && (
              <button type="button" aria-label={`Delete ${item.label}`} className={buttonStyles.ghost} onClick={() => change(items.filter((i) => i.id !== item.id), state)}>
                <Trash2 aria-hidden className="h-4 w-4" />
              </button>
            )}
          </li>
        ))}
      </ul>
      {editMode && (
        <div className="mt-3">
          <AddItemField placeholder="Add self-care item..." addLabel="Add self-care item" onAdd={(label) => change([...items, { id: newId(), label }], state)} />
        </div>
      )}
      {items.length > 0 && checked === items.length && <p className="mt-3 font-medium">✨ You took care of your whole meat suit today!</p>}
    </FoldableCard>
  );
}
