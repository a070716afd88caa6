// The bar of the list's selection mode.
import { buttonStyles } from "@/components/feedback/buttonStyles";

type Props = { count: number; total: number; deleting: boolean; onSelectAll: () => void; onClear: () => void; onDelete: () => void; onCancel: () => void };

export function SelectionBar({ count, total, deleting, onSelectAll, onClear, onDelete, onCancel }: Props) {
  const small = "min-h-9 px-3 py-1";
  return (
    <div role="toolbar" aria-label="Selection" className="sticky top-0 z-10 flex flex-wrap items-center gap-2 rounded-lg border border-border bg-card p-3 shadow-sm">
      <span className="text-sm font-medium" aria-live="polite">
        {count} selected
      </span>
      <button type="button" className={`${buttonStyles.outline} ${small}`} onClick={onSelectAll}>
        Select all ({total})
      </button>
      <button type="button" className={`${buttonStyles.outline} ${small}`} onClick={onClear}>
        Clear
      </button>
      <button
        type="button"
        className={`${buttonStyles.destructive} ${small}`}
        disabled={count === 0 || deleting}
        onClick={onDelete}
      >
        {deleting ? "Deleting…" : `Delete ${count}`}
      </button>
      <button type="button" className={`${buttonStyles.ghost} ${small}`} onClick={onCancel}>
        Cancel
      </button>
    </div>
  );
}
