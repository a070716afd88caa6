import { useId, type ReactNode } from "react";

// A titled part of a settings dialog, named by its heading for screen readers.
export function PanelSection({ title, className = "grid gap-2", children }: { title: ReactNode; className?: string; children: ReactNode }) {
  const id = useId();
  return (
    <section className={className} aria-labelledby={id}>
      <h3 id={id} className="text-sm font-semibold">
        {title}
      </h3>
      {children}
    </section>
  );
}
