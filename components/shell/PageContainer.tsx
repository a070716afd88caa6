import type { ReactNode } from "react";

// The wrapper of every page: at least the viewport's height on the theme's
// background. `currentPage` names the page; it changes nothing in the layout.
export function PageContainer({ children, currentPage = "index" }: { children: ReactNode; currentPage?: string }) {
  return (
    <div className="min-h-screen bg-background p-6" data-page={currentPage}>
      {children}
    </div>
  );
}
