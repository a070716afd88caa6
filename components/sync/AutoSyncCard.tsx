import { useState } from "react";
import { Link } from "react-router";
import { Card } from "@/components/ui/Card";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { isAutoSyncEnabled, setAutoSyncEnabled, type Peer } from "@/lib/sync/client";
import { deviceCount } from "@/lib/sync/peerText";

export function AutoSyncCard({ peers }: { peers: Peer[] | undefined }) {
  const [enabled, setEnabled] = useState(isAutoSyncEnabled);
  const toggle = (on: boolean) => {
    setAutoSyncEnabled(on);
    setEnabled(on);
  };
  return (
    <Card className="p-5">
      <h2 className="flex items-center gap-2 text-lg font-semibold">
        Auto-Sync to Paired Devices
        <span className="rounded-full border border-border px-2 py-0.5 text-xs font-medium">Opt-in</span>
      </h2>
      <p className="mt-2 text-sm text-muted-foreground">
        Off by default. When on, your daily "I survived" click silently syncs with every device paired under this PIN, at most
        once per hour. Local WiFi only — no cloud — and each pairing is authenticated by its own long-lived shared key.
      </p>
      {peers && (
        <p className="mt-2 text-sm">
          {peers.length === 0 ? (
            <>
              <strong>No paired devices yet.</strong> Pair a device on the Sync page to start syncing.
            </>
          ) : (
            `${deviceCount(peers.length)} paired: ${peers.map((p) => p.peer_name).join(", ")}`
          )}
        </p>
      )}
      <label className="mt-3 flex items-start gap-3">
        <input
          type="checkbox"
          className="mt-1 h-4 w-4"
          checked={enabled}
          onChange={(e) => toggle(e.target.checked)}
          aria-describedby="auto-sync-hint"
        />
        <span>
          <span className="font-medium">Sync silently on the daily survival button</span>
          <span id="auto-sync-hint" className="block text-xs text-muted-foreground">
            One auto-sync per hour, fires alongside the survival check-in. Turning this on without paired devices is harmless —
            nothing happens until you pair.
          </span>
        </span>
      </label>
      <Link to="/sync" className={`${buttonStyles.outline} mt-3 min-h-9 px-3 py-1 text-xs`}>
        Manage Pairings
      </Link>
    </Card>
  );
}
