// While a modal dialog is open, everything outside it is made inert: no Tab
// stop, no click and nothing for a screen reader under its overlay. Live
// regions holding no control stay in, so that what they announce meanwhile is
// still heard.
// Dialogs can stack (a confirmation over a dialog): each element counts the
// dialogs that made it inert and is released when the last of them closes.

const holders = new WeakMap<Element, number>();

const CONTROLS = "a[href], button, input, select, textarea, [tabindex]";

const isQuietLiveRegion = (element: Element) => element.hasAttribute("aria-live") && !element.querySelector(CONTROLS);

const holdsLiveRegion = (element: Element) => Array.from(element.querySelectorAll("[aria-live]")).some(isQuietLiveRegion);

function hold(element: Element): void {
  const count = holders.get(element) ?? 0;
  // An element inert for a reason of its own is left as it is.
  if (count === 0 && element.hasAttribute("inert")) return;
  holders.set(element, count + 1);
  element.setAttribute("inert", "");
}

function release(element: Element): void {
  const count = holders.get(element);
  if (count === undefined) return;
  if (count > 1) return void holders.set(element, count - 1);
  holders.delete(element);
  element.removeAttribute("inert");
}

// Makes inert every element of the document outside `kept` (and outside its
// ancestors and the live regions); returns the function that undoes it.
export function inertOutside(kept: Element): () => void {
  const held: Element[] = [];
  const walk = (parent: Element) => {
    for (const child of Array.from(parent.children)) {
      if (child === kept || isQuietLiveRegion(child) || child instanceof HTMLScriptElement) continue;
      if (child.contains(kept) || holdsLiveRegion(child)) walk(child);
      else {
        hold(child);
        held.push(child);
      }
    }
  };
  walk(kept.ownerDocument.body);
  return () => held.forEach(release);
}
