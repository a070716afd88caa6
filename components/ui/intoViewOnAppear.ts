// A warning that appears because of what a person ticked or typed (a red-flag
// or crisis-support panel) can be drawn far from where they are working: at
// the head of a long form they have scrolled down. Given as the panel's ref,
// this scrolls the boxes around it (the dialog, the page) so that the panel is
// in view the moment it appears: whole when it fits, else from its head. A
// panel already in view is left where it is. The panels carry role="alert",
// so a screen reader announces them; the focus stays on the control that was
// used, and the next Tab brings that back into view.
export function intoViewOnAppear(panel: HTMLElement | null): void {
  if (!panel) return;
  const box = panel.getBoundingClientRect();
  const frame = visibleFrame(panel);
  const headShown = box.top >= frame.top && box.top < frame.bottom;
  const fits = box.height <= frame.bottom - frame.top;
  if (headShown && (!fits || box.bottom <= frame.bottom)) return;
  panel.scrollIntoView?.({ block: fits ? "nearest" : "start", inline: "nearest" });
}

// The part of the window that the scrolling boxes around `element` let show.
function visibleFrame(element: HTMLElement): { top: number; bottom: number } {
  const frame = { top: 0, bottom: element.ownerDocument.defaultView?.innerHeight ?? 0 };
  for (let around = element.parentElement; around; around = around.parentElement) {
    const { overflowY } = getComputedStyle(around);
    if (overflowY !== "auto" && overflowY !== "scroll") continue;
    const rect = around.getBoundingClientRect();
    frame.top = Math.max(frame.top, rect.top);
    frame.bottom = Math.min(frame.bottom, rect.bottom);
  }
  return frame;
}
