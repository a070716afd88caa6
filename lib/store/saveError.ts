// Keeps the last refused or failed encrypted write for support. Nothing reads it back.
export const LAST_SAVE_ERROR_KEY = "quorv-last-save-error";

export function recordSaveError(where: string, error: unknown): void {
  const text = error instanceof Error ? `${error.name}: ${error.message}` : String(error);
  try {
    localStorage.setItem(LAST_SAVE_ERROR_KEY, `[${where}] ${text}`);
  } catch {
    // A diagnostic must never fail the write path.
  }
}
