import { useState } from "react";
import { SimpleDialog } from "@/components/ui/SimpleDialog";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { DEMO_PIN, moveDemoDataToPin, resetDemoProfile } from "@/lib/demo";

type Props = { open: boolean; onClose: () => void; onEnter: (pin: string) => Promise<void> };

// Someone's own records sit under the demo PIN: move them to a PIN of their
// own, or give them up for the sample demo.
export function DemoConflictDialog({ open, onClose, onEnter }: Props) {
  const [newPin, setNewPin] = useState("");
  const [error, setError] = useState("");
  const [busy, setBusy] = useState(false);
  const trimmed = newPin.trim();

  const close = () => {
    setNewPin("");
    setError("");
    onClose();
  };

  const move = async () => {
    setError("");
    setBusy(true);
    try {
      await moveDemoDataToPin(trimmed);
      close();
      await onEnter(trimmed);
    } catch (caught) {
      setError((caught instanceof Error && caught.message) || "Migration failed");
    } finally {
      setBusy(false);
    }
  };

  const reset = async () => {
    setBusy(true);
    try {
      await resetDemoProfile();
      close();
      await onEnter(DEMO_PIN);
    } catch (caught) {
      console.error("Demo reset failed:", caught);
      setError("Could not reset the demo. Try again.");
    } finally {
      setBusy(false);
    }
  };

  return (
    <SimpleDialog
      open={open}
      onOpenChange={(next) => next || close()}
      title={`⚠️ There's already data on PIN ${DEMO_PIN}`}
      description={
        <>
          PIN <strong>{DEMO_PIN}</strong> is now the public demo profile — but this device already has data saved under
          it. If you used {DEMO_PIN} for your <em>own</em> records, we don't want to lose them.
        </>
      }
    >
      <section className="grid gap-2" aria-labelledby="demo-move-title">
        <h3 id="demo-move-title" className="text-sm font-semibold">
          This is my real data — move it to a new PIN:
        </h3>
        <input
          type="password"
          value={newPin}
          maxLength={20}
          aria-label="New PIN"
          placeholder="Choose a new PIN (4+ characters)"
          className="min-h-11 w-full rounded-md border border-input bg-background px-3 py-2"
          onChange={(event) => {
            setNewPin(event.target.value);
            setError("");
          }}
        />
        {error && (
          <p role="alert" className="text-sm text-destructive">
            {error}
          </p>
        )}
        <button type="button" className={buttonStyles.default} disabled={busy || trimmed.length < 4} onClick={move}>
          📦 {busy ? "Moving your data…" : "Move my data to this new PIN"}
        </button>
        <p className="text-xs text-muted-foreground">
          Copies everything to the new PIN, then {DEMO_PIN} becomes the demo. Pick a PIN you aren't already using.
        </p>
      </section>
      <section className="grid gap-2 border-t border-border pt-4" aria-labelledby="demo-reset-title">
        <h3 id="demo-reset-title" className="text-sm font-semibold">
          It was just the demo / I don't need this data:
        </h3>
        <button type="button" className={buttonStyles.outline} disabled={busy} onClick={reset}>
          🔄 Reset {DEMO_PIN} to the sample demo
        </button>
        <p className="text-xs text-muted-foreground">
          This permanently deletes what's currently under {DEMO_PIN} and replaces it with the demo.
        </p>
      </section>
      <button type="button" className={buttonStyles.ghost} onClick={close}>
        Cancel
      </button>
    </SimpleDialog>
  );
}
