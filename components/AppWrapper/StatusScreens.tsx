import { Card } from "@/components/ui/Card";
import { buttonStyles } from "@/components/feedback/buttonStyles";

function Centred({ children }: { children: React.ReactNode }) {
  return <div className="flex min-h-dvh items-center justify-center bg-background p-4 text-foreground">{children}</div>;
}

function SpinnerScreen({ title, detail }: { title: string; detail?: string }) {
  return (
    <Centred>
      <div role="status" className="grid justify-items-center gap-3 text-center">
        <span className="animate-spin text-5xl" aria-hidden="true">
          🔄
        </span>
        <h1 className="text-xl font-semibold">{title}</h1>
        {detail && <p className="text-muted-foreground">{detail}</p>}
      </div>
    </Centred>
  );
}

export const LoadingScreen = () => (
  <SpinnerScreen title="Initializing Quorvane Center" detail="Setting up your secure database..." />
);

export const StartingScreen = () => <SpinnerScreen title="Starting Quorvane Center" />;

type ErrorProps = { error: string; onRetry: () => void; onContinue: () => void };

export function DatabaseErrorScreen({ error, onRetry, onContinue }: ErrorProps) {
  return (
    <Centred>
      <Card role="alert" className="grid max-w-md gap-3 p-6 text-center">
        <span className="text-5xl" aria-hidden="true">
          ⚠️
        </span>
        <h1 className="text-xl font-semibold">Database Error</h1>
        <p className="break-words text-sm">{error}</p>
        <p className="text-sm text-muted-foreground">The app will continue to load, but some features may not work properly.</p>
        <div className="flex flex-col gap-2 sm:flex-row sm:justify-center">
          <button type="button" className={buttonStyles.default} onClick={onRetry}>
            Try again
          </button>
          <button type="button" className={buttonStyles.outline} onClick={onContinue}>
            Continue anyway
          </button>
        </div>
      </Card>
    </Centred>
  );
}
