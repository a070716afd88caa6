import type { ReactNode } from "react";
import { Dialog } from "radix-ui";
import { leaveEscapeToControl } from "@/components/ui/escapeInside";
import { useDialogFocus } from "./useDialogFocus";

type Props = {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  title: ReactNode;
  description?: ReactNode;
  children: ReactNode;
  widthClass?: string;
};

// A centred modal dialog over a dimmed page; Escape and a click outside close
// it, and the focus goes back to what opened it.
export function SimpleDialog({ open, onOpenChange, title, description, children, widthClass = "max-w-lg" }: Props) {
  const focus = useDialogFocus<HTMLDivElement>();
  return (
    <Dialog.Root open={open} onOpenChange={onOpenChange}>
      <Dialog.Portal>
        <Dialog.Overlay className="fixed inset-0 z-50 bg-black/60" />
        <Dialog.Content
          {...focus}
          onEscapeKeyDown={leaveEscapeToControl}
          className={`fixed left-1/2 top-1/2 z-50 grid max-h-[90vh] w-[calc(100%-2rem)] ${widthClass} -translate-x-1/2 -translate-y-1/2 gap-4 overflow-y-auto rounded-lg border border-border bg-card p-6 text-card-foreground shadow-lg`}
          {...(description ? {} : { "aria-describedby": undefined })}
        >
          <Dialog.Title className="text-lg font-semibold">{title}</Dialog.Title>
          {description && <Dialog.Description className="text-sm text-muted-foreground">{description}</Dialog.Description>}
          {children}
        </Dialog.Content>
      </Dialog.Portal>
    </Dialog.Root>
  );
}
