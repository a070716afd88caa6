// The top of the crisis page: the crisis-mode switch and banner, and the four
// lines that are always one press away.
import { AlertTriangle, FlaskConical, MessageSquare, Phone, Siren } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { Card } from "@/components/ui/Card";
import { POISON_HELP } from "@/lib/trackers/crisis/resources";
import { useReachOut } from "./useReachOut";

export function CrisisModeBanner({ on, onChange }: { on: boolean; onChange: (on: boolean) => void }) {
  const { call } = useReachOut();
  if (!on)
    return (
      <div className="flex justify-end">
        <button type="button" className={`${buttonStyles.destructive} min-h-9 px-3 text-xs`} onClick={() => onChange(true)}>
          <AlertTriangle aria-hidden className="h-4 w-4" />
          I&apos;m in Crisis
        </button>
      </div>
    );
  return (
    <div role="alert" className="space-y-3 rounded-lg border-2 border-destructive bg-destructive/10 p-4">
      <p>
        🚨 <strong>You are in crisis mode.</strong> Your safety is the priority.
      </p>
      <div className="flex flex-wrap gap-2">
        <button type="button" className={buttonStyles.destructive} onClick={() => call("988")}>
          <Phone aria-hidden className="h-4 w-4" />
          Call 988 Now
        </button>
        <button type="button" className={buttonStyles.destructive} onClick={() => call("911")}>
          <Siren aria-hidden className="h-4 w-4" />
          Emergency 911
        </button>
        <button type="button" className={buttonStyles.outline} onClick={() => onChange(false)}>
          I&apos;m Safe Now
        </button>
      </div>
    </div>
  );
}

const HELP_BUTTON = `${buttonStyles.outline} h-auto flex-col items-start gap-0.5 py-3 text-left`;

export function ImmediateHelpCard() {
  const { call, text } = useReachOut();
  return (
    <Card className="space-y-3 border-destructive/50 p-4">
      <h2 className="text-lg font-semibold">Immediate Help - Available 24/7</h2>
      <div className="grid gap-2 sm:grid-cols-2 lg:grid-cols-4">
        <button type="button" className={HELP_BUTTON} onClick={() => call("988")}>
          <span className="flex items-center gap-2 font-semibold">
            <Phone aria-hidden className="h-4 w-4" />
            988 Crisis Line
          </span>
          <span className="text-xs text-muted-foreground">Suicide &amp; Crisis</span>
        </button>
        <button type="button" className={HELP_BUTTON} onClick={() => text("741741", "HOME")}>
          <span className="flex items-center gap-2 font-semibold">
            <MessageSquare aria-hidden className="h-4 w-4" />
            Text HOME to 741741
          </span>
          <span className="text-xs text-muted-foreground">Crisis Text Line</span>
        </button>
        <button type="button" className={HELP_BUTTON} onClick={() => call("911")}>
          <span className="flex items-center gap-2 font-semibold">
            <Siren aria-hidden className="h-4 w-4" />
            911 Emergency
          </span>
          <span className="text-xs text-muted-foreground">Life-threatening</span>
        </button>
        <button type="button" className={HELP_BUTTON} onClick={() => call(POISON_HELP.dial, POISON_HELP.display)}>
          <span className="flex items-center gap-2 font-semibold">
            <FlaskConical aria-hidden className="h-4 w-4" />
            Poison Help
          </span>
          <span className="text-xs text-muted-foreground">Took something? Ask if you&apos;re okay.</span>
          <span className="text-xs font-medium">{POISON_HELP.display}</span>
        </button>
      </div>
      <p className="text-sm text-muted-foreground">
        Poison Help is free and 24/7 in the US. Outside the US, use your local poison centre or emergency number.
      </p>
    </Card>
  );
}
