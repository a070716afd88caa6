import type { ReactNode } from "react";
import { Dialog } from "radix-ui";
import { X } from "lucide-react";
import { leaveEscapeToControl } from "@/components/ui/escapeInside";
import { useDialogFocus } from "@/components/ui/useDialogFocus";
import { KeyboardAwareScroll } from "./KeyboardAwareScroll";

type Props = { open: boolean; onOpenChange: (open: boolean) => void; title: ReactNode; description?: ReactNode; children: ReactNode; widthClass?: string };

/** The dialog that collects one event: scrolls inside 90% of the viewport, with a large Close button. */
export function EntryDialog({ open, onOpenChange, title, description, children, widthClass = "max-w-3xl" }: Props) {
  const focus = useDialogFocus<HTMLDivElement>();
  return (
    <Dialog.Root open={open} onOpenChange={onOpenChange}>
      <Dialog.Portal>
        <Dialog.Overlay className="fixed inset-0 z-50 bg-black/60" />
        <Dialog.Content
          {...focus}
          onEscapeKeyDown={leaveEscapeToControl}
          {...(description ? {} : { "aria-describedby": undefined })}
          className={`fixed left-1/2 top-1/2 z-50 max-h-[90dvh] w-[calc(100%-2rem)] ${widthClass} -translate-x-1/2 -translate-y-1/2 overflow-y-auto rounded-lg border border-border bg-card p-6 pb-[max(1.5rem,env(safe-area-inset-bottom))] text-card-foreground shadow-lg`}
        >
          <Dialog.Title className="pr-12 text-lg font-semibold">{title}</Dialog.Title>
          {description && <Dialog.Description className="mt-1 text-sm text-muted-foreground">{description}</Dialog.Description>}
          <Dialog.Close aria-label="Close" className="absolute right-3 top-3 inline-flex h-11 w-11 items-center justify-center rounded-md hover:bg-accent">
            <X aria-hidden className="h-5 w-5" />
          </Dialog.Close>
          <KeyboardAwareScroll className="mt-4 space-y-4">{children}</KeyboardAwareScroll>
        </Dialog.Content>
      </Dialog.Portal>
    </Dialog.Root>
  );
}
