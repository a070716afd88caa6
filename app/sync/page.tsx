import { useCallback, useEffect, useState } from "react";
import { Link } from "react-router";
import { useUser } from "@/components/AppWrapper";
import { PageContainer } from "@/components/shell/PageContainer";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { AutoSyncCard } from "@/components/sync/AutoSyncCard";
import { PairedDevicesCard } from "@/components/sync/PairedDevicesCard";
import { PairingCard } from "@/components/sync/PairingCard";
import { usePairing } from "@/components/sync/usePairing";
import { listPeers, publishSnapshot, type Peer } from "@/lib/sync/client";

export default function SyncPage() {
  const { userPin } = useUser();
  const [peers, setPeers] = useState<Peer[] | undefined>(undefined);
  const reload = useCallback(async () => {
    if (!userPin) return;
    try {
      setPeers(await listPeers(userPin));
    } catch (error) {
      console.warn("Could not list paired devices:", error);
    }
  }, [userPin]);
  const pairing = usePairing(userPin, peers?.length ?? 0, setPeers, () => void reload());

  useEffect(() => {
    void reload();
    if (userPin) void publishSnapshot(userPin).catch((error) => console.warn("Initial publishSnapshot failed:", error));
  }, [reload, userPin]);

  return (
    <PageContainer currentPage="sync">
      <div className="mx-auto flex max-w-3xl flex-col gap-5">
        <header>
          <h1 className="text-2xl font-semibold">
            <span aria-hidden>🔄 </span>Device Sync
          </h1>
          <p className="text-muted-foreground">Sync your data between devices over local WiFi. No cloud. No accounts.</p>
        </header>
        {pairing.error && (
          <div role="alert" className="rounded-md border border-destructive bg-destructive/10 p-3 text-sm text-destructive">
            {pairing.error}
          </div>
        )}
        <div role="note" className="rounded-md border border-border bg-muted p-3 text-sm">
          Both devices must be on the <strong>same WiFi network</strong> and signed in under the <strong>same PIN</strong> to pair
          or sync.
        </div>
        <AutoSyncCard peers={peers} />
        {userPin && <PairedDevicesCard pin={userPin} peers={peers ?? []} reload={reload} />}
        <PairingCard pairing={pairing} />
        <Link to="/settings" className={`${buttonStyles.outline} self-start`}>
          Back to Settings
        </Link>
      </div>
    </PageContainer>
  );
}
