import { useState } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import {
  APP_VERSION,
  fetchUpdateManifest,
  isAutoUpdateCheckEnabled,
  isNewerVersion,
  isWebAddress,
  setAutoUpdateCheck,
  UPDATE_MANIFEST_URL,
  updateErrorMessage,
  versionLabel,
  type UpdateManifest,
} from "@/lib/dashboard/updateCheck";
import { openExternal } from "@/lib/shell/openExternal";
import { PanelDialog } from "./PanelDialog";
import type { PanelProps } from "./panels";

type CheckState =
  | { kind: "idle" | "checking" | "up-to-date" }
  | { kind: "update-available"; manifest: UpdateManifest }
  | { kind: "error"; message: string };

const SITE = new URL(UPDATE_MANIFEST_URL).host;

function UpdateChecker() {
  const [state, setState] = useState<CheckState>({ kind: "idle" });
  const [auto, setAuto] = useState(isAutoUpdateCheckEnabled);

  const check = async () => {
    setState({ kind: "checking" });
    try {
      const manifest = await fetchUpdateManifest();
      setState(isNewerVersion(APP_VERSION, manifest.version) ? { kind: "update-available", manifest } : { kind: "up-to-date" });
    } catch (error) {
      setState({ kind: "error", message: updateErrorMessage(error) });
    }
  };

  return (
    <section className="grid gap-3 rounded-md border border-border p-4" aria-labelledby="update-check">
      <h3 id="update-check" className="flex items-center gap-2 font-semibold">
        Check for Updates <span className="rounded bg-muted px-2 text-xs">Opt-in</span>
      </h3>
      <p className="text-sm text-muted-foreground">
        Asks {SITE} whether a newer version exists. Nothing happens unless you press the button. You're on v{APP_VERSION}.
      </p>
      <button type="button" className={`${buttonStyles.default} justify-self-start`} disabled={state.kind === "checking"} onClick={() => void check()}>
        {state.kind === "checking" ? "Checking…" : "Check for Updates"}
      </button>
      <div role="status" className="text-sm">
        {state.kind === "up-to-date" && <p>You're on the latest version.</p>}
        {state.kind === "error" && <p className="text-destructive">{state.message}</p>}
        {state.kind === "update-available" && (
          <div className="grid gap-1">
            <p className="font-semibold">Update available: {versionLabel(state.manifest.version)}</p>
            {state.manifest.released && <p>Released {state.manifest.released}</p>}
            {state.manifest.notes && <p className="whitespace-pre-line">{state.manifest.notes}</p>}
            {state.manifest.url && isWebAddress(state.manifest.url) && (
              <button type="button" className={`${buttonStyles.outline} justify-self-start`} onClick={() => void openExternal(state.manifest.url!)}>
                Open Download Page
              </button>
            )}
          </div>
        )}
      </div>
      <label className="flex items-start gap-2 text-sm">
        <input
          type="checkbox"
          className="mt-1"
          checked={auto}
          onChange={(event) => {
            setAuto(event.target.checked);
            setAutoUpdateCheck(event.target.checked);
          }}
        />
        <span>
          <span className="block font-medium">Check on daily survival button</span>
          <span className="block text-muted-foreground">
            Off by default. When on, ticking the daily survival box also checks — at most once every 12 hours — and shows a
            note when a newer version exists. No identifiers are sent.
          </span>
        </span>
      </label>
    </section>
  );
}

export default function UpdatesDialog({ open, onClose }: PanelProps) {
  return (
    <PanelDialog
      open={open}
      onClose={onClose}
      title="Updates"
      description="Manually check whether a newer version is available. Opt-in only — we never phone home unless you press the button."
    >
      <UpdateChecker />
    </PanelDialog>
  );
}
