// While a profile is open: keep the host's snapshot fresh and merge what
// paired devices pushed into the inbox.
import { listen } from "@/lib/host";
import { toast } from "@/lib/feedback/toast";
import { importData } from "@/lib/backup/exportImport";
import { mergedDescription } from "@/lib/backup/mergeSummary";
import { bindOpenProfile, type OpenProfile } from "@/lib/store/openProfile";
import { DATA_RECEIVED_EVENT, drainInbox, kilobytes, publishSnapshot } from "./client";

export const PUBLISH_INTERVAL_MS = 300_000;

export function startSnapshotPublisher(pin: string): () => void {
  const publish = () =>
    void publishSnapshot(pin).catch((error) => console.warn("[auto-sync] publishSnapshot failed:", error));
  publish();
  const timer = setInterval(publish, PUBLISH_INTERVAL_MS);
  const onVisible = () => {
    if (document.visibilityState === "visible") publish();
  };
  document.addEventListener("visibilitychange", onVisible);
  return () => {
    clearInterval(timer);
    document.removeEventListener("visibilitychange", onVisible);
  };
}

// Merges the inbox one item after the other; drains never overlap.
export function inboxDrainer(pin: string): () => Promise<void> {
  let running: Promise<void> = Promise.resolve();
  const drainOnce = async () => {
    let items;
    let profile: OpenProfile;
    try {
      // The items are this PIN's: they go into the profile open now or nowhere.
      profile = bindOpenProfile();
      items = await drainInbox(pin);
    } catch (error) {
      console.warn("[auto-sync] drain inbox failed:", error);
      return;
    }
    for (const item of items ?? []) {
      try {
        const result = await importData(item.data, { profile });
        toast({
          title: "Pulled changes from " + item.peer_name,
          description: mergedDescription(result.daily_data, kilobytes(item.data) + " KB merged."),
          duration: 5_000,
        });
        await publishSnapshot(pin).catch(() => undefined);
      } catch (error) {
        console.error("[auto-sync] import from " + item.peer_name + " failed:", error);
        toast({
          title: "Couldn't merge data from " + item.peer_name,
          description: error instanceof Error ? error.message : String(error),
          variant: "destructive",
          duration: 8_000,
        });
      }
    }
  };
  return () => (running = running.then(drainOnce));
}

export function startInboxDrain(pin: string): () => void {
  const drain = inboxDrainer(pin);
  let stopped = false;
  let unlisten: (() => void) | undefined;
  void drain();
  listen(DATA_RECEIVED_EVENT, () => void drain())
    .then((stop) => (stopped ? stop() : (unlisten = stop)))
    .catch((error) => console.warn("[auto-sync] listen failed:", error));
  return () => {
    stopped = true;
    unlisten?.();
  };
}
