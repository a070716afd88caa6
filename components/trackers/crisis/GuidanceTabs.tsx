// The Help and Coping tabs: what to do right now, and the first emergency
// actions, with buttons to the other tabs and to the full coping toolkit.
import type { ReactNode } from "react";
import { Link } from "react-router";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { Card } from "@/components/ui/Card";
import { useReachOut } from "./useReachOut";

export type CrisisTabId = "immediate" | "resources" | "coping" | "safety" | "hope" | "track" | "insights";
type GoTo = (tab: CrisisTabId) => void;

function Steps({ heading, steps }: { heading: string; steps: readonly string[] }) {
  return (
    <div className="space-y-1">
      <h3 className="font-semibold">{heading}</h3>
      <ul className="space-y-1 text-sm">
        {steps.map((step) => (
          <li key={step}>{step}</li>
        ))}
      </ul>
    </div>
  );
}

const HURTING = [
  "• Call 988 or your local crisis line immediately",
  "• Remove any means of self-harm from your area",
  "• Call someone you trust to be with you",
  "• Go to your nearest emergency room",
  "• Use your safety plan if you have one",
];
const EMOTIONAL = [
  "• Reach out to someone who cares about you",
  "• Use grounding techniques (5-4-3-2-1)",
  "• Try intense physical activity or cold water",
  '• Remind yourself: "This feeling will pass"',
  "• Focus on getting through the next hour",
];

/** The Help tab's buttons to the other tabs. */
const HELP_LINKS: readonly { label: string; tab: CrisisTabId }[] = [
  { label: "Coping Tools", tab: "coping" },
  { label: "Safety Plan", tab: "safety" },
  { label: "Hope & Reasons", tab: "hope" },
  { label: "Get Help", tab: "resources" },
];

export function HelpTab({ goTo }: { goTo: GoTo }) {
  return (
    <Card className="space-y-4 p-4">
      <h2 className="text-lg font-semibold">Right Now: You Matter</h2>
      <p className="text-center text-lg font-medium">💜 You are loved. You are valuable. This crisis will pass. 💜</p>
      <div className="grid gap-4 md:grid-cols-2">
        <Steps heading="If you're thinking of hurting yourself:" steps={HURTING} />
        <Steps heading="If you're in emotional crisis:" steps={EMOTIONAL} />
      </div>
      <div className="grid gap-2 sm:grid-cols-2 lg:grid-cols-4">
        {HELP_LINKS.map((l) => (
          <button key={l.tab} type="button" className={buttonStyles.outline} onClick={() => goTo(l.tab)}>
            {l.label}
          </button>
        ))}
      </div>
    </Card>
  );
}

function Action({ title, text, children }: { title: string; text: string; children?: ReactNode }) {
  return (
    <div className="space-y-2 rounded-md border border-border p-3">
      <h3 className="font-semibold">{title}</h3>
      <p className="text-sm text-muted-foreground">{text}</p>
      {children}
    </div>
  );
}

export function CopingTab({ goTo }: { goTo: GoTo }) {
  const { call } = useReachOut();
  return (
    <div className="space-y-4">
      <Card className="space-y-3 border-destructive/50 p-4">
        <h2 className="text-lg font-semibold">Emergency Actions - Use These First</h2>
        <p className="text-sm">If you&apos;re in immediate danger or thinking of hurting yourself, start here.</p>
        <div className="grid gap-3 sm:grid-cols-2">
          <Action title="Call for Help" text="Reach out to 988, a trusted person, or emergency services">
            <button type="button" className={buttonStyles.destructive} onClick={() => call("988")}>
              Call 988 Now
            </button>
          </Action>
          <Action title="Remove Means" text="Put distance between yourself and anything you could use to hurt yourself" />
          <Action title="Get Somewhere Safe" text="Move to a safe location - a public place or with someone you trust" />
          <Action title="Use Your Safety Plan" text="Follow the steps in your safety plan if you have one">
            <button type="button" className={buttonStyles.outline} onClick={() => goTo("safety")}>
              Go to Safety Plan
            </button>
          </Action>
        </div>
      </Card>
      <Card className="space-y-3 p-4">
        <h2 className="text-lg font-semibold">Full Coping Toolkit</h2>
        <p className="text-sm text-muted-foreground">
          Your complete coping strategies library - grounding techniques, physical activities, creative outlets, breathing exercises, and more.
        </p>
        <Link to="/coping-regulation" className={buttonStyles.default}>
          Go to Coping &amp; Regulation
        </Link>
      </Card>
    </div>
  );
}
