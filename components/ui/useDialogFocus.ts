import { useCallback, useRef, type FocusEvent } from "react";
import { inertOutside } from "@/lib/shell/inertOutside";
import { focusPageContent } from "@/lib/shell/pageScroll";

// A control that can take the focus back: still on the page, shown and not
// under another dialog.
function canTakeFocus(element: HTMLElement | null): element is HTMLElement {
  return !!element && element.isConnected && !element.closest("[inert]") && (element.checkVisibility?.() ?? true);
}

// Where the focus goes when a dialog closes: to the control that opened it
// or, when the page moved on and that control is gone, to the page's content.
export function returnFocus(opener: HTMLElement | null): void {
  if (canTakeFocus(opener)) return opener.focus();
  focusPageContent();
}

// The focus handling of a modal dialog, spread onto its content element: the
// page under it is inert while it is open, the focused control is scrolled
// into view (focus moved by the trap does not scroll by itself) and on close
// the focus goes back to what had it when the dialog opened.
export function useDialogFocus<T extends HTMLElement>() {
  const opener = useRef<HTMLElement | null>(null);
  const ref = useCallback((content: T | null) => {
    if (!content) return;
    const active = content.ownerDocument.activeElement;
    if (active instanceof HTMLElement && !content.contains(active)) opener.current = active;
    return inertOutside(content);
  }, []);
  const onCloseAutoFocus = useCallback((event: Event) => {
    event.preventDefault();
    returnFocus(opener.current);
  }, []);
  const onFocus = useCallback((event: FocusEvent<T>) => {
    event.target.scrollIntoView?.({ block: "nearest", inline: "nearest" });
  }, []);
  return { ref, onCloseAutoFocus, onFocus };
}
