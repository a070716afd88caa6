import type { ComponentProps } from "react";

export function Card({ className = "", ...props }: ComponentProps<"div">) {
  return <div className={`min-w-0 rounded-lg border border-border bg-card text-card-foreground shadow-sm ${className}`} {...props} />;
}
