import { useEffect, useState } from "react";
import { PanelRightOpen } from "lucide-react";
import { SIDEBAR_NAV_CHANGED_EVENT, SIDEBAR_VISIBLE_KEY, readSidebarHidden } from "@/lib/shell/sidebarSections";
import { SidebarLinks } from "./SidebarLinks";
import { BAR_BUTTON_CLASS } from "./TopBar";

function readVisible(): boolean {
  try {
    const stored = localStorage.getItem(SIDEBAR_VISIBLE_KEY);
    return stored === null ? true : JSON.parse(stored) !== false;
  } catch (error) {
    console.error("Failed to load sidebar state:", error);
    return true;
  }
}

// Whether the desktop sidebar is shown; the choice outlives restarts and is
// shared by every profile.
export function useSidebarVisible(): [boolean, (next: boolean) => void] {
  const [visible, setVisibleState] = useState(readVisible);
  const setVisible = (next: boolean) => {
    setVisibleState(next);
    try {
      localStorage.setItem(SIDEBAR_VISIBLE_KEY, JSON.stringify(next));
    } catch (error) {
      console.error("Failed to save sidebar state:", error);
    }
  };
  return [visible, setVisible];
}

// The open profile's hidden sections, reloaded when they change and at every login.
export function useSidebarHidden(): string[] {
  const [hidden, setHidden] = useState(readSidebarHidden);
  useEffect(() => {
    const reload = () => setHidden(readSidebarHidden());
    window.addEventListener(SIDEBAR_NAV_CHANGED_EVENT, reload);
    window.addEventListener("quorv-pin-changed", reload);
    return () => {
      window.removeEventListener(SIDEBAR_NAV_CHANGED_EVENT, reload);
      window.removeEventListener("quorv-pin-changed", reload);
    };
  }, []);
  return hidden;
}

// The desktop column on the right of the content (first in the document, so
// that the keyboard reaches it before the page). Its width bounds are in rem:
// 150 to 200 px at the normal text size, growing with larger text; and never
// narrower than its longest label word, so that no label is cut or broken.
export function Sidebar({ hidden }: { hidden: string[] }) {
  return (
    <nav
      aria-label="Main"
      className="order-last flex h-full *:shrink-0 w-[10vw] min-w-min max-w-[12.5rem] shrink-0 flex-col gap-2 overflow-y-auto border-l-2 border-orange-500 bg-card p-3"
    >
      <SidebarLinks hidden={hidden} />
    </nav>
  );
}

export function ShowSidebarButton({ onShow }: { onShow: () => void }) {
  return (
    <button type="button" title="Show sidebar" aria-label="Show sidebar" onClick={onShow} className={BAR_BUTTON_CLASS}>
      <PanelRightOpen aria-hidden className="h-5 w-5" />
    </button>
  );
}
