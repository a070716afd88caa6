import { useState } from "react";
import { Pencil, RefreshCw, Unlink } from "lucide-react";
import { Card } from "@/components/ui/Card";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { confirmDialog } from "@/lib/feedback/confirm";
import { toast } from "@/lib/feedback/toast";
import { importData, exportInPieces } from "@/lib/backup/exportImport";
import { mergedDescription } from "@/lib/backup/mergeSummary";
import { bindOpenProfile } from "@/lib/store/openProfile";
import { kilobytes, publishExport, removePeer, renamePeer, syncToPeer, type Peer } from "@/lib/sync/client";
import { deviceCount, peerDetails } from "@/lib/sync/peerText";
import { forgetSynced, noteSynced } from "@/lib/sync/syncedAt";
import { syncErrorText, syncFailureText } from "@/lib/sync/failureText";
import { DeviceNameText } from "./DeviceNameText";

const errorText = (error: unknown) => (error instanceof Error ? error.message : String(error));
const failed = (title: string, error: unknown, duration: number) =>
  toast({ title, description: errorText(error), variant: "destructive", duration });

export function PairedDevicesCard({ pin, peers, reload }: { pin: string; peers: Peer[]; reload: () => Promise<void> }) {
  const [syncing, setSyncing] = useState<Set<string>>(new Set());
  const mark = (id: string, on: boolean) =>
    setSyncing((current) => {
      const next = new Set(current);
      if (on) next.add(id);
      else next.delete(id);
      return next;
    });

  const syncNow = async (peer: Peer) => {
    mark(peer.peer_id, true);
    try {
      // What the peer sends back is merged into the profile this sync started on.
      const profile = bindOpenProfile();
      // One export, published and sent.
      const data = await exportInPieces(profile, [peer.peer_id]);
      await publishExport(data, pin).catch(() => undefined);
      const outcome = await syncToPeer(peer.peer_id, pin, data);
      if (outcome.success && outcome.data != null) {
        const result = await importData(outcome.data, { profile, from: outcome.peer_name, peerId: peer.peer_id });
        noteSynced(peer.peer_id);
        toast({
          title: "Synced with " + outcome.peer_name,
          description: mergedDescription(result.daily_data, kilobytes(outcome.data) + " KB pulled."),
          duration: 5_000,
        });
      } else if (outcome.reason === "pin_mismatch") {
        toast({
          title: outcome.peer_name + ": different family member",
          description: "That device is signed in under a different PIN — sync skipped.",
          variant: "destructive",
          duration: 8_000,
        });
      } else {
        toast({
          title: "Sync with " + outcome.peer_name + " didn't complete",
          description: syncFailureText(outcome.reason, outcome.peer_name),
          variant: "destructive",
          duration: 8_000,
        });
      }
      await reload();
    } catch (error) {
      toast({ title: "Sync failed", description: syncErrorText(errorText(error), peer.peer_name), variant: "destructive", duration: 8_000 });
    } finally {
      mark(peer.peer_id, false);
    }
  };

  const unpair = async (peer: Peer) => {
    const confirmed = await confirmDialog({
      title: "Unpair " + peer.peer_name + "?",
      description: "You'll need to scan a fresh QR code to pair these devices again.",
      confirmText: "Unpair",
      destructive: true,
    });
    if (!confirmed) return;
    try {
      await removePeer(peer.peer_id, pin);
      forgetSynced(peer.peer_id);
      await reload();
      toast({ title: "Unpaired " + peer.peer_name, duration: 4_000 });
    } catch (error) {
      failed("Could not remove peer", error, 6_000);
    }
  };

  const rename = async (peer: Peer) => {
    const answer = window.prompt(`Rename "${peer.peer_name}" to:`, peer.peer_name)?.trim();
    if (!answer || answer === peer.peer_name) return;
    try {
      await renamePeer(peer.peer_id, answer, pin);
      await reload();
    } catch (error) {
      failed("Rename failed", error, 6_000);
    }
  };

  const iconButton = `${buttonStyles.ghost} min-h-9 px-2`;
  return (
    <Card className="p-5">
      <h2 className="text-lg font-semibold">Paired Devices</h2>
      <p className="mt-1 text-sm text-muted-foreground">
        {peers.length === 0
          ? "No paired devices yet. Pair a device below to enable silent auto-sync."
          : `${deviceCount(peers.length)} paired with this PIN. Tap "Sync now" to push and pull immediately.`}
      </p>
      <ul className="mt-3 divide-y divide-border">
        {peers.map((peer) => {
          const busy = syncing.has(peer.peer_id);
          return (
            // On a narrow screen the buttons go under the name and address, which keep the full width.
            <li key={peer.peer_id} className="flex flex-col gap-2 py-2 sm:flex-row sm:items-center">
              <div className="min-w-0 sm:flex-1">
                <DeviceNameText name={peer.peer_name} />
                <p className="break-words text-xs text-muted-foreground">
                  {peerDetails(peer).join(" · ")}
                  {peer.consecutive_failures > 0 && (
                    <>
                      {" · "}
                      <span className="text-amber-600">{peer.consecutive_failures} failed</span>
                    </>
                  )}
                </p>
              </div>
              <div className="flex items-center gap-2">
                <button type="button" className={`${buttonStyles.outline} min-h-9 px-3`} disabled={busy} onClick={() => void syncNow(peer)}>
                  <RefreshCw aria-hidden className={`h-4 w-4 ${busy ? "animate-spin" : ""}`} />
                  Sync now
                </button>
                <button type="button" className={iconButton} title="Rename" aria-label={"Rename " + peer.peer_name} onClick={() => void rename(peer)}>
                  <Pencil aria-hidden className="h-4 w-4" />
                </button>
                <button type="button" className={iconButton} title="Unpair" aria-label={"Unpair " + peer.peer_name} onClick={() => void unpair(peer)}>
                  <Unlink aria-hidden className="h-4 w-4" />
                </button>
              </div>
            </li>
          );
        })}
      </ul>
    </Card>
  );
}
