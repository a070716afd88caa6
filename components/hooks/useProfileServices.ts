// The services that run while a profile is open in the desktop app: the AI
// access answerer and the profile's AI-access sign-in, the sync snapshot
// publisher and the inbox drain.
import { useEffect } from "react";
import { isDesktopApp } from "@/lib/host";
import { startMcpAnswerer } from "@/lib/mcp/answerer";
import { signInAiAccess, signOutAiAccess } from "@/lib/mcp/profileToken";
import { startInboxDrain, startSnapshotPublisher } from "@/lib/sync/background";

export function useProfileServices(active: boolean, pin: string | null): void {
  useEffect(() => {
    if (!isDesktopApp()) return;
    // Also after a reload: the host may still hold the session of the page before it.
    if (!active || !pin) return void signOutAiAccess();
    let stopped = false;
    let stopAnswerer: (() => void) | undefined;
    void startMcpAnswerer().then((stop) => (stopped ? stop() : (stopAnswerer = stop)));
    signInAiAccess().catch((error) => console.warn("AI access: could not sign this profile in:", error));
    const stopPublisher = startSnapshotPublisher(pin);
    const stopDrain = startInboxDrain(pin);
    return () => {
      stopped = true;
      stopAnswerer?.();
      void signOutAiAccess();
      stopPublisher();
      stopDrain();
    };
  }, [active, pin]);
}
