// A running technique: the clock, the current step with its countdown, the
// steps to jump between, the pace setting and how it went.
import { useEffect, useState } from "react";
import { ArrowLeft, Settings } from "lucide-react";
import { Card } from "@/components/ui/Card";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { BOX_BREATHING, type Technique } from "@/lib/trackers/coping-techniques";
import { clockText, isRunning, jumpTo, pause, positionOf, resetClock, resume, startedClock, type SessionClock } from "@/lib/trackers/coping-timer";
import { TechniqueIcon } from "./TechniqueIcon";

type Props = {
  technique: Technique;
  startedAt: number;
  /** How it went: true helped, false did not, undefined skipped. Resolves false when nothing was stored. */
  onFinish: (helpful: boolean | undefined) => Promise<boolean>;
  onBack: () => void;
};

/** The current moment, refreshed every animation frame while the clock runs. */
function useNow(running: boolean): number {
  const [now, setNow] = useState(() => Date.now());
  useEffect(() => {
    if (!running) return;
    let frame = requestAnimationFrame(function tick() {
      setNow(Date.now());
      frame = requestAnimationFrame(tick);
    });
    return () => cancelAnimationFrame(frame);
  }, [running]);
  return now;
}

export function CopingSessionView({ technique, startedAt, onFinish, onBack }: Props) {
  const [clock, setClock] = useState<SessionClock>(() => startedClock(startedAt));
  const [secondsPerStep, setSecondsPerStep] = useState(technique.defaultSecondsPerStep);
  const [showSettings, setShowSettings] = useState(false);
  const [finishing, setFinishing] = useState(false);
  const running = isRunning(clock);
  const now = useNow(running);
  const box = technique.id === BOX_BREATHING;
  const { elapsed, step, countdown, progress } = positionOf(technique, clock, secondsPerStep, now);
  const last = technique.steps.length - 1;
  const goTo = (to: number) => setClock((c) => jumpTo(c, to, secondsPerStep, Date.now()));

  const finish = async (helpful: boolean | undefined) => {
    setFinishing(true);
    await onFinish(helpful);
    setFinishing(false);
  };

  return (
    <div className="space-y-4">
      <button type="button" className={`${buttonStyles.outline} gap-2`} onClick={onBack}>
        <ArrowLeft aria-hidden className="h-4 w-4" />
        Back to Techniques
      </button>
      <Card className="space-y-4 p-4">
        <div className="flex items-center gap-3">
          <TechniqueIcon technique={technique} size="h-12 w-12" />
          <div>
            <h1 className="text-xl font-bold">{technique.name}</h1>
            <p className="text-sm text-muted-foreground">{technique.description}</p>
          </div>
        </div>
        <p className="text-center text-4xl font-semibold tabular-nums">
          {clockText(elapsed)}
        </p>
        {progress !== null && (
          <div role="progressbar" aria-label="Session progress" aria-valuemin={0} aria-valuemax={100} aria-valuenow={Math.round(progress * 100)} className="h-2 w-full overflow-hidden rounded-full bg-muted">
            <div className="h-full bg-primary" style={{ width: `${progress * 100}%` }} />
          </div>
        )}
        <div className="flex flex-wrap justify-center gap-2">
          {running ? (
            <button type="button" className={buttonStyles.default} onClick={() => setClock((c) => pause(c, Date.now()))}>
              Pause
            </button>
          ) : (
            <button type="button" className={buttonStyles.default} onClick={() => setClock((c) => resume(c, Date.now()))}>
              {elapsed === 0 ? "Start" : "Resume"}
            </button>
          )}
          <button type="button" className={buttonStyles.outline} onClick={() => setClock(resetClock())}>
            Reset
          </button>
          <button type="button" className={buttonStyles.outline} aria-label="Pace settings" aria-expanded={showSettings} onClick={() => setShowSettings(!showSettings)}>
            <Settings aria-hidden className="h-4 w-4" />
          </button>
        </div>
        {showSettings && (
          <label className="block space-y-1 text-sm">
            <span className="font-medium">Seconds per step: {secondsPerStep}s</span>
            <input type="range" className="h-11 w-full accent-primary" min={2} max={60} step={1} value={secondsPerStep} onChange={(e) => setSecondsPerStep(Number(e.target.value))} />
          </label>
        )}
        <div className="space-y-1 rounded-lg bg-muted p-4 text-center">
          <p className="text-3xl font-semibold tabular-nums">{countdown}</p>
          {/* A screen reader hears each new step, not every second of the countdown. */}
          <div aria-live="polite">
            <p className="text-lg font-medium">{technique.steps[step]}</p>
            {!box && (
              <p className="text-sm text-muted-foreground">
                Step {step + 1} of {technique.steps.length}
              </p>
            )}
          </div>
        </div>
        {!box && (
          <div className="flex justify-between gap-2">
            <button type="button" className={buttonStyles.outline} disabled={step === 0} onClick={() => goTo(step - 1)}>
              Previous
            </button>
            <button type="button" className={buttonStyles.outline} disabled={step >= last} onClick={() => goTo(step + 1)}>
              Next
            </button>
          </div>
        )}
        <section className="space-y-2">
          <h2 className="font-medium">{box ? "Breathing Pattern:" : "All Steps:"}</h2>
          <ol className="space-y-1">
            {technique.steps.map((text, i) => (
              <li key={i}>
                <button
                  type="button"
                  aria-current={i === step ? "step" : undefined}
                  className={`flex min-h-11 w-full items-center justify-between gap-2 rounded-md border px-3 py-2 text-left text-sm ${i === step ? "border-primary bg-primary/10 font-medium" : "border-border hover:bg-accent"}`}
                  onClick={() => goTo(i)}
                >
                  <span>
                    {i + 1}. {text}
                  </span>
                  {i === step && <span className="tabular-nums">{countdown}s</span>}
                </button>
              </li>
            ))}
          </ol>
        </section>
      </Card>
      <Card className="space-y-3 p-4">
        <h2 className="text-lg font-semibold">How are you feeling?</h2>
        <div className="flex flex-wrap gap-2">
          <button type="button" className={buttonStyles.default} disabled={finishing} onClick={() => void finish(true)}>
            This helped!
          </button>
          <button type="button" className={buttonStyles.outline} disabled={finishing} onClick={() => void finish(false)}>
            Not helpful
          </button>
          <button type="button" className={buttonStyles.ghost} disabled={finishing} onClick={() => void finish(undefined)}>
            Skip
          </button>
        </div>
      </Card>
    </div>
  );
}
