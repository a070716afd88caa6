// Texts of the paired-device list.
import type { Peer } from "./client";
import { syncedAtUnix } from "./syncedAt";

export function syncAge(seconds: number): string {
  if (seconds < 60) return "just now";
  if (seconds < 3_600) return Math.floor(seconds / 60) + "m ago";
  if (seconds < 86_400) return Math.floor(seconds / 3_600) + "h ago";
  return Math.floor(seconds / 86_400) + "d ago";
}

/**
 * The address and the age of the last sync. `syncedUnix` is the last sync as
 * this page noted it (syncedAt.ts), on the same clock as `nowUnix`; without
 * it, the host's record is used.
 */
export function peerDetails(peer: Peer, nowUnix: number = Date.now() / 1000, syncedUnix: number | undefined = syncedAtUnix(peer.peer_id)): string[] {
  const parts = [peer.last_known_ip || "IP unknown"];
  const synced = syncedUnix ?? (peer.last_synced_unix > 0 ? peer.last_synced_unix : undefined);
  if (synced !== undefined) parts.push("last sync " + syncAge(Math.max(0, nowUnix - synced)));
  return parts;
}

// Device names longer than this are shown cut, with a way to see them whole.
const SHOWN_NAME = 32;
export const shownName = (name: string): string => {
  const characters = Array.from(name);
  return characters.length <= SHOWN_NAME ? name : characters.slice(0, SHOWN_NAME - 1).join("") + "…";
};

export const deviceCount = (n: number) => n + (n === 1 ? " device" : " devices");
