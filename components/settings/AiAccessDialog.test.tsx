// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { cleanup, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { installStandInHost, removeStandInHost } from "@/tests/support/standInHost";
import { getPref, setPref } from "@/lib/prefs";
import { encryptValue, unlockProfile } from "@/lib/session/crypto";
import { TOKEN_PREF } from "@/lib/mcp/profileToken";
import type { McpStatus } from "@/lib/mcp/status";
import AiAccessDialog from "./AiAccessDialog";

const TOKEN = "abcdef" + "x".repeat(54) + "wxyz";
const NEW_TOKEN = "123456" + "y".repeat(54) + "9876";
const PREF = "quorv-mcp-profile-allowed";

// A stand-in for the desktop host's bridge that answers the AI-access commands,
// handing out NEW_TOKEN when a profile asks for a token.
function standInHost(status: Partial<McpStatus>, failing: Record<string, string> = {}) {
  let current: McpStatus = { enabled: true, running: true, port: 51234, url: null, ...status };
  return installStandInHost((command, args) => {
    if (failing[command]) throw failing[command];
    if (command === "mcp_set_enabled") current = { ...current, enabled: Boolean(args.enabled) };
    if (command === "mcp_issue_token") return { token: NEW_TOKEN, status: (current = { ...current, enabled: true }) };
    if (command === "mcp_open_session") return { session: 1 };
    if (command === "mcp_retire_token") current = { ...current, enabled: false };
    return current;
  });
}

const sealToken = async (token: string) => setPref(TOKEN_PREF, await encryptValue(token));

let storage: Storage;
beforeEach(async () => {
  storage = resetBrowserStorage();
  await unlockProfile("2468");
});
afterEach(() => {
  cleanup();
  removeStandInHost();
});

const openDialog = () => render(<AiAccessDialog open onClose={() => {}} />);
const radio = (name: string) => screen.findByRole("radio", { name });
const checked = (element: HTMLElement) => (element as HTMLInputElement).checked;
const storedText = () => Array.from({ length: storage.length }, (_, i) => storage.getItem(storage.key(i)!) ?? "").join("\n");

describe("AI Access dialog", () => {
  it("shows Off and no address when the server is on but this profile's level is off", async () => {
    standInHost({ enabled: true });
    setPref(PREF, "false");
    await sealToken(TOKEN);
    openDialog();
    expect(checked(await radio("Off"))).toBe(true);
    expect(screen.queryByText("Address")).toBeNull();
  });

  it("reads a legacy level, builds the address without url or port, and masks the profile's own token", async () => {
    standInHost({ port: null, url: null });
    setPref(PREF, "true");
    await sealToken(TOKEN);
    openDialog();
    expect(checked(await radio("Read & write"))).toBe(true);
    expect(await screen.findByText("http://127.0.0.1:47320/mcp")).toBeTruthy();
    expect(await screen.findByText("abcdef…wxyz")).toBeTruthy();
    const write = vi.spyOn(navigator.clipboard, "writeText").mockResolvedValue();
    await userEvent.click(screen.getByRole("button", { name: "Copy config" }));
    expect(JSON.parse(write.mock.calls[0][0]).mcpServers.quorvane.headers.Authorization).toBe(`Bearer ${TOKEN}`);
    await userEvent.click(screen.getByRole("button", { name: "Show" }));
    expect(screen.getByText(TOKEN)).toBeTruthy();
  });

  it("makes the profile's token when access is first turned on, keeps it sealed, and retires it with Off", async () => {
    const invoke = standInHost({ enabled: false });
    openDialog();
    await userEvent.click(await radio("Read only"));
    expect(getPref(PREF)).toBe("read");
    expect(await screen.findByText("123456…9876")).toBeTruthy();
    expect(invoke).toHaveBeenCalledWith("mcp_issue_token", { previous: null, level: "read" });
    expect(invoke).toHaveBeenLastCalledWith("mcp_open_session", { token: NEW_TOKEN, level: "read" });
    expect(storedText()).not.toContain(NEW_TOKEN);

    await userEvent.click(await radio("Read & write"));
    await vi.waitFor(() => expect(invoke).toHaveBeenCalledWith("mcp_open_session", { token: NEW_TOKEN, level: "readwrite" }));
    expect(invoke.mock.calls.filter(([command]) => command === "mcp_issue_token")).toHaveLength(1);

    await userEvent.click(await radio("Off"));
    expect(getPref(PREF)).toBe("false");
    await vi.waitFor(() => expect(invoke).toHaveBeenLastCalledWith("mcp_retire_token", { token: NEW_TOKEN }));
    expect(getPref(TOKEN_PREF)).toBeUndefined();
    expect(screen.queryByText("Address")).toBeNull();
  });

  it("makes a new token in place of the old one when asked", async () => {
    const invoke = standInHost({});
    setPref(PREF, "read");
    await sealToken(TOKEN);
    openDialog();
    await userEvent.click(await screen.findByRole("button", { name: "Make a new token" }));
    await userEvent.click(await screen.findByRole("button", { name: "New token" }));
    expect(await screen.findByText("123456…9876")).toBeTruthy();
    expect(invoke).toHaveBeenCalledWith("mcp_issue_token", { previous: TOKEN, level: "read" });
  });

  it("says when the door could not open", async () => {
    standInHost({ running: false });
    setPref(PREF, "read");
    await sealToken(TOKEN);
    openDialog();
    expect(await screen.findByText(/The door couldn't open/)).toBeTruthy();
  });

  it("shows a refused command as its text and keeps the level as chosen", async () => {
    standInHost({ enabled: false }, { mcp_issue_token: "mcp: couldn't open the AI access port" });
    openDialog();
    await userEvent.click(await radio("Read & write"));
    expect((await screen.findByRole("alert")).textContent).toBe("mcp: couldn't open the AI access port");
    expect(getPref(PREF)).toBe("readwrite");
    expect(checked(screen.getByRole("radio", { name: "Off" }))).toBe(true);
  });

  it("explains that it needs the desktop app when there is no host", async () => {
    openDialog();
    expect((await screen.findByRole("alert")).textContent).toBe("AI Access only works in the desktop app.");
    expect(screen.queryByRole("radio")).toBeNull();
  });
});
