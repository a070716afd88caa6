// The text of a failure as it reaches the pages: the host rejects with plain
// strings, everything else with an Error.
export function errorText(error: unknown, fallback = "Something went wrong"): string {
  if (typeof error === "string" && error) return error;
  if (error instanceof Error && error.message) return error.message;
  return fallback;
}
