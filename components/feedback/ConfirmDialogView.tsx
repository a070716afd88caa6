import { Dialog } from "radix-ui";
import type { ConfirmOptions } from "@/lib/feedback/confirm";
import { buttonStyles } from "./buttonStyles";

type Props = { options: ConfirmOptions | null; onAnswer: (confirmed: boolean) => void };

// A yes/no dialog. Escape, a click outside and the cancel button answer no.
export function ConfirmDialogView({ options, onAnswer }: Props) {
  return (
    <Dialog.Root open={options !== null} onOpenChange={(open) => open || onAnswer(false)}>
      <Dialog.Portal>
        <Dialog.Overlay className="fixed inset-0 z-50 bg-black/60" />
        <Dialog.Content
          role="alertdialog"
          className="fixed left-1/2 top-1/2 z-50 grid w-[calc(100%-2rem)] max-w-sm -translate-x-1/2 -translate-y-1/2 gap-4 rounded-lg border border-border bg-card p-6 text-card-foreground shadow-lg"
          {...(options?.description ? {} : { "aria-describedby": undefined })}
        >
          <Dialog.Title className="text-lg font-semibold">{options?.title ?? "Are you sure?"}</Dialog.Title>
          {options?.description && (
            <Dialog.Description className="whitespace-pre-line text-left text-sm text-muted-foreground">
              {options.description}
            </Dialog.Description>
          )}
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
        </Dialog.Content>
      </Dialog.Portal>
    </Dialog.Root>
  );
}
