// The page side of device sync: the open profile's snapshot for the host,
// rounds with the paired devices, and the merge of what they send back.
import { invoke, lengthOf, reasonCode, type LongText } from "@/lib/host";
import { exportInPieces, importData } from "@/lib/backup/exportImport";
import type { RowCounts } from "@/lib/backup/mergeRows";
import { bindOpenProfile, type OpenProfile } from "@/lib/store/openProfile";
import { noteSynced } from "./syncedAt";

export const AUTO_SYNC_KEY = "quorv-auto-sync";
export const AUTO_SYNC_LAST_RUN_KEY = "quorv-auto-sync-last-run";
// The name this computer is listed by on the devices it pairs with; empty: the host's own.
export const DEVICE_NAME_KEY = "quorv-device-name";
// The host keeps a device name to this many characters.
export const DEVICE_NAME_MAX = 64;
export const AUTO_SYNC_INTERVAL_MS = 3_600_000;
export const DATA_RECEIVED_EVENT = "quorv:sync-data-received";
// The host is answering a sync and asks for a snapshot as of now.
export const SNAPSHOT_WANTED_EVENT = "quorv:sync-snapshot-wanted";

export type Peer = {
  peer_id: string;
  peer_name: string;
  last_known_ip: string;
  last_synced_unix: number;
  consecutive_failures: number;
};
// A snapshot comes as the pieces the host sent it in (see LongText).
export type SyncOutcome = { success: boolean; reason: string | null; peer_name: string; data: LongText | null };
export type InboxItem = { peer_id: string; peer_name: string; data: LongText };
export type PairQr = { ip: string; port: number; host_peer_id: string; pairing_token: string };
export type PairOutcome = { success: boolean; host_device_name: string; message: string };

export type AutoSyncResult =
  | { kind: "skipped"; reason: "pref_off" | "no_pin" | "throttled" | "no_peers" }
  | {
      kind: "ran";
      peers_attempted: number;
      peers_succeeded: number;
      pin_mismatches: { peer_name: string }[];
      unreachable: { peer_name: string; cleared: boolean }[];
      // Peers that no longer know this device: they unpaired it.
      unpaired: { peer_name: string }[];
      // `merged`: what the peer's snapshot brought (entries added and updated, rows left out).
      successes: { peer_name: string; pulled_bytes: number; merged: RowCounts }[];
    };

function readKey(key: string): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

export function isAutoSyncEnabled(): boolean {
  return readKey(AUTO_SYNC_KEY) === "true";
}

export function setAutoSyncEnabled(enabled: boolean): void {
  localStorage.setItem(AUTO_SYNC_KEY, enabled ? "true" : "false");
}

export const readDeviceName = (): string => readKey(DEVICE_NAME_KEY) ?? "";
export function saveDeviceName(name: string): void {
  localStorage.setItem(DEVICE_NAME_KEY, name);
}
// The name given for this computer, when one was; the host then cleans and bounds it.
const givenName = () => {
  const name = readDeviceName().trim();
  return name ? { deviceName: name } : {};
};

export const listPeers = (pin: string) => invoke<Peer[]>("sync_list_peers", { pin });
// A device is paired once per family member: these touch the pairing of the member whose PIN is given.
export const removePeer = (peerId: string, pin: string) => invoke<boolean>("sync_remove_peer", { peerId, pin });
export const renamePeer = (peerId: string, newName: string, pin: string) =>
  invoke<boolean>("sync_rename_peer", { peerId, newName, pin });
export const syncToPeer = (peerId: string, pin: string, data: LongText) =>
  invoke<SyncOutcome>("sync_to_peer", { peerId, pin, data }, { longTextsInPieces: true });
// Only the items sent under this PIN: a snapshot pushed while another family
// member was logged in stays for that profile.
export const drainInbox = (pin: string) => invoke<InboxItem[]>("sync_drain_inbox", { pin }, { longTextsInPieces: true });
// The other device lists this one by the name given for it, if any.
export const openPairingWindow = (pin: string) => invoke<PairQr>("sync_open_pairing_window", { pin, ...givenName() });
export const completePairingFromQr = (qrJson: string, pin: string | null) =>
  invoke<PairOutcome>("sync_complete_pairing", { qrJson, pin, ...givenName() });
export const closePairingWindow = () => invoke("sync_close_pairing_window");
// "too_many_wrong_pins" once the other device tried too many PINs through this window's QR.
export type PairingWindowState = "open" | "closed" | "too_many_wrong_pins";
export const pairingWindowState = () => invoke<PairingWindowState>("sync_pairing_window_state");

// `requestId`: the host's last refresh request seen before the export began.
export async function publishSnapshot(pin: string, deviceName?: string, requestId?: number): Promise<void> {
  await publishExport(await exportInPieces(), pin, deviceName, requestId);
}
// Publishes an export made already (the one a sync round sends).
export const publishExport = (data: LongText, pin: string, deviceName?: string, requestId?: number) =>
  invoke("sync_publish_snapshot", { data, pin, ...(deviceName ? { deviceName } : {}), ...(requestId ? { requestId } : {}) });
// The profile of this PIN was deleted: the host offers its snapshot no more.
export const withdrawSnapshot = (pin: string) => invoke<boolean>("sync_withdraw_snapshot", { pin });
export const ackSnapshotRequest = (requestId: number) => invoke("sync_ack_snapshot_request", { requestId });

export async function runAutoSync(pin: string | null | undefined): Promise<AutoSyncResult> {
  if (!isAutoSyncEnabled()) return { kind: "skipped", reason: "pref_off" };
  if (!pin) return { kind: "skipped", reason: "no_pin" };
  const lastRun = Number.parseInt(readKey(AUTO_SYNC_LAST_RUN_KEY) ?? "0", 10);
  if (Number.isFinite(lastRun) && Date.now() - lastRun < AUTO_SYNC_INTERVAL_MS) return { kind: "skipped", reason: "throttled" };
  // Every merge of the round goes into the profile open now.
  let profile: OpenProfile;
  try {
    profile = bindOpenProfile();
  } catch {
    return { kind: "skipped", reason: "no_pin" };
  }
  let peers: Peer[];
  try {
    peers = await listPeers(pin);
  } catch {
    return { kind: "skipped", reason: "no_peers" };
  }
  if (!Array.isArray(peers) || peers.length === 0) return { kind: "skipped", reason: "no_peers" };
  // Counted before any peer is contacted, so a failing round still throttles.
  localStorage.setItem(AUTO_SYNC_LAST_RUN_KEY, String(Date.now()));
  // One export, published and sent.
  const data = await exportInPieces(profile, peers.map((peer) => peer.peer_id));
  await publishExport(data, pin).catch((error) => console.warn("[auto-sync] publishSnapshot failed:", error));
  const result = {
    kind: "ran" as const,
    peers_attempted: peers.length,
    peers_succeeded: 0,
    pin_mismatches: [] as { peer_name: string }[],
    unreachable: [] as { peer_name: string; cleared: boolean }[],
    unpaired: [] as { peer_name: string }[],
    successes: [] as { peer_name: string; pulled_bytes: number; merged: RowCounts }[],
  };
  for (const peer of peers) {
    let outcome: SyncOutcome;
    try {
      outcome = await syncToPeer(peer.peer_id, pin, data);
    } catch (error) {
      console.warn("[auto-sync] hard error syncing to " + peer.peer_name + ":", error);
      result.unreachable.push({ peer_name: peer.peer_name, cleared: false });
      continue;
    }
    const code = reasonCode(outcome.reason);
    if (outcome.success && outcome.data != null) {
      try {
        const merged = (await importData(outcome.data, { profile, from: outcome.peer_name, peerId: peer.peer_id })).daily_data;
        noteSynced(peer.peer_id);
        result.peers_succeeded++;
        result.successes.push({ peer_name: outcome.peer_name, pulled_bytes: lengthOf(outcome.data), merged });
      } catch (error) {
        console.warn("[auto-sync] import from " + peer.peer_name + " failed:", error);
      }
    } else if (code === "pin_mismatch") result.pin_mismatches.push({ peer_name: peer.peer_name });
    else if (code === "unreachable" || code === "unreachable_cleared")
      result.unreachable.push({ peer_name: peer.peer_name, cleared: code === "unreachable_cleared" });
    else if (code === "peer_not_found") result.unpaired.push({ peer_name: peer.peer_name });
    else console.warn("[auto-sync] " + peer.peer_name + " returned reason=" + (outcome.reason ?? ""));
  }
  return result;
}

export const kilobytes = (text: LongText) => (lengthOf(text) / 1024).toFixed(1);
