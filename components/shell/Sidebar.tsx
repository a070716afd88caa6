import { useEffect, useState } from "react";
import { Link } from "react-router";
import { Menu, PanelRightOpen, X } from "lucide-react";
import { Dialog } from "radix-ui";
import { isDesktopApp } from "@/lib/host";
import { openMedicalDisclaimer, openWebSafetyNotice } from "@/lib/shell/openFlag";
import { SIDEBAR_NAV_CHANGED_EVENT, SIDEBAR_SECTIONS, SIDEBAR_VISIBLE_KEY, readSidebarHidden } from "@/lib/shell/sidebarSections";

function readVisible(): boolean {
  try {
    const stored = localStorage.getItem(SIDEBAR_VISIBLE_KEY);
    return stored === null ? true : JSON.parse(stored) !== false;
  } catch (error) {
    console.error("Failed to load sidebar state:", error);
    return true;
  }
}

const isNarrow = () => window.innerWidth < 768;

const TOGGLE_CLASS =
  "fixed right-[max(0.75rem,env(safe-area-inset-right))] top-[max(0.75rem,env(safe-area-inset-top))] z-40 flex h-11 min-w-11 items-center justify-center rounded-md border border-border bg-card text-card-foreground shadow";

// The desktop sidebar shows or hides as the profile last chose; on a narrow
// screen the menu is a drawer that starts closed and opens by its button.
export function Sidebar() {
  const [visible, setVisibleState] = useState<boolean | undefined>(undefined);
  const [narrow, setNarrow] = useState(isNarrow);
  const [hidden, setHidden] = useState<string[]>([]);

  useEffect(() => {
    setVisibleState(readVisible());
    const onResize = () => setNarrow(isNarrow());
    const reloadHidden = () => setHidden(readSidebarHidden());
    reloadHidden();
    window.addEventListener("resize", onResize);
    window.addEventListener(SIDEBAR_NAV_CHANGED_EVENT, reloadHidden);
    window.addEventListener("quorv-pin-changed", reloadHidden);
    return () => {
      window.removeEventListener("resize", onResize);
      window.removeEventListener(SIDEBAR_NAV_CHANGED_EVENT, reloadHidden);
      window.removeEventListener("quorv-pin-changed", reloadHidden);
    };
  }, []);

  const setVisible = (next: boolean) => {
    setVisibleState(next);
    try {
      localStorage.setItem(SIDEBAR_VISIBLE_KEY, JSON.stringify(next));
    } catch (error) {
      console.error("Failed to save sidebar state:", error);
    }
  };

  if (visible === undefined) return null;
  if (narrow) return <MenuDrawer hidden={hidden} />;

  if (!visible) {
    return (
      <button type="button" title="Show sidebar" aria-label="Show sidebar" onClick={() => setVisible(true)} className={TOGGLE_CLASS}>
        <PanelRightOpen aria-hidden className="h-5 w-5" />
      </button>
    );
  }

  return (
    <nav
      aria-label="Main"
      className="flex h-full w-[10vw] min-w-[150px] max-w-[200px] shrink-0 flex-col gap-2 overflow-y-auto border-l-2 border-orange-500 bg-card p-3"
    >
      <SidebarLinks hidden={hidden} />
    </nav>
  );
}

// A modal drawer: focus moves into it and stays there, Escape or a click
// beside it closes it, and focus goes back to the button that opened it.
function MenuDrawer({ hidden }: { hidden: string[] }) {
  const [open, setOpen] = useState(false);
  return (
    <Dialog.Root open={open} onOpenChange={setOpen}>
      <Dialog.Trigger asChild>
        <button type="button" title="Open menu" aria-label="Open menu" className={TOGGLE_CLASS}>
          <Menu aria-hidden className="h-5 w-5" />
        </button>
      </Dialog.Trigger>
      <Dialog.Portal>
        <Dialog.Overlay className="fixed inset-0 z-40 bg-black/50" />
        <Dialog.Content
          aria-describedby={undefined}
          className="fixed inset-y-0 right-0 z-50 flex w-[180px] flex-col gap-2 overflow-y-auto border-l-2 border-orange-500 bg-card p-3 pt-[max(0.75rem,env(safe-area-inset-top))]"
        >
          <div className="flex items-center justify-between">
            <Dialog.Title className="font-semibold">🌪️ Menu</Dialog.Title>
            <Dialog.Close asChild>
              <button type="button" title="Close menu" aria-label="Close menu" className="flex h-11 w-11 items-center justify-center rounded-md hover:bg-accent">
                <X aria-hidden className="h-5 w-5" />
              </button>
            </Dialog.Close>
          </div>
          <nav aria-label="Main" className="flex flex-col gap-2">
            <SidebarLinks hidden={hidden} onFollow={() => setOpen(false)} />
          </nav>
        </Dialog.Content>
      </Dialog.Portal>
    </Dialog.Root>
  );
}

// A dialog opened from the drawer takes the focus the drawer would hold.
const followed = (onFollow: (() => void) | undefined, open: () => void) => {
  onFollow?.();
  open();
};

function SidebarLinks({ hidden, onFollow }: { hidden: string[]; onFollow?: () => void }) {
  return (
    <>
      <Link to="/" title="Home - Quorvane Center" onClick={onFollow} className="mx-auto block rounded-lg">
        <img src="/logo.png" alt="Home" width={120} height={120} className="h-[120px] w-[120px]" />
      </Link>
      {SIDEBAR_SECTIONS.filter((section) => !hidden.includes(section.id)).map((section) => (
        <Link
          key={section.id}
          to={`/${section.targetPageId}`}
          title={section.text}
          onClick={onFollow}
          className={`sidebar-btn ${section.buttonClass}`}
        >
          <span aria-hidden>{section.emoji}</span> {section.text}
        </Link>
      ))}
      <div className="my-1 flex items-center gap-2 text-sm" aria-hidden>
        <span>🐙</span>
        <hr className="flex-1 border-border" />
        <span>💜</span>
      </div>
      <Link to="/customize" onClick={onFollow} className="sidebar-btn sidebar-btn-custom">
        <span aria-hidden>🎛️</span> Customize
      </Link>
      <Link to="/settings" onClick={onFollow} className="sidebar-btn sidebar-btn-6">
        <span aria-hidden>⚙️</span> Settings
      </Link>
      <button type="button" title="Medical disclaimer" onClick={() => followed(onFollow, openMedicalDisclaimer)} className="sidebar-btn text-xs">
        <span aria-hidden>⚕️</span> Disclaimer
      </button>
      {!isDesktopApp() && (
        <button type="button" title="Data & browser safety (web version)" onClick={() => followed(onFollow, openWebSafetyNotice)} className="sidebar-btn text-xs">
          <span aria-hidden>🔒</span> Data &amp; browser safety
        </button>
      )}
      <Link to="/logout" title="Logout — quick exit" onClick={onFollow} className="sidebar-btn sidebar-btn-5 mt-2 text-lg">
        <span aria-hidden>🚪</span> Logout
      </Link>
    </>
  );
}
