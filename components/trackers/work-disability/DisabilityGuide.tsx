// The static claim guide: seven steps, one open at a time, with letter prompts to copy.
import { useState } from "react";
import { Card } from "@/components/ui/Card";
import { toast } from "@/components/feedback";
import { buttonStyles } from "@/components/feedback/buttonStyles";

const PROMPTS: readonly { title: string; text: string }[] = [
  { title: "🔥 Insurance Denial Appeals", text: "Write an appeal letter for a denied claim. Plan: [insurer]. Claim/reference number: [number]. Denied item: [treatment or medication]. Reason given: [denial reason]. My diagnoses: [diagnoses]. What I have tried before: [treatments and results]. My doctor's support: [summary]. Ask for an expedited review and cite medical necessity." },
  { title: "📋 Prior Authorization Disputes", text: "Draft a letter disputing a prior-authorization refusal. Medication or service: [name]. Prescriber: [name]. Why it is needed: [reason]. Alternatives tried and why they failed: [list]. Dates of the request and refusal: [dates]. Ask for a peer-to-peer review." },
  { title: "♿ Accommodation Requests", text: "Write a reasonable-accommodation request to my employer or school. My role: [role]. Limitations: [sitting, standing, focus, attendance, rest]. Accommodations I need: [list]. How each one lets me do the essential functions: [explanation]. Ask for a written reply and an interactive meeting." },
  { title: "📑 SSDI Application Support", text: "Help me describe my functional limitations for a disability application. Conditions: [diagnoses]. A bad day looks like: [description]. Days per month I cannot work: [number, from my missed-work log]. What I cannot do reliably: [list]. My last jobs and their demands: [list]. Write it in first person, plainly, without downplaying." },
  { title: "🏥 New Provider Summary", text: "Summarise my medical history for a new provider on one page. Diagnoses with dates: [list]. Current medications and doses: [list]. What has and hasn't worked: [list]. My main symptoms and how often: [from my trackers]. What I want from this visit: [goals]." },
];

const STEPS: readonly { title: string; body: string }[] = [
  { title: "Step 1: Get Petty. No, Pettier. Still Pettier.", body: "Collect years of records — visits, tests, prescriptions, missed days — and write down every limitation, however small. \"I have to sit down halfway through a shower\" once decided a case: small details show what a workday would really cost you." },
  { title: "Step 2: Make a Thorough, Realistic Accommodation List", body: "List every accommodation a full-time job would need: breaks, lying down, remote work, flexible hours, time off for flares. Note where they contradict each other — that gap is the point: no employer can give all of them at once." },
  { title: "Step 3: Fill Out Their Paperwork Like You're Having a Bad Day", body: "Answer for your bad days, not your best ones. Count the energy that daily life already takes — cooking, showering, appointments. Have someone who knows you read it and flag every place you downplayed." },
  { title: "Step 4: Ask Your Doctors for Functional Limitations", body: "A diagnosis is not enough. Ask your doctors to write what you cannot do: how long you can sit, stand or lift, how well you can focus, how often you will miss work, how much rest you need." },
  { title: "Step 5: They Will Tell You to Sort Socks", body: "The question is whether you can do any job at all, not your old one. That is why missed days of every kind count here — caregiving, chores, school and volunteering show that even light work is not reliable." },
  { title: "Step 6: Pick Your Diagnostic Battles (Your Spoons Are Limited)", body: "Contest a wrong diagnosis when it hides a limitation or blames you for it; let harmless mislabels go. Save your energy for the records a reviewer will actually read." },
  { title: "Step 7: Your AI Knows the Law Better Than You Do (Use That)", body: "Any general AI assistant can draft letters in minutes. Paste the template, fill in the brackets with your own data from this app, and edit what it gives you. This app sends nothing anywhere — you copy, you paste." },
];

function Prompts() {
  const copy = async (text: string) => {
    try {
      await navigator.clipboard.writeText(text);
      toast({ title: "Copied", description: "Paste it into your AI assistant." });
    } catch {
      toast({ title: "Could not copy", description: "Select the text and copy it by hand.", variant: "destructive" });
    }
  };
  return (
    <div className="space-y-3">
      {PROMPTS.map((p) => (
        <div key={p.title} className="space-y-1 rounded-md border border-border p-3">
          <div className="flex items-center justify-between gap-2">
            <h4 className="font-medium">{p.title}</h4>
            <button type="button" className={buttonStyles.outline} aria-label={`Copy the ${p.title} prompt`} onClick={() => void copy(p.text)}>
              Copy
            </button>
          </div>
          <p className="text-sm text-muted-foreground">{p.text}</p>
        </div>
      ))}
      <p className="text-sm">
        <strong>Pro tip:</strong> the more of your own data you paste in — dates, counts, quotes from your logs — the stronger the letter.
      </p>
    </div>
  );
}

export function DisabilityGuide() {
  const [open, setOpen] = useState<number | null>(null);
  return (
    <div className="space-y-4">
      <Card className="space-y-2 p-4">
        <h2 className="text-lg font-semibold">Proving to Bureaucracy That You Are, In Fact, Disabled Enough</h2>
        <p className="text-sm">Disability systems don't judge your diagnosis. They judge whether you can work reliably, day after day. Everything below is about showing that.</p>
        <p className="rounded-md bg-muted p-3 text-sm">
          <strong>Note:</strong> this guide is not legal advice. Feeling overwhelmed by this process is normal — take it one step at a time.
        </p>
      </Card>
      {STEPS.map((step, i) => (
        <Card key={step.title} className="p-0">
          <button type="button" aria-expanded={open === i} className="flex min-h-11 w-full items-center px-4 text-left font-medium" onClick={() => setOpen(open === i ? null : i)}>
            {step.title}
          </button>
          {open === i && (
            <div className="space-y-3 border-t border-border p-4 text-sm">
              <p>{step.body}</p>
              {i === STEPS.length - 1 && <Prompts />}
            </div>
          )}
        </Card>
      ))}
      <Card className="p-4 text-sm">
        <strong>Remember:</strong> the question they ask is whether you can perform any full-time job reliably, five days a week — not whether you can do something on a good day.
      </Card>
    </div>
  );
}
