import { useState } from "react";
import { CheckCircle2, Loader2, QrCode, ScanLine } from "lucide-react";
import { Card } from "@/components/ui/Card";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { DEVICE_NAME_MAX, readDeviceName, saveDeviceName } from "@/lib/sync/client";
import { SCANNER_ELEMENT_ID, type usePairing } from "./usePairing";

type Pairing = ReturnType<typeof usePairing>;

function Tile({ icon, title, text, best, onClick }: { icon: React.ReactNode; title: string; text: string; best: string; onClick: () => void }) {
  return (
    <button
      type="button"
      onClick={onClick}
      className="flex flex-col items-center gap-2 rounded-lg border-2 border-border p-6 text-center hover:border-primary focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring"
    >
      {icon}
      <span className="text-base font-semibold">{title}</span>
      <span className="text-sm text-muted-foreground">{text}</span>
      <span className="text-xs text-muted-foreground">{best}</span>
    </button>
  );
}

// The name the other device will list this one by, kept for every pairing from this computer.
function DeviceNameField() {
  const [name, setName] = useState(readDeviceName);
  return (
    <div className="mt-4">
      <label htmlFor="pairing-device-name" className="text-sm font-medium">
        Name of this device
      </label>
      <input
        id="pairing-device-name"
        className="mt-1 min-h-11 w-full rounded-md border border-input bg-background px-3 py-2 text-sm"
        value={name}
        maxLength={DEVICE_NAME_MAX}
        autoComplete="off"
        aria-describedby="pairing-device-name-hint"
        onChange={(event) => {
          setName(event.target.value);
          saveDeviceName(event.target.value);
        }}
      />
      <p id="pairing-device-name-hint" className="mt-1 text-xs text-muted-foreground">
        The other device lists this one by this name. Left empty, it uses this computer's name.
      </p>
    </div>
  );
}

export function PairingCard({ pairing }: { pairing: Pairing }) {
  const { state, status } = pairing;
  const cancelButton = (
    <button type="button" className={buttonStyles.outline} onClick={pairing.cancel}>
      Cancel
    </button>
  );
  return (
    <Card className="p-5">
      <h2 className="text-lg font-semibold">Pair a New Device</h2>
      <p className="mt-1 text-sm text-muted-foreground">
        One device shows the QR, the other scans it. Both keep a long-lived shared key so future syncs don't need a QR.
      </p>
      {state === "idle" && <DeviceNameField />}
      <div className="mt-4" aria-live="polite">
        {state === "idle" && (
          <div className="grid gap-4 sm:grid-cols-2">
            <Tile
              icon={<QrCode aria-hidden className="h-10 w-10" />}
              title="Show QR Code"
              text="This device displays a QR. Scan it from the other."
              best="Best for: Desktop"
              onClick={() => void pairing.showQr()}
            />
            <Tile
              icon={<ScanLine aria-hidden className="h-10 w-10" />}
              title="Scan QR Code"
              text="This device scans a QR from the other."
              best="Best for: Phone"
              onClick={pairing.scanQr}
            />
          </div>
        )}
        {state === "host" && (
          <div className="flex flex-col items-center gap-3">
            <p className="text-sm">{status}</p>
            {pairing.qrImage && (
              <img src={pairing.qrImage} width={280} height={280} alt="Pairing QR code" className="rounded-md bg-white" />
            )}
            {cancelButton}
          </div>
        )}
        {state === "scan" && (
          <div className="flex flex-col items-center gap-3">
            <p className="text-sm">{status}</p>
            <div id={SCANNER_ELEMENT_ID} className="w-full max-w-sm" />
            {cancelButton}
          </div>
        )}
        {state === "pairing" && (
          <p className="flex items-center justify-center gap-2 text-sm">
            <Loader2 aria-hidden className="h-5 w-5 animate-spin" />
            {status}
          </p>
        )}
        {state === "paired" && (
          <div className="flex flex-col items-center gap-3">
            <CheckCircle2 aria-hidden className="h-10 w-10 text-green-600" />
            <p className="font-medium">{status}</p>
            <button type="button" className={buttonStyles.default} onClick={pairing.done}>
              Done
            </button>
          </div>
        )}
      </div>
    </Card>
  );
}
