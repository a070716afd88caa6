import { useEffect, useRef, useState } from "react";
import { PanelDialog } from "@/components/settings/PanelDialog";
import type { PanelProps } from "@/components/settings/panels";
import { useToday } from "@/components/shell/useToday";
import { loadProviders } from "@/lib/records/providers/storage";
import type { Provider } from "@/lib/records/providers/provider";
import { entryTagsOf } from "@/lib/report/gather/assemble";
import { reportTrackerRows } from "@/lib/report/gather/load";
import { generateReport } from "@/lib/report/generateReport";
import { initialChoices, type WizardChoices } from "@/lib/report/wizard/choices";
import { dateDaysBefore } from "@/lib/calendarDays";
import { GenerateStep } from "./GenerateStep";
import { WhatStep } from "./WhatStep";
import { WhoStep } from "./WhoStep";

const STEPS = ["Who", "What", "Generate"] as const;

// The choices outlive a closed dialog (not the password, and not a change of
// profile); each opening starts the period 90 days back and ends it today.
let remembered: WizardChoices | undefined;
if (typeof window !== "undefined") window.addEventListener("quorv-pin-changed", () => (remembered = undefined));

function StepMarkers({ step }: { step: number }) {
  return (
    <ol className="flex gap-2 text-xs" aria-label="Steps">
      {STEPS.map((label, index) => {
        const number = index + 1;
        const look = number === step ? "bg-primary text-primary-foreground" : number < step ? "bg-primary/20" : "bg-muted";
        return (
          <li key={label} aria-current={number === step ? "step" : undefined} className={`rounded-full px-3 py-1 ${look}`}>
            {number}. {label}
          </li>
        );
      })}
    </ol>
  );
}

export default function ReportWizard({ open, onClose }: PanelProps) {
  const [step, setStep] = useState(1);
  const today = useToday();
  const [choices, setChoices] = useState<WizardChoices>(() => ({ ...(remembered ?? initialChoices("", "")), start: dateDaysBefore(90), end: today, password: "" }));
  const [providers, setProviders] = useState<Provider[]>([]);
  const [tags, setTags] = useState<string[]>([]);
  const [generating, setGenerating] = useState(false);

  // A period that ends today still ends today after midnight; one ended on a chosen day keeps it.
  const shownToday = useRef(today);
  useEffect(() => {
    const before = shownToday.current;
    if (before === today) return;
    shownToday.current = today;
    setChoices((current) => (current.end === before ? { ...current, end: today } : current));
  }, [today]);

  useEffect(() => {
    remembered = { ...choices, password: "" };
  }, [choices]);

  useEffect(() => {
    let current = true;
    loadProviders().then(
      (providers) => current && setProviders(providers),
      (error: unknown) => console.warn("Report: providers not loaded:", error),
    );
    return () => {
      current = false;
    };
  }, []);

  useEffect(() => {
    if (step !== 2) return;
    let current = true;
    reportTrackerRows(choices.start, choices.end).then(
      (rows) => current && setTags(entryTagsOf(rows)),
      () => current && setTags([]),
    );
    return () => {
      current = false;
    };
  }, [step, choices.start, choices.end]);

  const generate = async () => {
    setGenerating(true);
    try {
      if ((await generateReport(choices)) === "saved") onClose();
    } finally {
      setGenerating(false);
    }
  };

  return (
    <PanelDialog open={open} onClose={onClose} title="Print / Export Report" widthClass="max-w-2xl">
      <StepMarkers step={step} />
      {step === 1 && <WhoStep choices={choices} onChange={setChoices} providers={providers} onNext={() => setStep(2)} />}
      {step === 2 && <WhatStep choices={choices} onChange={setChoices} tags={tags} onBack={() => setStep(1)} onNext={() => setStep(3)} />}
      {step === 3 && <GenerateStep choices={choices} onChange={setChoices} generating={generating} onBack={() => setStep(2)} onGenerate={() => void generate()} />}
    </PanelDialog>
  );
}
