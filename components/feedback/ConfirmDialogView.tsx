import type { ConfirmOptions } from "@/lib/feedback/confirm";
import { SimpleDialog } from "@/components/ui/SimpleDialog";
import { buttonStyles } from "./buttonStyles";

type Props = { options: ConfirmOptions | null; onAnswer: (confirmed: boolean) => void };

// A yes/no dialog. Escape, a click outside and the cancel button answer no.
export function ConfirmDialogView({ options, onAnswer }: Props) {
  return (
    <SimpleDialog
      open={options !== null}
      onOpenChange={(open) => open || onAnswer(false)}
      title={options?.title ?? "Are you sure?"}
      description={options?.description && <span className="block whitespace-pre-line text-left">{options.description}</span>}
      widthClass="max-w-sm"
    >
      <div className="flex flex-col-reverse gap-2 sm:flex-row sm:justify-end">
        <button type="button" className={buttonStyles.outline} onClick={() => onAnswer(false)}>
          {options?.cancelText ?? "Cancel"}
        </button>
        <button
          type="button"
          className={options?.destructive ? buttonStyles.destructive : buttonStyles.default}
          onClick={() => onAnswer(true)}
        >
          {options?.confirmText ?? "Confirm"}
        </button>
      </div>
    </SimpleDialog>
  );
}
