import type { HTMLAttributes } from "react";

export function Card({ className = "", ...props }: HTMLAttributes<HTMLDivElement>) {
  return <div className={`min-w-0 rounded-lg border border-border bg-card text-card-foreground shadow-sm ${className}`} {...props} />;
}
