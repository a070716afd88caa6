import { beforeEach, describe, expect, it } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { setPref } from "@/lib/prefs";
import { db } from "@/lib/store";
import * as E from "./encryptedBackup";
import { checkBackupNudge, dismissBackupNudge, markBackupDone, setBackupReminderSettings } from "./nudge";
import { exportTextOfFile, NEEDS_PASSWORD, NOT_A_BACKUP_FILE } from "./restore";

const exportText = JSON.stringify({ version: "1.1", daily_data: [{ a: "é 💜" }, {}] }, null, 2);

describe("encrypted backup", () => {
  it("round-trips, lists its members in order and counts the rows", async () => {
    const { fileName, text } = await E.encryptBackup(exportText, "horse battery");
    expect(fileName).toMatch(/^quorvane-backup-\d{4}-\d{2}-\d{2}\.qvbackup$/);
    const envelope = JSON.parse(text);
    expect(Object.keys(envelope)).toEqual(["format", "v", "created", "kdf", "iterations", "cipher", "salt", "iv", "data", "record_count"]);
    expect(envelope).toMatchObject({ format: "quorvane-encrypted-backup", v: 1, kdf: "PBKDF2-SHA256", iterations: 210000, cipher: "AES-256-GCM", record_count: 2 });
    expect(Buffer.from(envelope.salt, "base64")).toHaveLength(16);
    expect(Buffer.from(envelope.iv, "base64")).toHaveLength(12);
    expect(await E.decryptBackup(text, "horse battery")).toBe(exportText);
    await expect(E.decryptBackup(text, "horse batterY")).rejects.toThrow(E.WRONG_PASSWORD);
  });

  it("opens a file written by an earlier version", async () => {
    const earlier = {
    format: "quorvane-encrypted-backup",
    v: 1,
    created: "2026-12-16T17:04:08.823Z",
    kdf: "PBKDF2-SHA256",
    iterations: 210000,
    cipher: "AES-256-GCM",
    salt: "ZHrLmDV61ZoVdfYa9/tYMA==",
    iv: "2YRxXjkpPP6xPqN0",
    data: "ANCl5fE4rBnVpB4dQ8mcgWHOIQVRAW2HxbvuHzYP3Xw2YtYHwlH7jEKwynN3V6GqJR4Q6Jm5E2OsYAJJs5gRfRy5gYob906oEBMNu/p7ivOKZclLD2mJSUisogFtXR8Me/J3mn4Mpp4hQVTYPT04OzOnRi5rSkgLLHSSXffX3AS9E6N9GoorPhis5ZCGmXUQVzT0D54uB1m6p+B2VIyuVqs5dGJLH2Bl0UBa0/GHdYRRUnShPkJii4CTvUWbHlm+E+xac/xZV8hZQ/p0yTM1UqmocKfE34WTxEiwyv/bWBpvB+/jtPBKLIgemNzOXG5y8G+LtnBYqKXcSgV3CWiQVRMJghomAm3DHxT6CwwL+LMH21okOiazVEQ3akcQbHub3WWoAph4U33YO+JR+YecHgymCaA6CEotrPWMLpso7g/BweK9GDP/NYZ9RR530qaf4OmEyxI=",
    record_count: 1,
    };
    expect(JSON.parse(await E.decryptBackup(JSON.stringify(earlier, null, 2), "an older backup"))).toEqual({
      version: "1.1",
      exported_at: "2025-11-02T10:00:00.000Z",
      daily_data: [{ date: "2025-11-01", category: "tracker", subcategory: "pain", content: { entries: [{ level: 4, notes: "é 💜" }] } }],
    });
  });

  it("refuses a file with one altered byte", async () => {
    const envelope = JSON.parse((await E.encryptBackup(exportText, "pw")).text);
    const bytes = Buffer.from(envelope.data, "base64");
    bytes[5] ^= 1;
    const altered = JSON.stringify({ ...envelope, data: bytes.toString("base64") });
    await expect(E.decryptBackup(altered, "pw")).rejects.toThrow(E.WRONG_PASSWORD);
  });

  it.each([
    ["{}", "", E.PASSWORD_REQUIRED_OPEN],
    ["not json", "pw", E.NOT_PARSABLE],
    ['{"format":"other","data":"","salt":"","iv":""}', "pw", E.NOT_RECOGNIZED],
    ['{"format":"quorvane-encrypted-backup","salt":"AA==","iv":"AA=="}', "pw", E.NOT_RECOGNIZED],
  ])("refuses %s", async (text, password, message) => {
    await expect(E.decryptBackup(text, password)).rejects.toThrow(message);
  });

  it("needs a password to encrypt", async () => {
    await expect(E.encryptBackup(exportText, "")).rejects.toThrow(E.PASSWORD_REQUIRED_ENCRYPT);
  });
});

describe("backup nudge", () => {
  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("8080");
  });

  const rows = (n: number) =>
    db.daily_data.bulkAdd(
      Array.from({ length: n }, (_, i) => ({
        date: "2024-01-" + String(i + 1).padStart(2, "0"),
        category: "tracker",
        subcategory: "mood",
        content: i,
        metadata: { created_at: "", updated_at: "", user_id: "u", version: 1 },
      })),
    );

  it("stays hidden until enabled, then asks for a first backup, then waits for the threshold", async () => {
    await rows(1);
    expect((await checkBackupNudge()).show).toBe(false);
    setBackupReminderSettings({ enabled: true, entryThreshold: 2 });
    expect(await checkBackupNudge()).toEqual({
      show: true,
      entriesSince: 1,
      message: "You've logged 1 thing and haven't backed up yet. Want to save a copy somewhere safe? 🐧",
    });
    await markBackupDone();
    await rows(1);
    expect((await checkBackupNudge()).show).toBe(false);
    await db.daily_data.add({ date: "2024-02-01", category: "x", subcategory: "y", content: 0, metadata: { created_at: "", updated_at: "", user_id: "u", version: 1 } });
    expect((await checkBackupNudge()).message).toBe(
      "You've logged 2 new things since your last backup. Want to export them somewhere safe? 🐧",
    );
    dismissBackupNudge();
    expect((await checkBackupNudge()).show).toBe(false);
  });

  it("reminds by time for the weekly cadence", async () => {
    await rows(3);
    setBackupReminderSettings({ enabled: true, cadence: "weekly" });
    setPref("quorv-backup-last-count", "3");
    setPref("quorv-backup-last-at", String(Date.now() - 8 * 86_400_000));
    expect((await checkBackupNudge()).message).toBe(
      "It's been a while since your last backup. Want to export a fresh copy somewhere safe? 🐧",
    );
  });
});

describe("recognising a picked backup file", () => {
  it.each([
    ["a plain export", JSON.stringify({ daily_data: [] }), "", { kind: "export" }],
    ["an older export with tags only", JSON.stringify({ tags: [] }), "", { kind: "export" }],
    ["something else", '{"hello":1}', "", { kind: "refused", alert: NOT_A_BACKUP_FILE }],
    ["not JSON", "%PDF-1.4", "pw", { kind: "refused", alert: NOT_A_BACKUP_FILE }],
  ])("%s", async (_name, text, password, expected) => {
    expect(await exportTextOfFile(text, password)).toMatchObject(expected);
  });

  it("asks for the password of an encrypted one and opens it with it", async () => {
    const { text } = await E.encryptBackup(exportText, "pw");
    expect(await exportTextOfFile(text, "")).toEqual({ kind: "refused", alert: NEEDS_PASSWORD });
    expect(await exportTextOfFile(text, "pw")).toEqual({ kind: "export", text: exportText });
    await expect(exportTextOfFile(text, "nope")).rejects.toThrow(E.WRONG_PASSWORD);
  });
});
