// Escape closes a dialog, but a control inside may want it first (a tag box
// empties itself). The dialog hears the key on the document before the
// control's own handler runs, so such a control marks itself with this
// attribute while Escape is its own, and the dialog leaves the key to it.
export const OWNS_ESCAPE = "data-owns-escape";

/** A dialog's `onEscapeKeyDown`: the dialog stays open when the key belongs to the focused control. */
export function leaveEscapeToControl(event: KeyboardEvent): void {
  if (event.target instanceof Element && event.target.closest(`[${OWNS_ESCAPE}]`)) event.preventDefault();
}
