import { useEffect, useState } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { useConfirm } from "@/components/hooks/useConfirm";
import { errorText } from "@/lib/feedback/errorText";
import { toast } from "@/lib/feedback/toast";
import { assistantCommand, clientConfig, getMcpStatus, maskToken, mcpAddress, type McpStatus } from "@/lib/mcp/status";
import { chooseAccessLevel, issueProfileToken, readProfileToken } from "@/lib/mcp/profileToken";
import { getMcpAccessLevel, type AccessLevel } from "@/lib/mcp/tools";
import { isMobileDevice } from "@/lib/platform";
import { CopyField } from "./CopyField";
import { PanelDialog } from "./PanelDialog";
import type { PanelProps } from "./panels";

const LEVELS: readonly { value: AccessLevel; label: string; hint: string }[] = [
  { value: "off", label: "Off", hint: "Nothing can connect." },
  { value: "read", label: "Read only", hint: "Your AI can look, but can't add anything." },
  { value: "readwrite", label: "Read & write", hint: "Your AI can look and add entries for you." },
];

const NOTES = [
  "Only programs on this computer that hold this profile's token can connect. Treat it like a password: anyone who has it reads this profile while you're logged in.",
  "It works while the app is running and unlocked — also minimized or in the tray. When the app is locked or closed, your AI is told to ask you to unlock it.",
  "Each profile decides for itself and has its own token: turning it on here doesn't open any other profile, and an AI set up with this token reads only this profile.",
  "The AI can read everything in this profile, journals and therapy notes included. With “Read & write” it can also add entries; those are marked as AI-added and announced with a notice.",
  "What the AI does with what it reads is up to its service. An AI that also browses the web can be talked into things by a web page.",
];

export default function AiAccessDialog({ open, onClose }: PanelProps) {
  const { confirm, dialog } = useConfirm();
  const [status, setStatus] = useState<McpStatus | undefined>();
  const [error, setError] = useState<string | undefined>();
  const [showToken, setShowToken] = useState(false);
  const [level, setLevel] = useState<AccessLevel>("off");
  const [token, setToken] = useState("");

  useEffect(() => {
    if (!open) return;
    setShowToken(false);
    setLevel(getMcpAccessLevel());
    setToken("");
    if (isMobileDevice()) {
      setStatus(undefined);
      setError("AI Access is only available in the desktop app.");
      return;
    }
    let live = true;
    getMcpStatus().then(
      (found) => live && (setStatus(found), setError(undefined)),
      () => live && setError("AI Access only works in the desktop app."),
    );
    readProfileToken().then(
      (found) => live && setToken(found ?? ""),
      () => live && setToken(""),
    );
    return () => {
      live = false;
    };
  }, [open]);

  const run = async (command: Promise<{ token?: string; status: McpStatus }>) => {
    try {
      const done = await command;
      setStatus(done.status);
      setToken(done.token ?? "");
      setError(undefined);
      return true;
    } catch (failure) {
      setError(errorText(failure));
      return false;
    }
  };

  const choose = async (next: AccessLevel) => {
    if (await run(chooseAccessLevel(next))) setLevel(next);
  };

  const renew = async () => {
    const yes = await confirm({
      title: "Make a new token?",
      description: "Any AI using the old token loses access right away. You'll paste the new one into its settings.",
      confirmText: "New token",
    });
    if (yes && level !== "off" && (await run(issueProfileToken(level)))) toast({ title: "New token made", description: "The old one stopped working." });
  };

  const active = Boolean(status?.enabled) && level !== "off" && token !== "";
  const shown = active ? level : "off";
  const address = status ? mcpAddress(status) : "";
  const displayed = showToken ? token : maskToken(token);

  return (
    <PanelDialog
      open={open}
      onClose={onClose}
      title="AI Access (MCP)"
      description="Let an AI assistant you already use read your logs and add entries for you, on this computer. Completely optional, and off until you turn it on."
    >
      {error && (
        <p role="alert" className="rounded-md border border-destructive bg-destructive/10 p-3 text-sm">
          {error}
        </p>
      )}
      {status && (
        <fieldset className="grid gap-2">
          <legend className="mb-1 text-sm font-medium">AI Access for this profile</legend>
          {LEVELS.map((option) => (
            <label key={option.value} className="flex items-center gap-2 text-sm">
              <input type="radio" name="ai-access-level" value={option.value} checked={shown === option.value} onChange={() => void choose(option.value)} />
              {option.label}
            </label>
          ))}
          <p className="text-sm text-muted-foreground">
            {LEVELS.find((option) => option.value === shown)?.hint}
            {active && !status.running && " (The door couldn't open: try Off, then on again.)"}
          </p>
          <p className="text-xs text-muted-foreground">“Off” retires this profile's token at once; the connection point closes when no profile uses it.</p>
        </fieldset>
      )}
      <ul className="list-disc space-y-1 pl-5 text-sm">
        {NOTES.map((note) => (
          <li key={note}>{note}</li>
        ))}
      </ul>
      {status && active && (
        <div className="grid gap-3">
          <CopyField label="Address" shown={address} copied={address} what="address" />
          <CopyField
            label="Token (keep it secret, like a password)"
            shown={displayed}
            copied={token}
            what="token"
            extra={
              <button type="button" className={`${buttonStyles.outline} px-3`} onClick={() => setShowToken(!showToken)}>
                {showToken ? "Hide" : "Show"}
              </button>
            }
          />
          <CopyField
            label="Claude Code: paste this in a terminal"
            shown={assistantCommand(address, displayed)}
            copied={assistantCommand(address, token)}
            what="command"
            block
          />
          <CopyField label="Other MCP apps: config JSON" shown={clientConfig(address, displayed)} copied={clientConfig(address, token)} what="config" block />
          <button type="button" className={`${buttonStyles.outline} justify-self-start`} onClick={() => void renew()}>
            Make a new token
          </button>
        </div>
      )}
      {dialog}
    </PanelDialog>
  );
}
