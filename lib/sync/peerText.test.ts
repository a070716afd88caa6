import { beforeEach, describe, expect, it } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import type { Peer } from "./client";
import { peerDetails } from "./peerText";
import { forgetSynced, noteSynced, SYNCED_AT_KEY } from "./syncedAt";

const NOW = 1_709_290_000;
const peer = (last_synced_unix: number): Peer => ({
  peer_id: "p1",
  peer_name: "Kitchen Laptop",
  last_known_ip: "192.168.1.20",
  last_synced_unix,
  consecutive_failures: 0,
});

beforeEach(() => {
  resetBrowserStorage();
});

describe("a paired device's line", () => {
  it.each([
    ["the page noted the sync 2 minutes ago; the host's clock is 35 minutes off", NOW - 37 * 60, (NOW - 120) * 1000, "last sync 2m ago"],
    ["the page noted the sync seconds ago", NOW - 3 * 3600, (NOW - 10) * 1000, "last sync just now"],
    ["only the host's record", NOW - 3 * 3600, undefined, "last sync 3h ago"],
    ["a record ahead of this clock", NOW + 600, undefined, "last sync just now"],
    ["never synced", 0, undefined, undefined],
  ])("%s", (_, hostUnix, notedMs, age) => {
    if (notedMs !== undefined) noteSynced("p1", notedMs);
    expect(peerDetails(peer(hostUnix), NOW)).toEqual(age ? ["192.168.1.20", age] : ["192.168.1.20"]);
  });

  it("forgets a device's sync when it is unpaired, and reads a damaged record as none", () => {
    noteSynced("p1", (NOW - 60) * 1000);
    noteSynced("p2", (NOW - 60) * 1000);
    forgetSynced("p1");
    expect(peerDetails(peer(NOW - 7200), NOW)).toEqual(["192.168.1.20", "last sync 2h ago"]);
    localStorage.setItem(SYNCED_AT_KEY, "[not a record");
    expect(peerDetails(peer(NOW - 7200), NOW)).toEqual(["192.168.1.20", "last sync 2h ago"]);
  });
});
