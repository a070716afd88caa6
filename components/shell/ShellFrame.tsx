import { useEffect, useRef, useState, type ReactNode } from "react";
import { useLocation } from "react-router";
import { focusPageContent, MAIN_CONTENT_ID, scrollPageToTop } from "@/lib/shell/pageScroll";
import { MenuDrawer } from "./MenuDrawer";
import { ShowSidebarButton, Sidebar, useSidebarHidden, useSidebarVisible } from "./Sidebar";
import { SkipLink } from "./SkipLink";
import { TopBar } from "./TopBar";

const isNarrow = () => window.innerWidth < 768;

function useNarrowWindow(): boolean {
  const [narrow, setNarrow] = useState(isNarrow);
  useEffect(() => {
    const onResize = () => setNarrow(isNarrow());
    window.addEventListener("resize", onResize);
    return () => window.removeEventListener("resize", onResize);
  }, []);
  return narrow;
}

// The content column outlives the pages in it: a new page starts at its top
// unless its address names a place in it.
function useTopOfEveryPage(): void {
  const { pathname, hash } = useLocation();
  useEffect(() => {
    if (!hash) scrollPageToTop();
  }, [pathname, hash]);
}

// After a move to another page, a focus left on the navigation or lost with
// the link that was followed goes to the new page's content, so that the next
// Tab starts there rather than at the top of the window.
function useFocusFollowsPage(): void {
  const { pathname } = useLocation();
  const first = useRef(true);
  useEffect(() => {
    if (first.current) return void (first.current = false);
    const active = document.activeElement;
    if (!active || active === document.body || active.closest("nav")) focusPageContent();
  }, [pathname]);
}

// The content column, which scrolls, and the navigation: a column on its right
// on the desktop; on a narrow window (or while the desktop sidebar is hidden)
// a top bar above it with the button that opens the navigation. The skip link
// and then the navigation come first in the Tab order.
export function ShellFrame({ children }: { children: ReactNode }) {
  const narrow = useNarrowWindow();
  const [visible, setVisible] = useSidebarVisible();
  const hidden = useSidebarHidden();
  const folded = narrow || !visible;
  useTopOfEveryPage();
  useFocusFollowsPage();
  return (
    <div className={`flex h-dvh w-full ${folded ? "flex-col" : ""}`}>
      <SkipLink />
      {folded && <TopBar>{narrow ? <MenuDrawer hidden={hidden} /> : <ShowSidebarButton onShow={() => setVisible(true)} />}</TopBar>}
      {!folded && <Sidebar hidden={hidden} />}
      <main id={MAIN_CONTENT_ID} tabIndex={-1} className="outline-none min-h-0 min-w-0 flex-1 overflow-y-auto overflow-x-hidden overscroll-contain">
        {children}
      </main>
    </div>
  );
}
