// The services that run while a profile is open in the desktop app: the AI
// access answerer, the sync snapshot publisher and the inbox drain.
import { useEffect } from "react";
import { isDesktopApp } from "@/lib/host";
import { startMcpAnswerer } from "@/lib/mcp/answerer";
import { startInboxDrain, startSnapshotPublisher } from "@/lib/sync/background";

export function useProfileServices(active: boolean, pin: string | null): void {
  useEffect(() => {
    if (!active || !pin || !isDesktopApp()) return;
    let stopped = false;
    let stopAnswerer: (() => void) | undefined;
    void startMcpAnswerer().then((stop) => (stopped ? stop() : (stopAnswerer = stop)));
    const stopPublisher = startSnapshotPublisher(pin);
    const stopDrain = startInboxDrain(pin);
    return () => {
      stopped = true;
      stopAnswerer?.();
      stopPublisher();
      stopDrain();
    };
  }, [active, pin]);
}
