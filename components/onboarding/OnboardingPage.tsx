// The onboarding at "/onboarding": first choices, About You, the introduction,
// the fourteen symptom groups and the results. The step and the ticked set live
// only while the page is open; nothing about the answers is written before
// "Set Up My Trackers" or "Skip".
import { useState } from "react";
import { useNavigate } from "react-router";
import { finishOnboarding, skipOnboarding } from "@/lib/onboarding/finish";
import { SYMPTOM_GROUPS } from "@/lib/onboarding/symptoms";
import { scrollPageToTop } from "@/lib/shell/pageScroll";
import { FirstChoicesStep } from "./FirstChoicesStep";
import { AboutYouStep, WelcomeStep } from "./IntroSteps";
import { ResultsStep } from "./ResultsStep";
import { SymptomStep } from "./SymptomStep";

const FIRST_GROUP_STEP = 3;
const RESULTS_STEP = FIRST_GROUP_STEP + SYMPTOM_GROUPS.length;

export function OnboardingPage() {
  const navigate = useNavigate();
  const [step, setStep] = useState(0);
  const [ticked, setTicked] = useState<ReadonlySet<string>>(new Set());
  const go = (next: number) => {
    setStep(next);
    scrollPageToTop();
  };
  const toggle = (id: string) =>
    setTicked((current) => {
      const next = new Set(current);
      if (!next.delete(id)) next.add(id);
      return next;
    });

  if (step === 0) return <FirstChoicesStep onNext={() => go(1)} />;
  if (step === 1) return <AboutYouStep onBack={() => go(0)} onNext={() => go(2)} />;
  if (step === 2) {
    return (
      <WelcomeStep
        onSkip={() => {
          skipOnboarding();
          navigate("/");
        }}
        onStart={() => go(FIRST_GROUP_STEP)}
      />
    );
  }
  if (step < RESULTS_STEP) {
    const index = step - FIRST_GROUP_STEP;
    return (
      <SymptomStep
        key={index}
        group={SYMPTOM_GROUPS[index]}
        index={index}
        groupCount={SYMPTOM_GROUPS.length}
        ticked={ticked}
        onToggle={toggle}
        onBack={() => go(step - 1)}
        onNext={() => go(step + 1)}
      />
    );
  }
  return (
    <ResultsStep
      ticked={ticked}
      onBack={() => go(RESULTS_STEP - 1)}
      onSetUp={() => {
        finishOnboarding(ticked);
        navigate("/");
      }}
    />
  );
}
