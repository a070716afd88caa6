import { useEffect, useState } from "react";
import { useNavigate } from "react-router";
import { Archive, X } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { checkBackupNudge, dismissBackupNudge } from "@/lib/backup/nudge";

// The home dashboard's reminder to make a backup, when one is due.
export function BackupNudgeBanner() {
  const navigate = useNavigate();
  const [message, setMessage] = useState<string | undefined>(undefined);
  useEffect(() => {
    let live = true;
    void checkBackupNudge().then((nudge) => live && nudge.show && setMessage(nudge.message));
    return () => {
      live = false;
    };
  }, []);
  if (!message) return null;
  const dismiss = () => {
    dismissBackupNudge();
    setMessage(undefined);
  };
  return (
    <div role="status" className="mx-auto flex max-w-3xl items-start gap-3 rounded-lg border border-border bg-muted p-4 text-sm">
      <Archive aria-hidden className="mt-0.5 h-5 w-5 shrink-0" />
      <div className="flex-1 space-y-2">
        <p>{message}</p>
        <div className="flex flex-wrap gap-2">
          <button type="button" className={`${buttonStyles.default} min-h-9`} onClick={() => navigate("/settings?section=data")}>
            Back up now
          </button>
          <button type="button" className={`${buttonStyles.outline} min-h-9`} onClick={dismiss}>
            Remind me later
          </button>
        </div>
      </div>
      <button type="button" className={`${buttonStyles.ghost} min-h-9 px-2`} aria-label="Dismiss backup reminder" onClick={dismiss}>
        <X aria-hidden className="h-4 w-4" />
      </button>
    </div>
  );
}
