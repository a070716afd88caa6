// Small helpers shared by tracker pages.

// The URL with `routine` set, before any "#" fragment.
export function withRoutineParam(url: string, routineId: string): string {
  const hashAt = url.indexOf("#");
  const base = hashAt >= 0 ? url.slice(0, hashAt) : url;
  const fragment = hashAt >= 0 ? url.slice(hashAt) : "";
  const joiner = base.includes("?") ? "&" : "?";
  return `${base}${joiner}routine=${encodeURIComponent(routineId)}${fragment}`;
}

// A "YYYY-MM-DD" row date as the local calendar day it names.
export function formatEntryDate(date: string, style: "long" | "short" = "long"): string {
  try {
    const [year, month, day] = date.split("-").map(Number);
    const local = new Date(year, month - 1, day, 12);
    if (Number.isNaN(local.getTime())) throw new RangeError(`Invalid date: ${date}`);
    if (style === "short") {
      return local.toLocaleDateString("en-US", { month: "2-digit", day: "2-digit", year: "numeric" });
    }
    return local.toLocaleDateString("en-US", { weekday: "long", month: "long", day: "numeric", year: "numeric" });
  } catch (error) {
    console.error("🚨 Error formatting date:", date, error);
    return date;
  }
}
