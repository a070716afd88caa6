import type { ReactNode } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { SimpleDialog } from "@/components/ui/SimpleDialog";

type Props = {
  open: boolean;
  onClose: () => void;
  title: ReactNode;
  description?: ReactNode;
  children: ReactNode;
  widthClass?: string;
};

// The frame of a settings dialog: title, contents and a "Close" button.
export function PanelDialog({ open, onClose, title, description, children, widthClass }: Props) {
  return (
    <SimpleDialog open={open} onOpenChange={(next) => next || onClose()} title={title} description={description} widthClass={widthClass}>
      {children}
      <div className="flex justify-end">
        <button type="button" className={buttonStyles.default} onClick={onClose}>
          Close
        </button>
      </div>
    </SimpleDialog>
  );
}
