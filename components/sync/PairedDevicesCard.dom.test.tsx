// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from "vitest";
import { cleanup, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import type { Peer } from "@/lib/sync/client";
import { PairedDevicesCard } from "./PairedDevicesCard";
import { PairingCard } from "./PairingCard";
import type { usePairing } from "./usePairing";

const peer = (peer_id: string, peer_name: string): Peer => ({
  peer_id,
  peer_name,
  last_known_ip: "10.0.0.9",
  last_synced_unix: 0,
  consecutive_failures: 0,
});

let calls: [string, Record<string, unknown>][];
function stubHost() {
  calls = [];
  (globalThis as { __QUORV__?: unknown }).__QUORV__ = {
    invoke: async (command: string, args: Record<string, unknown>) => {
      calls.push([command, args]);
      return true;
    },
    listen: () => () => undefined,
  };
}

afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
  delete (globalThis as { __QUORV__?: unknown }).__QUORV__;
});

describe("the paired-device list", () => {
  it("shows a long name cut, whole on demand, and a short one as it is", async () => {
    const long = "Grandmother's kitchen laptop by the window, the one with the sticker";
    render(<PairedDevicesCard pin="1357" peers={[peer("a", long), peer("b", "Den")]} reload={async () => {}} />);
    expect(screen.getByText("Den").tagName).toBe("P");
    const name = screen.getByRole("button", { name: /show the whole name/ });
    expect(name.getAttribute("aria-expanded")).toBe("false");
    expect(name.textContent).not.toContain(long);
    expect(name.textContent).toContain("Grandmother's kitchen laptop by…");
    await userEvent.click(name);
    expect(name.getAttribute("aria-expanded")).toBe("true");
    expect(name.textContent).toContain(long);
  });

  it("renames the signed-in member's pairing of the device", async () => {
    stubHost();
    vi.stubGlobal("prompt", () => "  Den  ");
    const reload = vi.fn(async () => {});
    render(<PairedDevicesCard pin="1357" peers={[peer("a", "vm (3f2a)")]} reload={reload} />);
    await userEvent.click(screen.getByRole("button", { name: "Rename vm (3f2a)" }));
    expect(calls).toEqual([["sync_rename_peer", { peerId: "a", newName: "Den", pin: "1357" }]]);
    expect(reload).toHaveBeenCalled();
  });
});

describe("the pairing card", () => {
  it("keeps the name typed for this device for the pairings to come", async () => {
    localStorage.clear();
    const pairing = { state: "idle", status: "" } as unknown as ReturnType<typeof usePairing>;
    render(<PairingCard pairing={pairing} />);
    await userEvent.type(screen.getByLabelText("Name of this device"), "Kitchen laptop");
    cleanup();
    render(<PairingCard pairing={pairing} />);
    expect((screen.getByLabelText("Name of this device") as HTMLInputElement).value).toBe("Kitchen laptop");
    expect(localStorage.getItem("quorv-device-name")).toBe("Kitchen laptop");
  });
});
