import { useState } from "react";
import { NumberField } from "@/components/trackers/FormControls";
import { typedNumberValue } from "@/lib/quantities/typedNumber";
import { useUser } from "@/components/AppWrapper/UserProvider";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { PageContainer } from "@/components/shell/PageContainer";
import { confirmDialog } from "@/lib/feedback/confirm";
import { errorText } from "@/lib/feedback/errorText";
import { maskPin } from "@/lib/session/login";
import { createQuickTestPin, createTestPin, getTestPins, isTestPin, removeTestPin, type QuickKind } from "@/lib/test-data/testPins";

const QUICK: readonly { kind: QuickKind; label: string; line: string }[] = [
  { kind: "basic", label: "Basic Test", line: "14 days, survival data" },
  { kind: "full", label: "Full Test", line: "60 days, all trackers" },
  { kind: "analytics", label: "Analytics Test", line: "90 days, perfect for charts" },
];

const card = "space-y-3 rounded-lg border border-border p-4";
const field = "w-full rounded-md border border-input bg-background px-3 py-2 text-sm";
const badge = "rounded bg-muted px-2 py-0.5 text-xs";

export function TestPinsPage() {
  const { userPin, login } = useUser();
  const [pins, setPins] = useState(getTestPins);
  const [busy, setBusy] = useState(false);
  const [customPin, setCustomPin] = useState("");
  const [days, setDays] = useState("30");
  const [repro, setRepro] = useState(true);
  const [survival, setSurvival] = useState(true);

  const run = async (work: () => Promise<string>) => {
    setBusy(true);
    try {
      const pin = await work();
      alert(`✅ Test PIN "${pin}" created. Press "Switch to PIN" below to open it.`);
      return true;
    } catch (error) {
      alert("❌ Failed to create test PIN: " + errorText(error, "Unknown error"));
      return false;
    } finally {
      setPins(getTestPins());
      setBusy(false);
    }
  };

  const createCustom = async () => {
    const pin = customPin.trim();
    if (pin.length < 4) return alert("PIN must be at least 4 characters");
    const daysOfData = Math.trunc(typedNumberValue(days) ?? 30) || 30;
    const ok = await run(async () => {
      await createTestPin({ testPin: pin, daysOfData, includeReproductiveHealth: repro, includeSurvivalData: survival });
      return pin;
    });
    if (ok) setCustomPin("");
  };

  const switchTo = async (pin: string) => {
    console.log("Switching to PIN:", maskPin(pin));
    await login(pin);
    alert("Switched. Refresh the page to see the test data.");
  };

  const remove = async (pin: string) => {
    const confirmed = await confirmDialog({
      title: `Delete test PIN "${pin}"?`,
      description: "This removes it from the test PIN list. It does NOT delete that profile's database data.",
      confirmText: "Delete",
      destructive: true,
    });
    if (!confirmed) return;
    removeTestPin(pin);
    setPins(getTestPins());
  };

  return (
    <PageContainer currentPage="test-pins">
      <div className="mx-auto max-w-3xl space-y-6">
        <header>
          <h1 className="text-2xl font-bold">Test PIN Manager</h1>
          <p className="text-muted-foreground">Create test PINs with bland oatmeal data for analytics development</p>
        </header>

        <section className={card} aria-labelledby="pin-status">
          <h2 id="pin-status" className="font-semibold">
            Current PIN Status
          </h2>
          <p className="text-sm">
            Current PIN: {userPin ? maskPin(userPin) : "None"} {userPin && isTestPin(userPin) && <span className={badge}>Test PIN</span>}
          </p>
        </section>

        {busy && (
          <p role="status" className="text-sm">
            <span aria-hidden className="inline-block animate-spin">
              ⏳
            </span>{" "}
            Creating test PIN with bland data...
          </p>
        )}

        <section className={card} aria-labelledby="quick-create">
          <h2 id="quick-create" className="font-semibold">
            Quick Test PIN Creation
          </h2>
          <div className="grid gap-2 sm:grid-cols-3">
            {QUICK.map((preset) => (
              <button key={preset.kind} type="button" className={buttonStyles.outline} disabled={busy} onClick={() => void run(() => createQuickTestPin(preset.kind))}>
                <span className="flex flex-col">
                  <span>{preset.label}</span>
                  <span className="text-xs text-muted-foreground">{preset.line}</span>
                </span>
              </button>
            ))}
          </div>
        </section>

        <section className={card} aria-labelledby="custom-create">
          <h2 id="custom-create" className="font-semibold">
            Custom Test PIN
          </h2>
          <label className="block space-y-1 text-sm">
            <span>Custom PIN</span>
            <input className={field} value={customPin} placeholder="test-analytics-2024" onChange={(event) => setCustomPin(event.target.value)} />
          </label>
          <NumberField label="Days of Data" value={days} onChange={setDays} />
          <label className="flex items-center gap-2 text-sm">
            <input type="checkbox" checked={repro} onChange={(event) => setRepro(event.target.checked)} /> Include reproductive health data
          </label>
          <label className="flex items-center gap-2 text-sm">
            <input type="checkbox" checked={survival} onChange={(event) => setSurvival(event.target.checked)} /> Include survival button data
          </label>
          <button type="button" className={buttonStyles.default} disabled={busy || !customPin.trim()} onClick={() => void createCustom()}>
            {busy ? "Creating..." : "Create Custom Test PIN"}
          </button>
        </section>

        {pins.length > 0 && (
          <section className={card} aria-labelledby="existing-pins">
            <h2 id="existing-pins" className="font-semibold">
              Existing Test PINs
            </h2>
            <ul className="space-y-2">
              {pins.map((pin) => (
                <li key={pin} className="flex flex-wrap items-center gap-2 text-sm">
                  <span className="font-mono">{pin}</span>
                  {pin === userPin && <span className={badge}>Current</span>}
                  <span className="flex-1" />
                  <button type="button" className={buttonStyles.outline} disabled={busy || pin === userPin} onClick={() => void switchTo(pin)}>
                    Switch to PIN
                  </button>
                  <button type="button" className={buttonStyles.destructive} disabled={busy} aria-label={`Delete test PIN ${pin}`} onClick={() => void remove(pin)}>
                    Delete
                  </button>
                </li>
              ))}
            </ul>
          </section>
        )}
      </div>
    </PageContainer>
  );
}
