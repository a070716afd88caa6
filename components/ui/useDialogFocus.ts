import { useCallback, useRef, type FocusEvent } from "react";
import { inertOutside } from "@/lib/shell/inertOutside";
import { focusPageContent } from "@/lib/shell/pageScroll";

// A control that can take the focus back: still on the page, shown and not
// under another dialog.
function canTakeFocus(element: HTMLElement): boolean {
  return element.isConnected && !element.closest("[inert]") && (element.checkVisibility?.() ?? true);
}

// Where the focus goes when a dialog closes: to the control that opened it;
// when that is gone (a dialog opened from another dialog that has closed
// since), to the control that opened that one; when the page moved on and
// none is left, to the page's content.
export function returnFocus(openers: readonly HTMLElement[]): void {
  const back = openers.find(canTakeFocus);
  if (back) back.focus();
  else focusPageContent();
}

// The open dialogs' contents with what opened each, nearest first.
const openDialogs = new Map<Element, HTMLElement[]>();
// What opened a dialog that closed in this same update: a dialog that takes
// over from it (paste, then review) gives the focus back there.
let handedOver: HTMLElement[] = [];

function openersOf(active: Element | null, content: Element): HTMLElement[] {
  if (!(active instanceof HTMLElement) || active === content.ownerDocument.body) return handedOver;
  if (content.contains(active)) return [];
  const outer = [...openDialogs.keys()].find((dialog) => dialog.contains(active));
  return [active, ...(outer ? (openDialogs.get(outer) ?? []) : [])];
}

// The focus handling of a modal dialog, spread onto its content element: the
// page under it is inert while it is open, the focused control is scrolled
// into view (focus moved by the trap does not scroll by itself) and on close
// the focus goes back to what had it when the dialog opened.
export function useDialogFocus<T extends HTMLElement>() {
  const openers = useRef<HTMLElement[]>([]);
  const ref = useCallback((content: T | null) => {
    if (!content) return;
    openers.current = openersOf(content.ownerDocument.activeElement, content);
    openDialogs.set(content, openers.current);
    const release = inertOutside(content);
    return () => {
      openDialogs.delete(content);
      release();
      handedOver = openers.current;
      queueMicrotask(() => (handedOver = []));
    };
  }, []);
  const onCloseAutoFocus = useCallback((event: Event) => {
    event.preventDefault();
    returnFocus(openers.current);
  }, []);
  const onFocus = useCallback((event: FocusEvent<T>) => {
    event.target.scrollIntoView?.({ block: "nearest", inline: "nearest" });
  }, []);
  return { ref, onCloseAutoFocus, onFocus };
}
