import { useState, type FormEvent } from "react";
import { Card } from "@/components/ui/Card";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { DEMO_PIN, getDemoStatus, isDemoPin, resetDemoProfile, seedDemoProfile } from "@/lib/demo";
import { useUser } from "./UserProvider";
import { DemoConflictDialog } from "./DemoConflictDialog";

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

// The PIN screen: any PIN of four characters or more opens its own profile.
export function LoginScreen() {
  const { login } = useUser();
  const [pin, setPin] = useState("");
  const [error, setError] = useState("");
  // What is loading: a typed PIN's profile or the demo; null when nothing is.
  const [loading, setLoading] = useState<"pin" | "demo" | null>(null);
  const busy = loading !== null;
  // What the unlock under way is doing; empty when none runs.
  const [step, setStep] = useState("");
  const [conflictOpen, setConflictOpen] = useState(false);

  const enter = async (which: string) => {
    try {
      await login(which, setStep);
    } catch (caught) {
      setError(messageOf(caught));
    } finally {
      setStep("");
    }
  };

  // The button always starts from a fresh demo; the typed PIN keeps changes.
  const openDemo = async (fresh: boolean) => {
    setLoading("demo");
    try {
      if ((await getDemoStatus()) === "foreign") {
        setConflictOpen(true);
        return;
      }
      try {
        await (fresh ? resetDemoProfile() : seedDemoProfile());
      } catch (caught) {
        console.error("Demo seeding failed:", caught);
      }
    } catch (caught) {
      setError(messageOf(caught));
      return;
    } finally {
      setLoading(null);
    }
    await enter(DEMO_PIN);
  };

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    const trimmed = pin.trim();
    if (!trimmed) return setError("Please enter a PIN");
    if (trimmed.length < 4) return setError("PIN must be at least 4 characters");
    setError("");
    if (isDemoPin(trimmed)) return openDemo(false);
    setLoading("pin");
    await enter(trimmed);
    setLoading(null);
  };

  return (
    <div className="flex min-h-dvh items-center justify-center bg-background p-4 text-foreground">
      <Card className="w-full max-w-md p-6">
        <form onSubmit={submit} className="grid gap-4" aria-labelledby="login-title">
          <div className="grid gap-1 text-center">
            <h1 id="login-title" className="text-2xl font-semibold">
              🔐 Quorvane Center
            </h1>
            <p className="text-sm text-muted-foreground">Enter your PIN to access your secure data</p>
          </div>
          <input
            type="password"
            value={pin}
            maxLength={20}
            autoFocus
            autoComplete="current-password"
            placeholder="Enter your PIN"
            aria-label="PIN"
            aria-invalid={error !== ""}
            aria-describedby={error ? "login-error" : undefined}
            className="min-h-11 w-full rounded-md border border-input bg-background px-3 py-2 text-center text-lg tracking-[0.5em] placeholder:tracking-normal"
            onChange={(event) => {
              setPin(event.target.value);
              setError("");
            }}
          />
          {error && (
            <p id="login-error" role="alert" className="text-center text-sm text-destructive">
              {error}
            </p>
          )}
          <p role="status" className="min-h-5 text-center text-sm text-muted-foreground">
            {step}
          </p>
          <button type="submit" className={`${buttonStyles.default} w-full`} disabled={busy}>
            🚀 Launch Quorvane Center
          </button>
          <button type="button" className={`${buttonStyles.outline} w-full`} disabled={busy} onClick={() => openDemo(true)}>
            {loading === "demo" ? "✨ Loading demo…" : "👀 See the demo (no account needed)"}
          </button>
          <div className="grid gap-1 text-xs text-muted-foreground">
            <p>💡 Make sure your PIN is unique — family members all need different PINs.</p>
            <p>
              👀 PIN <strong>{DEMO_PIN}</strong> is the public demo (sample data). Pick something else for your real data.
            </p>
          </div>
        </form>
      </Card>
      <DemoConflictDialog open={conflictOpen} onClose={() => setConflictOpen(false)} onEnter={enter} />
    </div>
  );
}
