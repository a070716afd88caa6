// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { db } from "@/lib/store";
import { toast, toastState } from "@/lib/feedback/toast";
import { exportAllData } from "@/lib/backup/exportImport";
import { textInPieces, wholeText, type LongText } from "@/lib/host";
import {
  AUTO_SYNC_LAST_RUN_KEY,
  completePairingFromQr,
  openPairingWindow,
  removePeer,
  renamePeer,
  runAutoSync,
  saveDeviceName,
  setAutoSyncEnabled,
  SNAPSHOT_WANTED_EVENT,
} from "./client";
import { inboxDrainer, startSnapshotPublisher } from "./background";
import { syncedAtUnix } from "./syncedAt";

type Handler = (args: Record<string, unknown>) => unknown;
let calls: [string, Record<string, unknown>][];
let listeners: Map<string, (payload: unknown) => void>;

function stubHost(handlers: Record<string, Handler>) {
  calls = [];
  listeners = new Map();
  (globalThis as { __QUORV__?: unknown }).__QUORV__ = {
    invoke: async (command: string, args: Record<string, unknown>) => {
      calls.push([command, args]);
      const handler = handlers[command];
      if (!handler) throw "unexpected " + command;
      return handler(args);
    },
    listen: (event: string, handler: (payload: unknown) => void) => {
      listeners.set(event, handler);
      return () => listeners.delete(event);
    },
  };
}

const peer = (id: string) => ({ peer_id: id, peer_name: "Peer " + id, last_known_ip: "", last_synced_unix: 0, consecutive_failures: 0 });

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("1357");
});
afterEach(() => {
  delete (globalThis as { __QUORV__?: unknown }).__QUORV__;
});

describe("automatic sync", () => {
  it("skips when off, without a PIN, and without peers", async () => {
    stubHost({ sync_list_peers: () => [] });
    expect(await runAutoSync("1357")).toEqual({ kind: "skipped", reason: "pref_off" });
    setAutoSyncEnabled(true);
    expect(await runAutoSync(null)).toEqual({ kind: "skipped", reason: "no_pin" });
    expect(await runAutoSync("1357")).toEqual({ kind: "skipped", reason: "no_peers" });
    expect(localStorage.getItem(AUTO_SYNC_LAST_RUN_KEY)).toBeNull();
  });

  it("counts each outcome, merges what a peer sends in pieces, and throttles the next round without the host", async () => {
    setAutoSyncEnabled(true);
    const theirs = JSON.stringify({
      daily_data: [{ date: "2024-05-01", category: "tracker", subcategory: "mood", content: { v: 3 }, metadata: { updated_at: "2024-05-01T00:00:00Z" } }],
    });
    stubHost({
      sync_list_peers: () => [peer("a"), peer("b"), peer("c"), peer("d"), peer("e")],
      sync_publish_snapshot: () => null,
      sync_to_peer: ({ peerId }) => {
        if (peerId === "d") throw "Unknown peer: d";
        return {
          a: { success: false, reason: "pin_mismatch", peer_name: "Peer a", data: null },
          b: { success: false, reason: "unreachable_cleared: gone", peer_name: "Peer b", data: null },
          // Cut inside keys, strings and numbers alike.
          c: { success: true, reason: null, peer_name: "Peer c", data: textInPieces(theirs.match(/[^]{1,7}/g)!) },
          e: { success: false, reason: "peer_not_found", peer_name: "Peer e", data: null },
        }[peerId as string];
      },
    });
    expect(await runAutoSync("1357")).toEqual({
      kind: "ran",
      peers_attempted: 5,
      peers_succeeded: 1,
      pin_mismatches: [{ peer_name: "Peer a" }],
      unreachable: [
        { peer_name: "Peer b", cleared: true },
        { peer_name: "Peer d", cleared: false },
      ],
      unpaired: [{ peer_name: "Peer e" }],
      successes: [
        { peer_name: "Peer c", pulled_bytes: theirs.length, merged: expect.objectContaining({ entries_added: 1, entries_updated: 0, unreadable: 0 }) },
      ],
    });
    const sent = calls.find(([c]) => c === "sync_to_peer")?.[1];
    expect(sent).toMatchObject({ peerId: "a", pin: "1357" });
    expect(JSON.parse(wholeText(sent!.data as LongText))).toMatchObject({ version: "1.1", daily_data: [] });
    expect((await db.daily_data.toArray()).map((r) => r.content)).toEqual([{ v: 3 }]);
    // Only the peer whose answer was merged has a sync noted on this page's clock.
    expect(["a", "b", "c", "d", "e"].map((id) => syncedAtUnix(id) !== undefined)).toEqual([false, false, true, false, false]);
    calls = [];
    expect(await runAutoSync("1357")).toEqual({ kind: "skipped", reason: "throttled" });
    expect(calls).toEqual([]);
  });
});

describe("inbox drain", () => {
  it("drains with the PIN, merges each item, and reports one that cannot be merged", async () => {
    const good = await exportAllData();
    stubHost({
      sync_drain_inbox: () => [
        { peer_id: "l", peer_name: "Laptop", data: good },
        { peer_id: "p", peer_name: "Phone", data: "{" },
      ],
      sync_publish_snapshot: () => null,
    });
    await inboxDrainer("1357")();
    expect(calls[0]).toEqual(["sync_drain_inbox", { pin: "1357" }]);
    expect(calls.filter(([c]) => c === "sync_publish_snapshot")).toHaveLength(1);
    expect(toastState().toasts[0]).toMatchObject({ title: "Couldn't merge data from Phone", variant: "destructive" });
    expect([syncedAtUnix("l") !== undefined, syncedAtUnix("p") !== undefined]).toEqual([true, false]);
  });

  // Both people pressed "Sync now" at once: this device's answer came first, the other's push after it.
  it("leaves the answer to a sync the person asked for on screen when a push is merged after it", async () => {
    const pushed = await exportAllData();
    stubHost({ sync_drain_inbox: () => [{ peer_id: "l", peer_name: "Laptop", data: pushed }], sync_publish_snapshot: () => null });
    toast({ title: "Synced with Laptop" });
    await inboxDrainer("1357")();
    expect(calls.filter(([c]) => c === "sync_publish_snapshot")).toHaveLength(1);
    expect(toastState().toasts.filter((t) => t.open).map((t) => t.title)).toEqual(["Pulled changes from Laptop", "Synced with Laptop"]);
  });
});

describe("snapshot publisher", () => {
  it("tells the host at once that it saw a request, then publishes a snapshot exported after it", async () => {
    stubHost({ sync_publish_snapshot: () => null, sync_ack_snapshot_request: () => null });
    const stop = startSnapshotPublisher("1357");
    await vi.waitFor(() => expect(listeners.has(SNAPSHOT_WANTED_EVENT)).toBe(true));
    // The request comes while the first export is still running: one more follows for it.
    listeners.get(SNAPSHOT_WANTED_EVENT)!(7);
    expect(calls.find(([c]) => c === "sync_ack_snapshot_request")?.[1]).toEqual({ requestId: 7 });
    await vi.waitFor(() => expect(calls.filter(([c]) => c === "sync_publish_snapshot")).toHaveLength(2));
    const published = calls.filter(([c]) => c === "sync_publish_snapshot").map(([, args]) => args.requestId);
    expect(published).toEqual([undefined, 7]);
    stop();
    expect(listeners.has(SNAPSHOT_WANTED_EVENT)).toBe(false);
  });
});

describe("pairing and the paired-device commands", () => {
  it("send the name given for this computer, none when it is empty, and the member's PIN with a rename or unpair", async () => {
    stubHost({
      sync_open_pairing_window: () => ({ ip: "10.0.0.2", port: 1, host_peer_id: "h", pairing_token: "t" }),
      sync_complete_pairing: () => ({ success: true, host_device_name: "Den", message: "" }),
      sync_rename_peer: () => true,
      sync_remove_peer: () => true,
    });
    await openPairingWindow("1357");
    saveDeviceName("  ");
    await completePairingFromQr("{}", "1357");
    saveDeviceName("Kitchen laptop");
    await openPairingWindow("1357");
    await completePairingFromQr("{}", "1357");
    await renamePeer("a", "Den", "1357");
    await removePeer("a", "1357");
    expect(calls).toEqual([
      ["sync_open_pairing_window", { pin: "1357" }],
      ["sync_complete_pairing", { qrJson: "{}", pin: "1357" }],
      ["sync_open_pairing_window", { pin: "1357", deviceName: "Kitchen laptop" }],
      ["sync_complete_pairing", { qrJson: "{}", pin: "1357", deviceName: "Kitchen laptop" }],
      ["sync_rename_peer", { peerId: "a", newName: "Den", pin: "1357" }],
      ["sync_remove_peer", { peerId: "a", pin: "1357" }],
    ]);
  });
});
