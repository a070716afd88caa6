// The AI parsing switch of the import page, the memory switch and the
// model's bring-up state in words.
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { ToggleSwitch } from "@/components/ui/ToggleSwitch";
import type { ModelBringUp } from "./useModelBringUp";

const NB = "\u00a0";

function residentLine(model: ModelBringUp): string {
  if (model.resident === undefined) return "Checking…";
  if (model.resident) return `Resident and ready (~3${NB}GB of RAM). Switch off to free the memory — the download is kept.`;
  if (model.state === "loading") return "Loading into memory…";
  return "Not loaded. Switch on to load it — nothing is downloaded again.";
}

function StateLine({ model }: { model: ModelBringUp }) {
  switch (model.state) {
    case "idle":
      return (
        <button type="button" className={buttonStyles.outline} onClick={() => void model.bringUp()}>
          Set up AI model
        </button>
      );
    case "downloading":
      return (
        <div role="status">
          <p>⬇️ Downloading MedGemma (one-time setup, ~2{NB}GB)…</p>
          <p className="font-semibold">{model.percent}%</p>
          <progress className="w-full" max={100} value={model.percent} aria-label="Model download" />
          <p className="text-sm text-muted-foreground">You can leave this page open and come back — it resumes if interrupted.</p>
        </div>
      );
    case "loading":
      return <p role="status">🧠 Starting the AI model… the upload unlocks automatically once it’s ready.</p>;
    case "ready":
      return (
        <div role="status">
          <p>🧠 AI model ready — upload unlocked.</p>
          <div className="mt-2 rounded-md border border-amber-400 bg-amber-50 p-3 text-sm text-amber-900">
            <strong>Double-check everything before you save it.</strong> The model can miss a finding; what it finds is a
            first-pass draft to review, never something to pass to your doctors unchecked.
          </div>
        </div>
      );
    case "failed":
      return (
        <div role="alert">
          <p>❌ AI model setup failed.</p>
          <button type="button" className={buttonStyles.outline} onClick={() => void model.bringUp()}>
            Retry
          </button>
        </div>
      );
  }
}

type Props = { enabled: boolean; onEnabledChange: (enabled: boolean) => void; model: ModelBringUp };

export function AiParsingBlock({ enabled, onEnabledChange, model }: Props) {
  const busy = model.state === "loading" || model.state === "downloading";
  return (
    <section className="my-4 space-y-3 rounded-lg border p-4" aria-labelledby="ai-parsing-label">
      <div className="flex items-center gap-3">
        <ToggleSwitch id="ai-parsing" checked={enabled} onCheckedChange={onEnabledChange} label="Toggle AI parsing" />
        <label id="ai-parsing-label" htmlFor="ai-parsing" className="font-semibold">
          AI parsing
        </label>
      </div>
      <p className="text-sm text-muted-foreground">
        Turning this on downloads a medical AI model (MedGemma, ~2{NB}GB, one time) the first time; it then runs entirely
        on your own computer. It works best on a computer from roughly the last 8 years with a few{NB}GB of free memory —
        you may leave it off and still import lab panels.
      </p>
      {enabled && (
        <>
          {model.downloaded !== false && (
            <div className="flex items-center gap-3">
              <ToggleSwitch
                id="model-memory"
                checked={Boolean(model.resident)}
                disabled={busy}
                onCheckedChange={(on) => void (on ? model.bringUp() : model.unload())}
                label="Keep MedGemma loaded in memory"
              />
              <div>
                <label htmlFor="model-memory">MedGemma loaded in memory</label>
                <p className="text-sm text-muted-foreground">{residentLine(model)}</p>
              </div>
            </div>
          )}
          <StateLine model={model} />
        </>
      )}
    </section>
  );
}
