import { useRef, useState } from "react";
import { Dialog } from "radix-ui";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { useConfirm } from "@/components/hooks/useConfirm";
import { useDialogFocus } from "@/components/ui/useDialogFocus";
import { exportAllData, exportBackup, importData, type ImportResult } from "@/lib/backup/exportImport";
import { encryptBackup, plainFileName, saveBackupFile } from "@/lib/backup/encryptedBackup";
import { leftOutText } from "@/lib/backup/mergeSummary";
import { markBackupDone } from "@/lib/backup/nudge";
import { exportTextOfFile, UnopenedBackupError } from "@/lib/backup/restore";
import { pickBackupFile } from "@/lib/platform";
import { currentNamespace, namespaceForPin } from "@/lib/session/crypto";
import { eraseOpenProfile } from "@/lib/session/eraseProfile";
import { ProfileChangedError } from "@/lib/store/openProfile";

const messageOf = (error: unknown) => (error instanceof Error && error.message ? error.message : "Unknown error");
const field = "w-full rounded-md border border-input bg-background px-3 py-2 text-sm";
const SHOWN_REFUSED = 5;

// What a restore did, for its alert.
export function restoredText(fileName: string, result: ImportResult): string {
  const rows = result.daily_data;
  const lines = [
    `✅ Backup restored from ${fileName}.`,
    "",
    `Entries: ${rows.added} added, ${rows.updated} updated, ${rows.skipped} already up to date.`,
  ];
  if (rows.skipped_encrypted > 0) lines.push(`${rows.skipped_encrypted} skipped: still encrypted under another profile's PIN.`);
  if (rows.skipped_deleted > 0) lines.push(`${rows.skipped_deleted} skipped: marked deleted in the backup.`);
  const leftOut = leftOutText(rows);
  if (leftOut) lines.push(leftOut);
  if (result.local_storage_not_applied > 0) {
    lines.push(`${result.local_storage_not_applied} setting(s) not applied: this profile keeps its own value.`);
  }
  const refused = result.local_storage_refused;
  if (refused.length > 0) {
    const shown = refused.slice(0, SHOWN_REFUSED).join(", ");
    const more = refused.length > SHOWN_REFUSED ? ` and ${refused.length - SHOWN_REFUSED} more` : "";
    lines.push(`${refused.length} setting(s) refused, as this app never writes them in that form or size: ${shown}${more}.`);
  }
  return lines.join("\n");
}

// A failed restore's alert: "Import failed:" once, whichever layer wrote it, a
// full stop before any further sentence, and the password hint only when an
// encrypted backup could not be opened.
export function restoreFailedText(error: unknown): string {
  const message = messageOf(error);
  const failed = message.startsWith("Import failed:") ? message : "Import failed: " + message;
  const sentence = /[.!?]$/.test(failed) ? failed : failed + ".";
  const hint = error instanceof UnopenedBackupError ? "\n\nIf this is an encrypted backup, double-check the password." : "";
  return "❌ " + sentence + hint;
}

const DELETE_WARNING = [
  "This erases everything saved under the PIN you're logged in with right now — every tracker, every entry, gone. It cannot be undone and there is no backup.",
  "👨‍👩‍👧 Other PINs on this device are NOT affected. If someone else (a kid, a partner) has their own PIN here, their data stays exactly as it is. This only deletes YOURS.",
  '📱💻 IF YOU SYNC THIS PROFILE TO ANOTHER DEVICE: this only wipes the device you\'re on right now. Run "Delete This Profile\'s Data" on each device separately — they share data with each other, not through us, so we can\'t reach the other one for you.',
  "Are you absolutely sure you want to permanently delete this profile's data?",
].join("\n\n");

export function DataManagementDialog({ onClose }: { onClose: () => void }) {
  const { confirm, dialog } = useConfirm();
  const focus = useDialogFocus<HTMLDivElement>();
  const [password, setPassword] = useState("");
  const [advanced, setAdvanced] = useState(false);
  const [restoring, setRestoring] = useState(false);
  const [restorePassword, setRestorePassword] = useState("");
  const [restoreRunning, setRestoreRunning] = useState(false);
  const restoreStarted = useRef(false);
  const [deleting, setDeleting] = useState(false);
  const [deletePin, setDeletePin] = useState("");
  const [deleteError, setDeleteError] = useState("");

  const exportEncrypted = async () => {
    if (!password) return alert("Enter a password to encrypt the backup.");
    try {
      const backup = await exportBackup();
      const { fileName, text } = await encryptBackup(backup.text, password, backup.rowCount);
      const saved = await saveBackupFile(fileName, text);
      if (!saved.saved) return;
      await markBackupDone();
      alert(`🔐 Encrypted backup saved: ${saved.location ?? fileName}\n\nKeep the password — it's the only way to open this file.`);
    } catch (error) {
      console.error("Encrypted export failed:", error);
      alert("❌ Export failed: " + messageOf(error));
    }
  };

  const exportPlain = async () => {
    const confirmed = await confirm({
      title: "⚠️ This export is NOT encrypted",
      description:
        'Anyone who opens the file can read all your medical data, and it saves to your Downloads folder in plain text.\n\nFor a protected copy, use "Export Encrypted Backup" instead.',
      confirmText: "Export unencrypted",
      cancelText: "Cancel",
      destructive: true,
    });
    if (!confirmed) return;
    try {
      const name = plainFileName();
      const saved = await saveBackupFile(name, await exportAllData());
      if (!saved.saved) return;
      await markBackupDone();
      alert(
        `✅ Saved: ${saved.location ?? name}\n\nIt's NOT encrypted — anyone with the file can read it. Move it somewhere safe or delete it when you're done.`,
      );
    } catch (error) {
      console.error("JSON export failed:", error);
      alert("Export failed: " + messageOf(error));
    }
  };

  const closeRestore = () => {
    setRestoring(false);
    setRestorePassword("");
  };

  const restore = async () => {
    // A ref, not the state: a second click can land before the state's update shows.
    if (restoreStarted.current) return;
    restoreStarted.current = true;
    try {
      const file = await pickBackupFile();
      if (!file) return;
      // Shown busy from the pick on (a picker closed without a choice may never answer).
      setRestoreRunning(true);
      const recognised = await exportTextOfFile(file.text, restorePassword);
      if (recognised.kind === "refused") return alert(recognised.alert);
      const result = await importData(recognised.text, { mode: "restore" });
      alert(restoredText(file.name, result));
      closeRestore();
      onClose();
    } catch (error) {
      console.error("Import failed:", error);
      if (error instanceof ProfileChangedError) return alert("⚠️ Restore stopped: " + error.message);
      alert(restoreFailedText(error));
    } finally {
      restoreStarted.current = false;
      setRestoreRunning(false);
    }
  };

  const closeDelete = () => {
    setDeleting(false);
    setDeletePin("");
    setDeleteError("");
  };

  const deleteProfile = async () => {
    const namespace = currentNamespace();
    if (!namespace) return setDeleteError("No profile is logged in — nothing to delete.");
    if ((await namespaceForPin(deletePin.trim())) !== namespace) {
      return setDeleteError(
        "That PIN doesn't match the profile you're logged into. Delete cancelled — check whose profile this is.",
      );
    }
    setDeleteError("");
    const confirmed = await confirm({
      title: "⚠️ Delete this profile's data — PERMANENT",
      description: DELETE_WARNING,
      confirmText: "Yes, delete permanently",
      cancelText: "Cancel — keep my data",
      destructive: true,
    });
    if (!confirmed) return closeDelete();
    try {
      await eraseOpenProfile(deletePin.trim());
      alert(
        "🗑️ Done. This profile's data has been permanently deleted from this device.\n\nThe app will now return to the locked screen. Other PINs on this device are untouched.\n\nRemember: if you synced this profile to another device, its copy is still there until you delete it there too.",
      );
      window.location.assign("/");
    } catch (error) {
      console.error("Delete-profile failed:", error);
      alert("❌ Delete failed: " + messageOf(error));
      closeDelete();
    }
  };

  return (
    // Modal: the focus stays inside and the settings page under it is inert;
    // Escape closes it, a click beside it does not (a typed password stays).
    <Dialog.Root open onOpenChange={(open) => open || onClose()}>
      <Dialog.Portal>
        <Dialog.Overlay className="fixed inset-0 z-40 bg-black/50" />
        <Dialog.Content
          {...focus}
          aria-describedby={undefined}
          onPointerDownOutside={(event) => event.preventDefault()}
          className="fixed left-1/2 top-1/2 z-40 max-h-[80vh] w-[calc(100%-2rem)] max-w-lg -translate-x-1/2 -translate-y-1/2 overflow-y-auto rounded-lg border border-border bg-card p-6 text-card-foreground shadow-lg"
        >
          <div className="flex items-center justify-between">
            <Dialog.Title className="text-lg font-semibold">Data Management</Dialog.Title>
            <button type="button" className={`${buttonStyles.ghost} min-h-9 px-2`} aria-label="Close" onClick={onClose}>
              ×
            </button>
          </div>

          <section className="mt-4 space-y-2">
            <h3 className="font-semibold">Export Data</h3>
            <label className="block text-sm font-medium" htmlFor="backup-password">
              Backup password
            </label>
            <input id="backup-password" type="password" className={field} placeholder="Password to encrypt the file" value={password} onChange={(e) => setPassword(e.target.value)} />
            <button type="button" className={`${buttonStyles.default} w-full`} onClick={() => void exportEncrypted()}>
              Export Encrypted Backup
            </button>
            <button type="button" className="text-xs text-muted-foreground underline" aria-expanded={advanced} onClick={() => setAdvanced(!advanced)}>
              {advanced ? "Hide ▴" : "Advanced ▾"}
            </button>
            {advanced && (
              <div className="space-y-2 rounded-md border border-dashed border-border p-3 text-sm">
                <p>
                  <strong>Advanced — unencrypted export.</strong> Plain-text JSON anyone can read. Only use this if you specifically
                  need a readable copy (e.g. importing elsewhere). For storing or sharing, use the encrypted backup above.
                </p>
                <button type="button" className={`${buttonStyles.outline} w-full border-amber-500 text-amber-700`} onClick={() => void exportPlain()}>
                  Export All Data (JSON, unencrypted)
                </button>
              </div>
            )}
          </section>

          <section className="mt-6 space-y-2">
            <h3 className="font-semibold">Import / Restore</h3>
            {!restoring ? (
              <button type="button" className={`${buttonStyles.outline} w-full`} onClick={() => setRestoring(true)}>
                Restore from Backup
              </button>
            ) : (
              <div className="space-y-2 text-sm">
                <p>
                  Tap below to pick your backup file. Works with both <code>.qvbackup</code> (encrypted) and <code>.json</code>{" "}
                  (unencrypted) exports — we detect which automatically. For an encrypted backup, enter its password first.
                </p>
                <label className="block font-medium" htmlFor="restore-password">
                  Password (encrypted backups only)
                </label>
                <input id="restore-password" type="password" className={field} placeholder="The password this backup was saved with" value={restorePassword} onChange={(e) => setRestorePassword(e.target.value)} />
                <div className="flex gap-2">
                  <button
                    type="button"
                    className={buttonStyles.default}
                    disabled={restoreRunning}
                    aria-busy={restoreRunning}
                    onClick={() => void restore()}
                  >
                    {restoreRunning ? "Restoring…" : "Choose File & Restore"}
                  </button>
                  <button type="button" className={buttonStyles.outline} onClick={closeRestore}>
                    Cancel
                  </button>
                </div>
              </div>
            )}
          </section>

          <section className="mt-6 space-y-2">
            <h3 className="font-semibold text-destructive">Delete This Profile's Data</h3>
            <p className="text-sm">
              Permanently erases everything saved under the PIN you're logged in with — no undo, no backup.{" "}
              <strong>Other PINs on this device are not touched.</strong> If you sync to another device, you'll need to do this there
              too.
            </p>
            {!deleting ? (
              <button type="button" className={`${buttonStyles.destructive} w-full`} onClick={() => setDeleting(true)}>
                Delete This Profile's Data…
              </button>
            ) : (
              <div className="space-y-2 text-sm">
                <p>
                  This cannot be undone. To confirm <strong>whose</strong> data you're deleting, re-type the PIN you're logged in with:
                </p>
                <input
                  type="password"
                  className={field}
                  aria-label="Re-enter this profile's PIN"
                  placeholder="Re-enter this profile's PIN"
                  maxLength={20}
                  autoFocus
                  value={deletePin}
                  onChange={(e) => setDeletePin(e.target.value)}
                />
                {deleteError && (
                  <p role="alert" className="text-destructive">
                    {deleteError}
                  </p>
                )}
                <div className="flex gap-2">
                  <button type="button" className={buttonStyles.destructive} disabled={deletePin.trim().length < 4} onClick={() => void deleteProfile()}>
                    Yes, delete permanently
                  </button>
                  <button type="button" className={buttonStyles.outline} onClick={closeDelete}>
                    Cancel
                  </button>
                </div>
              </div>
            )}
          </section>

          <p className="mt-6 text-xs text-muted-foreground">
            Looking for device-to-device sync? It has its own screen. Logout is at the bottom of the sidebar.
          </p>
          {dialog}
        </Dialog.Content>
      </Dialog.Portal>
    </Dialog.Root>
  );
}
