import { useCallback, useRef, useState, type ReactElement } from "react";
import type { ConfirmOptions } from "@/lib/feedback/confirm";
import { ConfirmDialogView } from "@/components/feedback/ConfirmDialogView";

// A confirmation dialog owned by one component, which renders `dialog` itself.
export function useConfirm(): { confirm: (options?: ConfirmOptions) => Promise<boolean>; dialog: ReactElement } {
  const [options, setOptions] = useState<ConfirmOptions | null>(null);
  const pending = useRef<((confirmed: boolean) => void) | null>(null);

  const confirm = useCallback(
    (next: ConfirmOptions = {}) =>
      new Promise<boolean>((resolve) => {
        pending.current?.(false);
        pending.current = resolve;
        setOptions(next);
      }),
    [],
  );

  const answer = (confirmed: boolean) => {
    pending.current?.(confirmed);
    pending.current = null;
    setOptions(null);
  };

  return { confirm, dialog: <ConfirmDialogView options={options} onAnswer={answer} /> };
}
