import type { ReactNode } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { Card } from "@/components/ui/Card";

// Every onboarding step is one centred card on the theme background.
export function StepCard({ children, tall = false }: { children: ReactNode; tall?: boolean }) {
  return (
    <div className="flex min-h-dvh items-center justify-center bg-background p-4 text-foreground">
      <Card className={`grid w-full max-w-[42rem] gap-5 p-6 ${tall ? "max-h-dvh overflow-y-auto" : ""}`}>{children}</Card>
    </div>
  );
}

export function StepHeading({ icon, title, line }: { icon: ReactNode; title: string; line?: ReactNode }) {
  return (
    <div className="grid justify-items-center gap-2 text-center">
      {icon}
      <h1 className="text-2xl font-semibold">{title}</h1>
      {line && <p className="text-sm text-muted-foreground">{line}</p>}
    </div>
  );
}

// "Back" on the left, the step's forward button on the right, and whatever the
// step shows between them.
export function StepNav({ onBack, next, onNext, children }: { onBack: () => void; next: string; onNext: () => void; children?: ReactNode }) {
  return (
    <div className="flex items-center justify-between gap-2">
      <button type="button" className={buttonStyles.outline} onClick={onBack}>
        Back
      </button>
      {children}
      <button type="button" className={buttonStyles.default} onClick={onNext}>
        {next}
      </button>
    </div>
  );
}
