// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { cleanup, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { encryptBackup } from "@/lib/backup/encryptedBackup";
import type { PickedFile } from "@/lib/platform";
import { DataManagementDialog } from "./DataManagementDialog";

const picker = vi.hoisted(() => ({ pick: vi.fn<() => Promise<PickedFile | undefined>>() }));
vi.mock("@/lib/platform", async (original) => ({
  ...(await original<typeof import("@/lib/platform")>()),
  pickBackupFile: picker.pick,
}));

let alerts: string[];
beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile("1111");
  alerts = [];
  vi.stubGlobal("alert", (text: string) => void alerts.push(text));
  picker.pick.mockReset();
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

async function restoreFile(text: string, password = "") {
  picker.pick.mockResolvedValue({ name: "backup.json", text });
  render(<DataManagementDialog onClose={() => {}} />);
  await userEvent.click(screen.getByRole("button", { name: "Restore from Backup" }));
  if (password) await userEvent.type(screen.getByLabelText("Password (encrypted backups only)"), password);
  await userEvent.click(screen.getByRole("button", { name: "Choose File & Restore" }));
  await waitFor(() => expect(alerts).toHaveLength(1));
  return alerts[0];
}

describe("restoring in the Data Management dialog", () => {
  it.each([
    ["a file holding nothing of a backup", JSON.stringify({ tags: 5 }), "❌ Import failed: this file isn't a Quorvane backup — it holds none of a backup's data."],
    [
      "a plain file that fails the shape check",
      JSON.stringify({ daily_data: 5 }),
      "❌ Import failed: this doesn't look like a valid Quorvane backup. daily_data: Invalid input: expected array, received number.",
    ],
  ])("says of %s once, in whole sentences, without the password hint", async (_name, text, alert) => {
    expect(await restoreFile(text)).toBe(alert);
  });

  it("gives the password hint when an encrypted backup does not open", async () => {
    const { text } = await encryptBackup(JSON.stringify({ daily_data: [] }), "right");
    expect(await restoreFile(text, "wrong")).toBe(
      "❌ Import failed: Could not decrypt — wrong password, or the file was modified.\n\nIf this is an encrypted backup, double-check the password.",
    );
  });

  it("names the settings it refused in the summary", async () => {
    const oversized = "gear-check-feedbeef-Tue Jan 06 2026";
    const summary = await restoreFile(JSON.stringify({ daily_data: [], local_storage: { [oversized]: "x".repeat(100_000) } }));
    expect(summary).toContain(`1 setting(s) refused, as this app never writes them in that form or size: ${oversized}.`);
    expect(localStorage.length).toBeGreaterThan(0);
    expect(Array.from({ length: localStorage.length }, (_, i) => localStorage.key(i)).some((k) => k?.startsWith("gear-check-"))).toBe(false);
  });

  it("opens one picker for two quick clicks", async () => {
    let answer: (file: PickedFile | undefined) => void = () => {};
    picker.pick.mockImplementation(() => new Promise((resolve) => (answer = resolve)));
    render(<DataManagementDialog onClose={() => {}} />);
    await userEvent.click(screen.getByRole("button", { name: "Restore from Backup" }));
    const choose = screen.getByRole("button", { name: "Choose File & Restore" });
    choose.click();
    choose.click();
    expect(picker.pick).toHaveBeenCalledTimes(1);
    answer(undefined);
    // Once the first has ended, the button starts a restore again.
    await waitFor(() => {
      choose.click();
      expect(picker.pick).toHaveBeenCalledTimes(2);
    });
  });
});
