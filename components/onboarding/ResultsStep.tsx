// The results: recommended trackers with their match counts and the notes
// worth raising with a doctor.
import { AlertTriangle, Check, CheckCircle2 } from "lucide-react";
import { matchText, resultsFor } from "@/lib/onboarding/results";
import { StepCard, StepHeading, StepNav } from "./StepCard";

type Props = { ticked: ReadonlySet<string>; onBack: () => void; onSetUp: () => void };

export function ResultsStep({ ticked, onBack, onSetUp }: Props) {
  const { trackers, flags } = resultsFor(ticked);
  return (
    <StepCard>
      <StepHeading
        icon={<CheckCircle2 className="h-8 w-8 text-primary" aria-hidden="true" />}
        title="Here's What We Found"
        line={
          trackers.length
            ? "Based on your responses, we'll set up these trackers for you. You can always change this later from the Manage page."
            : "No specific trackers selected — we'll start you with the basics. Enable more anytime from the Manage page."
        }
      />
      {trackers.length > 0 && (
        <section className="grid gap-2">
          <h2 className="font-semibold">Recommended Trackers</h2>
          <ul className="grid gap-2 sm:grid-cols-2">
            {trackers.map((tracker) => (
              <li key={tracker.key} className="flex items-center gap-2 rounded-lg border border-border p-2">
                <Check className="h-4 w-4 shrink-0 text-primary" aria-hidden="true" />
                <span className="flex-1">{tracker.label}</span>
                <span className="rounded-full bg-primary/15 px-2 py-0.5 text-xs">{matchText(tracker.count)}</span>
              </li>
            ))}
          </ul>
        </section>
      )}
      {flags.length > 0 && (
        <section className="grid gap-2">
          <h2 className="font-semibold">Worth Asking Your Doctor About</h2>
          <ul className="grid gap-2">
            {flags.map((flag) => (
              <li key={flag} className="flex items-start gap-2 rounded-lg border border-amber-500/50 bg-amber-500/10 p-2 text-sm">
                <AlertTriangle className="mt-0.5 h-4 w-4 shrink-0 text-amber-600" aria-hidden="true" />
                {flag}
              </li>
            ))}
          </ul>
          <p className="text-xs italic text-muted-foreground">
            These aren't diagnoses — they're patterns worth investigating. Your symptoms, your body, your call.
          </p>
        </section>
      )}
      <StepNav onBack={onBack} next="Set Up My Trackers" onNext={onSetUp} />
    </StepCard>
  );
}
