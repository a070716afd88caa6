// The discreet control at the bottom of the page that deletes every
// reproductive-health day on this device, and offers to log out afterwards.
import { useState } from "react";
import { toast } from "@/components/feedback";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { useUser } from "@/components/AppWrapper/UserProvider";
import { deleteAllDays } from "@/lib/trackers/reproductive-log";

type Stage = { at: "link" } | { at: "ask" } | { at: "done"; deleted: number; failed: number };

export function DeleteAllReproductive({ onDeleted }: { onDeleted: () => void }) {
  const { logout } = useUser();
  const [stage, setStage] = useState<Stage>({ at: "link" });
  const [busy, setBusy] = useState(false);

  const run = async () => {
    setBusy(true);
    try {
      const { deleted, failed } = await deleteAllDays();
      onDeleted();
      setStage({ at: "done", deleted, failed });
      if (failed > 0) toast({ title: "Could not clear data", description: `${failed} ${failed === 1 ? "day was" : "days were"} not deleted. Please try again.`, variant: "destructive" });
    } catch (error) {
      console.error("Failed to delete reproductive data:", error);
      toast({ title: "Could not clear data", description: "Something went wrong. Please try again.", variant: "destructive" });
    } finally {
      setBusy(false);
    }
  };

  if (stage.at === "link") {
    return (
      <div className="text-center">
        <button type="button" className="text-xs text-muted-foreground underline" onClick={() => setStage({ at: "ask" })}>
          The G-Spot 😏
        </button>
      </div>
    );
  }
  if (stage.at === "ask") {
    return (
      <section className="space-y-2 rounded-md border border-destructive p-4 text-sm" aria-label="Delete reproductive data">
        <p className="font-medium">Do you need to nuke THIS MODAL ONLY?</p>
        <p>
          Permanently deletes <strong>all your reproductive-health data</strong> from this device. The rest of your tracking is untouched.
        </p>
        <p>
          <strong>100% destructive — you cannot get it back.</strong>
        </p>
        <div className="flex gap-2">
          <button type="button" className={buttonStyles.destructive} disabled={busy} onClick={() => void run()}>
            Delete reproductive data
          </button>
          <button type="button" className={buttonStyles.outline} disabled={busy} onClick={() => setStage({ at: "link" })}>
            Cancel
          </button>
        </div>
      </section>
    );
  }
  return (
    <section className="space-y-2 rounded-md border border-border p-4 text-sm" role="status">
      <p>
        ✅ Deleted. {stage.deleted} reproductive {stage.deleted === 1 ? "entry" : "entries"} permanently removed.
      </p>
      {stage.failed > 0 && <p className="text-destructive">{stage.failed} {stage.failed === 1 ? "day" : "days"} could not be deleted. Please try again.</p>}
      <p>The rest of your tracking is untouched.</p>
      <div className="flex gap-2">
        <button type="button" className={buttonStyles.default} onClick={logout}>
          Log out now
        </button>
        <button type="button" className={buttonStyles.outline} onClick={() => setStage({ at: "link" })}>
          Done
        </button>
      </div>
    </section>
  );
}
