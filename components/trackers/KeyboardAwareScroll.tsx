import { useEffect, useState, type ReactNode } from "react";

/** Keeps the focused field in view while an on-screen keyboard shrinks the viewport. */
export function KeyboardAwareScroll({ children, className = "" }: { children: ReactNode; className?: string }) {
  const [space, setSpace] = useState(0);
  useEffect(() => {
    const viewport = window.visualViewport;
    const target: EventTarget = viewport ?? window;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const onResize = () => {
      const covered = window.screen.height - (viewport?.height ?? window.innerHeight);
      if (covered <= 150) return setSpace(0);
      setSpace(Math.min(covered, 300));
      clearTimeout(timer);
      timer = setTimeout(() => {
        const focused = document.activeElement;
        if (focused instanceof HTMLInputElement || focused instanceof HTMLTextAreaElement || focused instanceof HTMLSelectElement) {
          focused.scrollIntoView({ block: "center", behavior: "smooth" });
        }
      }, 100);
    };
    target.addEventListener("resize", onResize);
    return () => {
      clearTimeout(timer);
      target.removeEventListener("resize", onResize);
    };
  }, []);
  return (
    <div className={className} style={space ? { paddingBottom: space } : undefined}>
      {children}
    </div>
  );
}
