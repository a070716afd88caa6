// Step 1 (About You) and step 2 (what the questionnaire is for).
import { Sparkles, UserRound } from "lucide-react";
import { AboutYouForm } from "@/components/AboutYou/AboutYouForm";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { StepCard, StepHeading, StepNav } from "./StepCard";

type Nav = { onBack: () => void; onNext: () => void };

export function AboutYouStep({ onBack, onNext }: Nav) {
  return (
    <StepCard tall>
      <StepHeading
        icon={<UserRound className="h-8 w-8 text-primary" aria-hidden="true" />}
        title="Make It Yours"
        line="Your name and the words that fit you. All optional, all private, all changeable anytime in Customize."
      />
      <AboutYouForm />
      <StepNav onBack={onBack} next="Next" onNext={onNext} />
    </StepCard>
  );
}

export function WelcomeStep({ onSkip, onStart }: { onSkip: () => void; onStart: () => void }) {
  return (
    <StepCard>
      <div className="flex items-center justify-center gap-2">
        <Sparkles className="h-7 w-7 text-primary" aria-hidden="true" />
        <h1 className="text-2xl font-semibold">Welcome to Quorvane</h1>
      </div>
      <div className="grid gap-3 text-center">
        <p>
          We're going to ask about things you <em>experience</em> — not conditions you've been diagnosed with.
        </p>
        <p>
          A lot of symptoms get dismissed, misdiagnosed, or filed under the wrong condition. This checklist helps us set up
          the right trackers for YOUR body, and might flag some things worth bringing up with your doctor.
        </p>
        <p className="text-xs italic text-muted-foreground">No data leaves your device. Nothing is shared. Check what applies, skip what doesn't.</p>
      </div>
      <div className="flex flex-wrap justify-center gap-2">
        <button type="button" className={buttonStyles.outline} onClick={onSkip}>
          Skip — I know what I need
        </button>
        <button type="button" className={buttonStyles.default} onClick={onStart}>
          Let's find out
        </button>
      </div>
    </StepCard>
  );
}
