// While a profile is open: keep the host's snapshot fresh and merge what
// paired devices pushed into the inbox.
import { listen } from "@/lib/host";
import { toast } from "@/lib/feedback/toast";
import { importData } from "@/lib/backup/exportImport";
import { mergedDescription } from "@/lib/backup/mergeSummary";
import { bindOpenProfile, type OpenProfile } from "@/lib/store/openProfile";
import { noteSynced } from "./syncedAt";
import { ackSnapshotRequest, DATA_RECEIVED_EVENT, drainInbox, kilobytes, publishSnapshot, SNAPSHOT_WANTED_EVENT } from "./client";

export const PUBLISH_INTERVAL_MS = 300_000;

// Publishes at once, every few minutes, on becoming visible, and whenever the
// host answers a sync: then it is told at once that a snapshot is coming, and
// the one published was exported after its request arrived.
export function startSnapshotPublisher(pin: string): () => void {
  let lastRequest = 0;
  let running: Promise<void> | undefined;
  let again = false;
  const publish = () => {
    running ??= (async () => {
      do {
        again = false;
        const covers = lastRequest;
        await publishSnapshot(pin, undefined, covers).catch((error) => console.warn("[auto-sync] publishSnapshot failed:", error));
      } while (again);
      running = undefined;
    })();
  };
  const onRequest = (requestId: unknown) => {
    if (typeof requestId !== "number") return;
    lastRequest = Math.max(lastRequest, requestId);
    void ackSnapshotRequest(requestId).catch((error) => console.warn("[auto-sync] snapshot request failed:", error));
    if (running) again = true;
    else publish();
  };
  publish();
  const timer = setInterval(publish, PUBLISH_INTERVAL_MS);
  const onVisible = () => {
    if (document.visibilityState === "visible") publish();
  };
  document.addEventListener("visibilitychange", onVisible);
  let stopped = false;
  let unlisten: (() => void) | undefined;
  listen(SNAPSHOT_WANTED_EVENT, onRequest)
    .then((stop) => (stopped ? stop() : (unlisten = stop)))
    .catch((error) => console.warn("[auto-sync] listen failed:", error));
  return () => {
    stopped = true;
    unlisten?.();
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
        const result = await importData(item.data, { profile, from: item.peer_name, peerId: item.peer_id });
        noteSynced(item.peer_id);
        toast({
          title: "Pulled changes from " + item.peer_name,
          description: mergedDescription(result.daily_data, kilobytes(item.data) + " KB merged."),
          duration: 5_000,
          background: true,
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
