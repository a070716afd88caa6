import { afterEach, describe, expect, it, vi } from "vitest";
import { toastState } from "@/lib/feedback/toast";
import { externalUrl, openExternal } from "./openExternal";

type Global = { __QUORV__?: unknown };
afterEach(() => {
  delete (globalThis as Global).__QUORV__;
  vi.unstubAllGlobals();
});

describe("openExternal", () => {
  it.each([
    ["quorvane.app/download", "https://quorvane.app/download"],
    ["  http://example.org/a?b=1 ", "http://example.org/a?b=1"],
    ["mailto:help@quorvane.app", "mailto:help@quorvane.app"],
    ["tel:+15551234567", "tel:+15551234567"],
    ["sms:741741?body=HOME", "sms:741741?body=HOME"],
  ])("opens %j as %s", (raw, href) => {
    expect(externalUrl(raw)?.href).toBe(href);
  });

  it.each(["javascript:alert(1)", "file:///etc/passwd", "quorv://localhost/settings", "data:text/html,hi", "https://"])(
    "refuses %j",
    (raw) => {
      expect(externalUrl(raw)).toBeUndefined();
    },
  );

  it("hands allowed links to the shell's opener and refuses others with a toast", async () => {
    const calls: [string, unknown][] = [];
    (globalThis as Global).__QUORV__ = {
      invoke: async (command: string, args: unknown) => void calls.push([command, args]),
      listen: () => () => {},
    };
    await openExternal("quorvane.app");
    await openExternal("javascript:alert(1)");
    expect(calls).toEqual([["plugin:opener|open_url", { url: "https://quorvane.app/" }]]);
    expect(toastState().toasts[0]).toMatchObject({ title: "Link not opened", variant: "destructive" });
  });
});
