import { afterEach, describe, expect, it } from "vitest";
import { NOT_DESKTOP } from "./host";
import { autostart, base64ToBytes, bytesToBase64, dialog, fs, notification } from "./desktop";

type Global = { __QUORV__?: unknown };
type Sent = { command: string; args: Record<string, unknown> };

function fakeHost(answer: (sent: Sent) => unknown) {
  const sent: Sent[] = [];
  (globalThis as Global).__QUORV__ = {
    invoke: async (command: string, args: Record<string, unknown>) => {
      sent.push({ command, args });
      return answer({ command, args });
    },
    listen: () => () => {},
  };
  return sent;
}

afterEach(() => {
  delete (globalThis as Global).__QUORV__;
});

describe("desktop plugins", () => {
  it("name the plugin command and pass the arguments the host reads", async () => {
    const sent = fakeHost(() => null);
    await dialog.save({ defaultPath: "quorvane-data-2026-01-02.json", filters: [{ name: "JSON", extensions: ["json"] }] });
    await fs.writeTextFile("/tmp/a.json", "{}");
    await notification.notify({ title: "Daily check-in", body: "Open your routines." });
    await notification.cancel([7]);
    await autostart.isEnabled();
    expect(sent).toEqual([
      {
        command: "plugin:dialog|save",
        args: { defaultPath: "quorvane-data-2026-01-02.json", filters: [{ name: "JSON", extensions: ["json"] }] },
      },
      { command: "plugin:fs|write_text_file", args: { path: "/tmp/a.json", contents: "{}" } },
      { command: "plugin:notification|notify", args: { title: "Daily check-in", body: "Open your routines." } },
      { command: "plugin:notification|cancel", args: { notifications: [7] } },
      { command: "plugin:autostart|is_enabled", args: {} },
    ]);
  });

  it("carries bytes as base64 both ways, large files included", async () => {
    const bytes = new Uint8Array(200_000).map((_, i) => (i * 7) % 256);
    let stored = "";
    fakeHost(({ command, args }) => {
      if (command === "plugin:fs|write_file") stored = args.data as string;
      return command === "plugin:fs|read_file" ? stored : null;
    });
    await fs.writeFile("/tmp/report.pdf", bytes);
    expect(stored).toBe(Buffer.from(bytes).toString("base64"));
    expect(await fs.readFile("/tmp/report.pdf")).toEqual(bytes);
    expect(base64ToBytes(bytesToBase64(new Uint8Array()))).toEqual(new Uint8Array());
  });

  it("rejects outside the desktop app", async () => {
    await expect(fs.exists("/tmp")).rejects.toBe(NOT_DESKTOP);
  });
});
