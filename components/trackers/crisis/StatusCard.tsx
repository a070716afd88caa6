import type { ReactNode } from "react";
import { Card } from "@/components/ui/Card";

/** A tab's loading or empty state: a large icon over a few words, announced to screen readers. */
export function StatusCard({ icon, children }: { icon: string; children: ReactNode }) {
  return (
    <Card className="space-y-2 p-8 text-center" role="status">
      <p className="text-3xl" aria-hidden>
        {icon}
      </p>
      {children}
    </Card>
  );
}
