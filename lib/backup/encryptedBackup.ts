// The password-protected backup file: a BackupExport sealed with AES-GCM
// under a key derived from the password with PBKDF2-SHA256.
import { base64ToBytes, bytesToBase64 } from "@/lib/session/base64";
import { saveFileWithDialog } from "@/lib/platform";

export const BACKUP_FORMAT = "quorvane-encrypted-backup";
export const BACKUP_ITERATIONS = 210_000;

export const PASSWORD_REQUIRED_ENCRYPT = "A password is required to encrypt the backup.";
export const PASSWORD_REQUIRED_OPEN = "A password is required to open the backup.";
export const NOT_PARSABLE = "This file is not a Quorvane backup (could not parse).";
export const NOT_RECOGNIZED = "This file is not a recognized Quorvane encrypted backup.";
export const WRONG_PASSWORD = "Could not decrypt — wrong password, or the file was modified.";

const ENCRYPTED_FILTER = [{ name: "Quorvane Backup", extensions: ["qvbackup", "json"] }];
const PLAIN_FILTER = [{ name: "JSON Data", extensions: ["json"] }];

const encoder = new TextEncoder();

async function passwordKey(password: string, salt: Uint8Array<ArrayBuffer>): Promise<CryptoKey> {
  const material = await crypto.subtle.importKey("raw", encoder.encode(password), "PBKDF2", false, ["deriveKey"]);
  return crypto.subtle.deriveKey(
    { name: "PBKDF2", hash: "SHA-256", salt, iterations: BACKUP_ITERATIONS },
    material,
    { name: "AES-GCM", length: 256 },
    false,
    ["encrypt", "decrypt"],
  );
}

const utcDate = () => new Date().toISOString().slice(0, 10);
export const encryptedFileName = () => `quorvane-backup-${utcDate()}.qvbackup`;
export const plainFileName = () => `quorvane-data-${utcDate()}.json`;

function countRows(exportText: string): number {
  try {
    const rows = JSON.parse(exportText)?.daily_data;
    return Array.isArray(rows) ? rows.length : 0;
  } catch {
    return 0;
  }
}

// `rowCount` is the number of day rows in the export (see exportBackup); a
// caller that does not know it has the text parsed to count them.
export async function encryptBackup(
  exportText: string,
  password: string,
  rowCount?: number,
): Promise<{ fileName: string; text: string }> {
  if (!password) throw new Error(PASSWORD_REQUIRED_ENCRYPT);
  const salt = crypto.getRandomValues(new Uint8Array(16));
  const iv = crypto.getRandomValues(new Uint8Array(12));
  const sealed = await crypto.subtle.encrypt({ name: "AES-GCM", iv }, await passwordKey(password, salt), encoder.encode(exportText));
  const envelope = {
    format: BACKUP_FORMAT,
    v: 1,
    created: new Date().toISOString(),
    kdf: "PBKDF2-SHA256",
    iterations: BACKUP_ITERATIONS,
    cipher: "AES-256-GCM",
    salt: bytesToBase64(salt),
    iv: bytesToBase64(iv),
    data: bytesToBase64(new Uint8Array(sealed)),
    record_count: rowCount ?? countRows(exportText),
  };
  return { fileName: encryptedFileName(), text: JSON.stringify(envelope, null, 2) };
}

export async function decryptBackup(fileText: string, password: string): Promise<string> {
  if (!password) throw new Error(PASSWORD_REQUIRED_OPEN);
  let envelope: Record<string, unknown>;
  try {
    envelope = JSON.parse(fileText);
  } catch {
    throw new Error(NOT_PARSABLE);
  }
  const { format, data, salt, iv } = envelope ?? {};
  if (format !== BACKUP_FORMAT || typeof data !== "string" || typeof salt !== "string" || typeof iv !== "string")
    throw new Error(NOT_RECOGNIZED);
  try {
    const key = await passwordKey(password, base64ToBytes(salt));
    const plain = await crypto.subtle.decrypt({ name: "AES-GCM", iv: base64ToBytes(iv) }, key, base64ToBytes(data));
    return new TextDecoder("utf-8", { fatal: true }).decode(plain);
  } catch {
    throw new Error(WRONG_PASSWORD);
  }
}

export function saveBackupFile(fileName: string, text: string) {
  return saveFileWithDialog(fileName, text, fileName.endsWith(".qvbackup") ? ENCRYPTED_FILTER : PLAIN_FILTER);
}
