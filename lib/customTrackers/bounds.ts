// The custom tracker fields whose type is a measure — a duration (whole
// minutes) and a percentage — and the range a value of each can hold. A save
// refuses a value outside it; figures leave a stored one out and count it.
import { boundsOf, isWithin, outOfBoundsText, type Bounds } from "@/lib/quantities/quantities";

const TYPE_BOUNDS: Readonly<Record<string, Bounds>> = {
  duration: boundsOf("duration", "minutes"),
  percentage: { min: 0, max: 100, symbol: "%" },
};

type Typed = { type: string };

/** The range of a field's values, by its type; undefined for types that measure nothing. */
export const boundsOfType = (field: Typed): Bounds | undefined => TYPE_BOUNDS[field.type];

/** The sentence of the first typed value outside its field's range, else undefined. */
export function boundsValueProblem(fields: readonly (Typed & { id: string; name: string })[], values: Record<string, unknown>): string | undefined {
  for (const field of fields) {
    const bounds = boundsOfType(field);
    const value = values[field.id];
    if (bounds && typeof value === "number" && !isWithin(value, bounds)) return outOfBoundsText(field.name, bounds);
  }
  return undefined;
}

/** The numbers a field's type allows, and how many were left out. */
export function possibleNumbers(field: Typed, numbers: readonly number[]): { kept: number[]; leftOut: number } {
  const bounds = boundsOfType(field);
  const kept = bounds ? numbers.filter((n) => isWithin(n, bounds)) : [...numbers];
  return { kept, leftOut: numbers.length - kept.length };
}
