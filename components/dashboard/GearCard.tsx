import { buttonStyles } from "@/components/feedback/buttonStyles";
import { fireListCelebration } from "@/lib/celebrations";
import { newId, type GearItem } from "@/lib/dashboard/dayLists";
import { AddItemField } from "./AddItemField";
import { FoldableCard } from "./FoldableCard";

type Props = {
  items: GearItem[];
  setItems: (items: GearItem[]) => void;
  ticks: Record<string, boolean>;
  setTicks: (ticks: Record<string, boolean>) => void;
  folded: boolean;
  onToggle: () => void;
};

// The gear list stays; its ticks are kept per day.
export function GearCard({ items, setItems, ticks, setTicks, folded, onToggle }: Props) {
  return (
    <FoldableCard title="🎒 Gear Check (Leaving House)" folded={folded} onToggle={onToggle}>
      <AddItemField
        placeholder="Add gear item (meds, kid stuff, etc.)"
        addLabel="Add gear item"
        onAdd={(name) => setItems([...items, { id: newId(), name, essential: false, completed: false }])}
      />
      {items.length === 0 ? (
        <p className="mt-3 text-sm text-muted-foreground">No gear items yet - add some above!</p>
      ) : (
        <ul className="mt-3 grid gap-1">
          {items.map((item) => (
            <li key={item.id} className="flex min-h-11 items-center gap-2">
              <input
                type="checkbox"
                id={`gear-${item.id}`}
                checked={!!ticks[item.id]}
                onChange={() => {
                  if (!ticks[item.id]) fireListCelebration();
                  setTicks({ ...ticks, [item.id]: !ticks[item.id] });
                }}
                className="h-5 w-5"
              />
              <label htmlFor={`gear-${item.id}`} className="flex-1">
                {item.name}
              </label>
              <button type="button" aria-label={`Remove ${item.name}`} className={buttonStyles.ghost} onClick={() => setItems(items.filter((i) => i.id !== item.id))}>
                ×
              </button>
            </li>
          ))}
        </ul>
      )}
    </FoldableCard>
  );
}
