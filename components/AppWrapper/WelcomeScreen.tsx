import { useNavigate } from "react-router";
import { Card } from "@/components/ui/Card";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { markWelcomeSeen } from "@/lib/session/firstRun";

export function WelcomeScreen({ onClose }: { onClose: () => void }) {
  const navigate = useNavigate();
  const leave = (to: string) => {
    markWelcomeSeen();
    onClose();
    navigate(to);
  };
  return (
    <div className="flex min-h-dvh items-center justify-center bg-background p-4 text-foreground">
      <Card className="grid w-full max-w-md gap-4 p-6 text-center">
        <h1 className="text-2xl font-semibold">Welcome to Quorvane</h1>
        <p className="font-medium">Looks like this is your first time here with this PIN.</p>
        <p className="text-sm text-muted-foreground">
          We can walk you through setting up your trackers — it takes about 5 minutes and helps us show you things your
          doctor probably should have asked about.
        </p>
        <button type="button" className={`${buttonStyles.default} w-full`} onClick={() => leave("/onboarding")}>
          Show Me What's Not Normal
        </button>
        <button type="button" className={`${buttonStyles.outline} w-full`} onClick={() => leave("/")}>
          Skip — Just Open the App
        </button>
        <p className="text-xs text-muted-foreground">You can always run onboarding later from Settings.</p>
      </Card>
    </div>
  );
}
