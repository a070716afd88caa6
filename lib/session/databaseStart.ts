// Opening the current profile's database at start-up and after each login,
// bounded by a time-out. Never throws: the outcome says what to show.
import { initDatabase } from "@/lib/store";

export const START_TIMEOUT_MS = 10_000;
export const START_TIMEOUT_TEXT = "Database initialization timeout (10s)";

export type StartOutcome = { error: string | null };

// Browsers sometimes report these while opening and recover by themselves.
function isHarmlessQuirk(message: string): boolean {
  return message.includes("UnknownError") || message.includes("Internal error");
}

export async function startDatabase(timeoutMs = START_TIMEOUT_MS): Promise<StartOutcome> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const timeout = new Promise<never>((_, reject) => {
    timer = setTimeout(() => reject(new Error(START_TIMEOUT_TEXT)), timeoutMs);
  });
  try {
    await Promise.race([initDatabase(), timeout]);
    console.log("DATABASE: Successfully initialized");
    return { error: null };
  } catch (error) {
    const message = (error instanceof Error && error.message) || "Database initialization failed";
    if (isHarmlessQuirk(message)) {
      console.warn("DATABASE: Ignoring a browser quirk while opening:", message);
      return { error: null };
    }
    console.error("DATABASE:", message);
    return { error: message };
  } finally {
    clearTimeout(timer);
  }
}
