// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { cleanup, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { resetBrowserStorage } from "@/lib/testing/fakeBrowser";
import { installStandInHost, removeStandInHost } from "@/lib/testing/standInHost";
import type { McpStatus } from "@/lib/mcp/status";
import AiAccessDialog from "./AiAccessDialog";

const TOKEN = "abcdef" + "x".repeat(54) + "wxyz";
const PREF = "quorv-mcp-profile-allowed";

// A stand-in for the desktop host's bridge that answers the AI-access commands.
function standInHost(status: Partial<McpStatus>, failing: Record<string, string> = {}) {
  let current: McpStatus = { enabled: true, running: true, port: 51234, token: TOKEN, url: null, ...status };
  return installStandInHost((command, args) => {
    if (failing[command]) throw failing[command];
    if (command === "mcp_set_enabled") current = { ...current, enabled: Boolean(args.enabled) };
    return current;
  });
}

let storage: Storage;
beforeEach(() => {
  storage = resetBrowserStorage();
});
afterEach(() => {
  cleanup();
  removeStandInHost();
});

const openDialog = () => render(<AiAccessDialog open onClose={() => {}} />);
const radio = (name: string) => screen.findByRole("radio", { name });
const checked = (element: HTMLElement) => (element as HTMLInputElement).checked;

describe("AI Access dialog", () => {
  it("shows Off and no address when the server is on but this profile's level is off", async () => {
    standInHost({ enabled: true });
    storage.setItem(PREF, "false");
    openDialog();
    expect(checked(await radio("Off"))).toBe(true);
    expect(screen.queryByText("Address")).toBeNull();
  });

  it("reads a legacy level, builds the address without url or port, and masks the token", async () => {
    standInHost({ port: null, url: null });
    storage.setItem(PREF, "true");
    openDialog();
    expect(checked(await radio("Read & write"))).toBe(true);
    expect(screen.getByText("http://127.0.0.1:47320/mcp")).toBeTruthy();
    expect(screen.getByText("abcdef…wxyz")).toBeTruthy();
    const write = vi.spyOn(navigator.clipboard, "writeText").mockResolvedValue();
    await userEvent.click(screen.getByRole("button", { name: "Copy config" }));
    expect(JSON.parse(write.mock.calls[0][0]).mcpServers.quorvane.headers.Authorization).toBe(`Bearer ${TOKEN}`);
    await userEvent.click(screen.getByRole("button", { name: "Show" }));
    expect(screen.getByText(TOKEN)).toBeTruthy();
  });

  it("stores the chosen level and switches the computer's server to match", async () => {
    const invoke = standInHost({ enabled: false });
    openDialog();
    await userEvent.click(await radio("Read only"));
    expect(storage.getItem(PREF)).toBe("read");
    expect(invoke).toHaveBeenLastCalledWith("mcp_set_enabled", { enabled: true });
    await userEvent.click(await radio("Off"));
    expect(storage.getItem(PREF)).toBe("false");
    expect(invoke).toHaveBeenLastCalledWith("mcp_set_enabled", { enabled: false });
  });

  it("says when the door could not open", async () => {
    standInHost({ running: false });
    storage.setItem(PREF, "read");
    openDialog();
    expect(await screen.findByText(/The door couldn't open/)).toBeTruthy();
  });

  it("shows a refused command as its text and keeps the level as chosen", async () => {
    standInHost({ enabled: false }, { mcp_set_enabled: "mcp: couldn't open the AI access port" });
    openDialog();
    await userEvent.click(await radio("Read & write"));
    expect((await screen.findByRole("alert")).textContent).toBe("mcp: couldn't open the AI access port");
    expect(storage.getItem(PREF)).toBe("readwrite");
    expect(checked(screen.getByRole("radio", { name: "Off" }))).toBe(true);
  });

  it("explains that it needs the desktop app when there is no host", async () => {
    openDialog();
    expect((await screen.findByRole("alert")).textContent).toBe("AI Access only works in the desktop app.");
    expect(screen.queryByRole("radio")).toBeNull();
  });
});
