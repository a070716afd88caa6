// Recognising a picked backup file: encrypted (needs its password) or a
// plain export.
import { BACKUP_FORMAT, decryptBackup } from "./encryptedBackup";

export const NEEDS_PASSWORD = "That's an encrypted backup — enter its password first, then choose the file again.";
export const NOT_A_BACKUP_FILE =
  "❌ That file isn't a Quorvane backup (couldn't recognize it). Pick a .qvbackup or the exported .json.";

export type Recognised = { kind: "export"; text: string } | { kind: "refused"; alert: string };

// An encrypted backup that could not be opened: the one failure a wrong password explains.
export class UnopenedBackupError extends Error {}

export async function exportTextOfFile(fileText: string, password: string): Promise<Recognised> {
  let parsed: Record<string, unknown> | undefined;
  try {
    const value = JSON.parse(fileText);
    if (typeof value === "object" && value !== null && !Array.isArray(value)) parsed = value;
  } catch {
    // Not JSON: recognised as nothing below.
  }
  if (parsed?.format === BACKUP_FORMAT) {
    if (!password) return { kind: "refused", alert: NEEDS_PASSWORD };
    try {
      return { kind: "export", text: await decryptBackup(fileText, password) };
    } catch (error) {
      throw new UnopenedBackupError(error instanceof Error ? error.message : String(error));
    }
  }
  if (parsed && ("daily_data" in parsed || "tags" in parsed)) return { kind: "export", text: fileText };
  return { kind: "refused", alert: NOT_A_BACKUP_FILE };
}
