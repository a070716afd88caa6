import type { ReactNode } from "react";
import { ChevronDown, ChevronRight } from "lucide-react";
import { Card } from "@/components/ui/Card";

type Props = { title: ReactNode; folded: boolean; onToggle: () => void; actions?: ReactNode; children: ReactNode };

// A dashboard card whose header folds it; the header's own buttons do not.
export function FoldableCard({ title, folded, onToggle, actions, children }: Props) {
  return (
    <Card className="p-5">
      <div className="flex flex-wrap items-center gap-2">
        <button
          type="button"
          aria-expanded={!folded}
          onClick={onToggle}
          className="flex min-h-11 min-w-0 flex-1 items-center gap-2 text-left text-lg font-semibold"
        >
          {folded ? <ChevronRight aria-hidden className="h-5 w-5" /> : <ChevronDown aria-hidden className="h-5 w-5" />}
          {title}
        </button>
        {actions}
      </div>
      {!folded && <div className="mt-3">{children}</div>}
    </Card>
  );
}
