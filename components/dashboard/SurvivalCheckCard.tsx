import { useEffect, useRef, useState } from "react";
import { Check } from "lucide-react";
import { useUser } from "@/components/AppWrapper";
import { toast } from "@/lib/feedback/toast";
import { Card } from "@/components/ui/Card";
import { confettiLevel, familiarImages, fireCelebration, firePenguinParty, intensityOf, nextFamiliar } from "@/lib/celebrations";
import { currentNamespace } from "@/lib/session/crypto";
import { migrateLegacySurvival, readSurvivalState, recordSurvival, undoSurvival, type SurvivalState } from "@/lib/dashboard/survival";
import { affirmationAfterClicks, SURVIVAL_AFFIRMATIONS, SURVIVAL_PROMPTS } from "@/lib/dashboard/survivalTexts";
import { autoUpdateCheck, versionLabel } from "@/lib/dashboard/updateCheck";
import { openExternal } from "@/lib/shell/openExternal";
import { autoSyncWithToasts } from "@/lib/sync/autoSyncToasts";
import { TouchBaseCard } from "./TouchBaseCard";

function celebrateSurvival(): boolean {
  const intensity = intensityOf(confettiLevel());
  if (intensity === 0) return false;
  if (document.body.classList.contains("theme-quorv")) firePenguinParty();
  else fireCelebration({ particleCount: Math.round(100 * intensity), spread: 40 + 30 * intensity, origin: { x: 0.5, y: 0.6 } });
  return true;
}

async function announceUpdate(): Promise<void> {
  const update = await autoUpdateCheck();
  if (!update) return;
  toast({
    title: `Update available: ${versionLabel(update.version)}`,
    description: update.notes ?? "A newer version of Quorvane is available on quorvane.app.",
    duration: 12_000,
    action: update.url ? (
      <button type="button" className="rounded-md border border-border px-3 py-1 text-sm" onClick={() => void openExternal(update.url!)}>
        Open
      </button>
    ) : undefined,
  });
}

const todayText = () =>
  new Date().toLocaleDateString("en-US", { weekday: "long", month: "long", day: "numeric", year: "numeric" });

export function SurvivalCheckCard() {
  const { userPin } = useUser();
  const namespace = useRef<string | undefined>(undefined);
  const [state, setState] = useState<SurvivalState | undefined>(undefined);
  const [line, setLine] = useState("");
  const [familiar, setFamiliar] = useState<string | undefined>(undefined);
  const [bouncing, setBouncing] = useState(false);
  const ticks = useRef(0);
  const clicks = useRef(0);

  useEffect(() => {
    const ns = currentNamespace();
    namespace.current = ns;
    let live = true;
    void (async () => {
      await migrateLegacySurvival(ns);
      const loaded = await readSurvivalState(ns);
      if (!live) return;
      const images = familiarImages();
      setState(loaded);
      setLine(
        loaded.checkedToday
          ? SURVIVAL_AFFIRMATIONS[loaded.count % SURVIVAL_AFFIRMATIONS.length]
          : SURVIVAL_PROMPTS[loaded.count % SURVIVAL_PROMPTS.length],
      );
      setFamiliar(images[loaded.count % images.length]);
    })();
    return () => {
      live = false;
    };
  }, [userPin]);

  const tick = async () => {
    setState((s) => s && { ...s, checkedToday: true });
    const recorded = await recordSurvival(namespace.current);
    setState(recorded);
    ticks.current += 1;
    setLine(SURVIVAL_AFFIRMATIONS[ticks.current % SURVIVAL_AFFIRMATIONS.length]);
    if (celebrateSurvival()) {
      setFamiliar((current) => nextFamiliar(current));
      setBouncing(true);
      setTimeout(() => setBouncing(false), 2500);
    }
    void announceUpdate().catch(() => undefined).then(() => (namespace.current ? autoSyncWithToasts(userPin) : undefined));
  };

  const untick = async () => {
    const before = state?.count ?? 0;
    setState((s) => s && { ...s, checkedToday: false });
    setState(await undoSurvival(namespace.current));
    setLine(SURVIVAL_PROMPTS[before % SURVIVAL_PROMPTS.length]);
  };

  const anotherAffirmation = () => {
    clicks.current += 1;
    setLine(affirmationAfterClicks(clicks.current));
    setFamiliar((current) => nextFamiliar(current));
  };

  if (!state) return <Card className="min-h-48 p-6" aria-busy />;
  const checked = state.checkedToday;

  return (
    <Card className="p-6">
      <h2 className="text-xl font-semibold">Today's Survival Check</h2>
      <p className="text-sm text-muted-foreground">{todayText()}</p>
      <div className="mt-4 flex items-start gap-4">
        <div className="flex flex-col items-center gap-2">
          <button
            type="button"
            role="checkbox"
            aria-checked={checked}
            aria-label="I survived today"
            onClick={() => void (checked ? untick() : tick())}
            className={`flex h-[60px] w-[60px] items-center justify-center rounded-lg border-4 ${
              checked ? "border-success bg-success text-success-foreground" : "border-primary bg-card"
            }`}
          >
            {checked && <Check aria-hidden className="h-10 w-10" strokeWidth={3} />}
          </button>
          <span className="whitespace-nowrap rounded-full bg-secondary px-2 py-0.5 text-xs font-semibold text-secondary-foreground">
            {state.count} {state.count === 1 ? "day" : "days"} survived
          </span>
        </div>
        {checked ? (
          <button
            type="button"
            title="Click for another affirmation!"
            onClick={anotherAffirmation}
            className="flex min-w-0 flex-1 flex-col items-center gap-2 rounded-lg p-2 text-center hover:bg-accent"
          >
            {familiar && (
              <img src={familiar} alt="Cheerleading familiar" width={64} height={64} className={bouncing ? "familiar-bounce" : ""} />
            )}
            <span className="font-medium">🎉 {line}</span>
          </button>
        ) : (
          <div className="min-w-0 flex-1 text-sm">
            <p>
              If you just <strong>CAN'T</strong> today, that's OK.
            </p>
            <p className="mt-1">Check this box ☐ as a mark of surviving another day, and know you did it!</p>
            <p className="mt-2 italic text-muted-foreground">{line}</p>
          </div>
        )}
      </div>
      {checked && <TouchBaseCard />}
    </Card>
  );
}
