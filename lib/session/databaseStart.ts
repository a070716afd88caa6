// Opening the current profile's database at start-up and after each login,
// bounded by a time-out. Never throws: the outcome says what to show.
import { initDatabase } from "@/lib/store";

export const START_TIMEOUT_MS = 10_000;
export const START_TIMEOUT_TEXT = "Database initialization timeout (10s)";

// `opened`, after a time-out, settles when the start that was still running
// ends: true once the database did open after all.
export type StartOutcome = { error: string | null; opened?: Promise<boolean> };

// Browsers sometimes report these while opening and recover by themselves.
function isHarmlessQuirk(message: string): boolean {
  return message.includes("UnknownError") || message.includes("Internal error");
}

export async function startDatabase(timeoutMs = START_TIMEOUT_MS): Promise<StartOutcome> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const timeout = new Promise<never>((_, reject) => {
    timer = setTimeout(() => reject(new Error(START_TIMEOUT_TEXT)), timeoutMs);
  });
  const opening = initDatabase();
  try {
    await Promise.race([opening, timeout]);
    console.log("DATABASE: Successfully initialized");
    return { error: null };
  } catch (error) {
    const message = (error instanceof Error && error.message) || "Database initialization failed";
    if (isHarmlessQuirk(message)) {
      console.warn("DATABASE: Ignoring a browser quirk while opening:", message);
      return { error: null };
    }
    console.error("DATABASE:", message);
    if (message !== START_TIMEOUT_TEXT) return { error: message };
    // A loaded machine can take longer than the time-out: the start goes on,
    // and the page carries on once it has opened.
    const opened = opening.then(
      () => (console.log("DATABASE: Initialized after the time-out"), true),
      () => false,
    );
    return { error: message, opened };
  } finally {
    clearTimeout(timer);
  }
}
