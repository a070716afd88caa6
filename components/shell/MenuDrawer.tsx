import { useRef, useState } from "react";
import { Menu, X } from "lucide-react";
import { Dialog } from "radix-ui";
import { useDialogFocus } from "@/components/ui/useDialogFocus";
import { focusPageContent } from "@/lib/shell/pageScroll";
import { SidebarLinks } from "./SidebarLinks";
import { BAR_BUTTON_CLASS } from "./TopBar";

// The navigation of a narrow window: a modal drawer from the right. Focus
// moves into it and stays there, Escape or a click beside it closes it, and
// focus goes back to the button that opened it, or to the new page's content
// when one of its links was followed.
export function MenuDrawer({ hidden }: { hidden: string[] }) {
  const [open, setOpen] = useState(false);
  const focus = useDialogFocus<HTMLDivElement>();
  const followed = useRef(false);
  const follow = () => {
    followed.current = true;
    setOpen(false);
  };
  const onCloseAutoFocus = (event: Event) => {
    if (!followed.current) return focus.onCloseAutoFocus(event);
    followed.current = false;
    event.preventDefault();
    focusPageContent();
  };
  return (
    <Dialog.Root open={open} onOpenChange={setOpen}>
      <Dialog.Trigger asChild>
        <button type="button" title="Open menu" aria-label="Open menu" className={BAR_BUTTON_CLASS}>
          <Menu aria-hidden className="h-5 w-5" />
        </button>
      </Dialog.Trigger>
      <Dialog.Portal>
        <Dialog.Overlay className="fixed inset-0 z-40 bg-black/50" />
        <Dialog.Content
          {...focus}
          onCloseAutoFocus={onCloseAutoFocus}
          aria-describedby={undefined}
          className="fixed inset-y-0 right-0 z-50 flex w-min min-w-[11.25rem] max-w-[90vw] flex-col gap-2 overflow-y-auto border-l-2 border-orange-500 bg-card p-3 pt-[max(0.75rem,env(safe-area-inset-top))]"
        >
          <div className="flex items-center justify-between">
            <Dialog.Title className="font-semibold">🌪️ Menu</Dialog.Title>
            <Dialog.Close asChild>
              <button type="button" title="Close menu" aria-label="Close menu" className="flex h-11 w-11 items-center justify-center rounded-md hover:bg-accent">
                <X aria-hidden className="h-5 w-5" />
              </button>
            </Dialog.Close>
          </div>
          <nav aria-label="Main" className="flex flex-col gap-2 *:shrink-0">
            <SidebarLinks hidden={hidden} onFollow={follow} />
          </nav>
        </Dialog.Content>
      </Dialog.Portal>
    </Dialog.Root>
  );
}
