// The survival check's automatic sync: one round, then one toast per peer.
import { toast } from "@/lib/feedback/toast";
import { mergedDescription } from "@/lib/backup/mergeSummary";
import { runAutoSync } from "./client";
import { syncFailureText } from "./failureText";

const DESTRUCTIVE = { variant: "destructive" as const, duration: 8_000 };

export async function autoSyncWithToasts(pin: string | null): Promise<void> {
  try {
    const result = await runAutoSync(pin);
    if (result.kind !== "ran") return;
    for (const { peer_name, pulled_bytes, merged } of result.successes)
      toast({
        title: "Synced with " + peer_name,
        description: mergedDescription(merged, (pulled_bytes / 1024).toFixed(1) + " KB pulled."),
        duration: 5_000,
      });
    for (const { peer_name } of result.pin_mismatches)
      toast({
        title: peer_name + ": different family member",
        description: "That device is signed in under a different PIN — sync skipped. Switch PINs there to sync.",
        ...DESTRUCTIVE,
      });
    for (const { peer_name, cleared } of result.unreachable)
      toast(
        cleared
          ? {
              title: peer_name + " unpaired",
              description: "Hasn't been reachable for 3+ days — pairing cleared. Re-pair from Sync if needed.",
              ...DESTRUCTIVE,
            }
          : {
              title: peer_name + " not reachable",
              description: "Couldn't reach " + peer_name + " on the local network. Same WiFi?",
              ...DESTRUCTIVE,
            },
      );
    for (const { peer_name } of result.unpaired)
      toast({ title: peer_name + " unpaired", description: syncFailureText("peer_not_found", peer_name), ...DESTRUCTIVE });
  } catch (error) {
    console.warn("[survival] auto-sync threw:", error);
  }
}
