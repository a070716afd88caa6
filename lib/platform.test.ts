import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { isMobileDevice, isPhone, pickBackupFile, saveFileWithDialog, SHARE_FAILED } from "./platform";

type Global = { __QUORV__?: unknown };

// The node environment has no browser: each test sets up the few globals the
// module reads.
function setAgent(userAgent: string, platform = "Linux x86_64", maxTouchPoints = 0, extra: object = {}) {
  vi.stubGlobal("navigator", { userAgent, platform, maxTouchPoints, ...extra });
}

function setWindow(innerWidth: number, canHover: boolean) {
  vi.stubGlobal("window", {
    innerWidth,
    matchMedia: (query: string) => ({ matches: query === "(hover: hover)" && canHover }),
  });
}

type FakeLink = { href: string; download: string; style: object; removed: boolean; click(): void; remove(): void };

function fakeDocument(clicked: FakeLink[]) {
  const links: FakeLink[] = [];
  vi.stubGlobal("document", {
    createElement: () => {
      const link: FakeLink = {
        href: "",
        download: "",
        style: {},
        removed: false,
        click: () => clicked.push(link),
        remove: () => void (link.removed = true),
      };
      links.push(link);
      return link;
    },
    body: { appendChild: () => {} },
  });
  return links;
}

const DESKTOP_AGENT = "Mozilla/5.0 (X11; Linux x86_64) Chrome/130";
const IPAD_AGENT = "Mozilla/5.0 (iPad; CPU OS 17_0 like Mac OS X)";
const ANDROID_AGENT = "Mozilla/5.0 (Linux; Android 14; Pixel)";

afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  delete (globalThis as Global).__QUORV__;
});

describe("device detection", () => {
  it.each([
    [DESKTOP_AGENT, 700, true, false, false],
    [DESKTOP_AGENT, 700, false, true, false],
    [DESKTOP_AGENT, 768, false, false, false],
    [ANDROID_AGENT, 400, false, true, true],
    [ANDROID_AGENT, 900, false, true, false],
    [IPAD_AGENT, 600, false, true, false],
  ])("%s at %i px, hover %s: mobile %s, phone %s", (agent, width, hover, mobile, phone) => {
    setAgent(agent);
    setWindow(width, hover);
    expect(isMobileDevice()).toBe(mobile);
    expect(isPhone()).toBe(phone);
  });
});

describe("saveFileWithDialog in a browser", () => {
  let clicked: FakeLink[];
  let links: FakeLink[];
  beforeEach(() => {
    setAgent(DESKTOP_AGENT);
    clicked = [];
    links = fakeDocument(clicked);
    vi.spyOn(URL, "createObjectURL").mockReturnValue("blob:quorv/1");
    vi.spyOn(URL, "revokeObjectURL").mockReturnValue(undefined);
  });

  it("downloads bytes with the media type of the first filter", async () => {
    const result = await saveFileWithDialog("report.pdf", new Uint8Array([37, 80, 68, 70]), [
      { name: "PDF", extensions: ["PDF"] },
    ]);
    expect(result).toEqual({ saved: true, location: "report.pdf", place: "downloads" });
    expect(clicked[0].download).toBe("report.pdf");
    const blob = vi.mocked(URL.createObjectURL).mock.calls[0][0] as Blob;
    expect(blob.type).toBe("application/pdf");
    expect(links[0].removed).toBe(true);
  });

  it.each([
    [[{ name: "Backup", extensions: ["qvbackup"] }], "application/json"],
    [undefined, "application/octet-stream"],
  ])("filters %j give %s", async (filters, type) => {
    await saveFileWithDialog("data.bin", "text", filters);
    expect((vi.mocked(URL.createObjectURL).mock.calls[0][0] as Blob).type).toBe(type);
  });

  it("shares on an iPad that reports itself as MacIntel, and an aborted share saves nothing", async () => {
    const share = vi.fn().mockRejectedValueOnce(new DOMException("cancelled", "AbortError")).mockResolvedValueOnce(undefined);
    setAgent("Mozilla/5.0 (Macintosh)", "MacIntel", 5, { share, canShare: () => true });
    await expect(saveFileWithDialog("a.json", "{}")).resolves.toEqual({ saved: false });
    await expect(saveFileWithDialog("a.json", "{}")).resolves.toEqual({ saved: true, location: "a.json", place: "shared" });
    share.mockRejectedValueOnce(new Error("NotAllowed"));
    await expect(saveFileWithDialog("a.json", "{}")).rejects.toThrow(SHARE_FAILED);
    expect(clicked).toEqual([]);
  });
});

describe("saveFileWithDialog and pickBackupFile in the desktop app", () => {
  function fakeHost(answers: Record<string, unknown>) {
    const calls: [string, unknown][] = [];
    (globalThis as Global).__QUORV__ = {
      invoke: async (command: string, args: unknown) => {
        calls.push([command, args]);
        return answers[command];
      },
      listen: () => () => {},
    };
    return calls;
  }

  it("writes nothing when the save dialog is cancelled", async () => {
    const calls = fakeHost({ "plugin:dialog|save": null });
    await expect(saveFileWithDialog("x.json", "{}")).resolves.toEqual({ saved: false });
    expect(calls.map(([command]) => command)).toEqual(["plugin:dialog|save"]);
  });

  it("writes text and blobs to the chosen path", async () => {
    const calls = fakeHost({ "plugin:dialog|save": "/home/me/x.json" });
    await expect(saveFileWithDialog("x.json", "{}")).resolves.toEqual({ saved: true, location: "/home/me/x.json", place: "chosen" });
    await saveFileWithDialog("x.bin", new Blob([new Uint8Array([1, 2])]));
    expect(calls[0]).toEqual(["plugin:dialog|save", { defaultPath: "x.json" }]);
    expect(calls[1]).toEqual(["plugin:fs|write_text_file", { path: "/home/me/x.json", contents: "{}" }]);
    // Bytes cross the bridge as base64.
    expect(calls[3]).toEqual(["plugin:fs|write_file", { path: "/home/me/x.json", data: "AQI=" }]);
  });

  it.each([
    ["a name of 360 characters", "appt-" + "a".repeat(351) + ".ics", "appt-" + "a".repeat(246) + ".ics"],
    ["a name in letters of two bytes", "é".repeat(200) + ".pdf", "é".repeat(125) + ".pdf"],
    ["separators and control characters", "../etc\u0000/x\\y.json", "..-etc--x-y.json"],
  ])("offers %s as a name file systems take", async (_, given, offered) => {
    const calls = fakeHost({ "plugin:dialog|save": null });
    await saveFileWithDialog(given, "{}");
    expect(calls[0]).toEqual(["plugin:dialog|save", { defaultPath: offered }]);
    expect(new TextEncoder().encode(offered).length).toBeLessThanOrEqual(255);
  });

  it.each([
    ["C:\\Users\\me\\old.qvbackup", "old.qvbackup"],
    ["/home/me/new.json", "new.json"],
    ["/home/me/", "backup"],
  ])("names a picked %s as %s", async (path, name) => {
    fakeHost({ "plugin:dialog|open": path, "plugin:fs|read_text_file": "{}" });
    await expect(pickBackupFile()).resolves.toEqual({ name, text: "{}" });
  });
});
