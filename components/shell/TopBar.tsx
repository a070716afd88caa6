import type { ReactNode } from "react";

export const BAR_BUTTON_CLASS =
  "flex h-11 min-w-11 items-center justify-center rounded-md border border-border bg-card text-card-foreground shadow";

// The strip above the content that holds the navigation's button while the
// sidebar is folded away. It takes its own height, so the button stays at the
// top right without lying over any page, also while the page scrolls.
export function TopBar({ children }: { children: ReactNode }) {
  return (
    <header className="flex shrink-0 justify-end border-b border-border bg-card pb-1 pl-3 pr-[max(0.75rem,env(safe-area-inset-right))] pt-[max(0.25rem,env(safe-area-inset-top))]">
      {children}
    </header>
  );
}
