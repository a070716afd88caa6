import type { ReactNode } from "react";

export function HubHeader({ icon, title, subtitle }: { icon: ReactNode; title: string; subtitle: string }) {
  return (
    <header className="mb-6">
      <h1 className="flex items-center gap-3 text-3xl font-bold">
        {icon}
        {title}
      </h1>
      <p className="mt-1 text-muted-foreground">{subtitle}</p>
    </header>
  );
}
