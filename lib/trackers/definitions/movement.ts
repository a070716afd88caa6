// Movement definitions: the kinds of movement, how hard they felt, how the
// body felt afterwards, and the save messages.

export type MovementOption = { value: string; emoji: string; description: string };

const rows = (list: readonly (readonly [string, string, string])[]): MovementOption[] => list.map(([value, emoji, description]) => ({ value, emoji, description }));

export const MOVEMENT_TYPES = rows([
  ["stretching", "🧘", "Gentle stretching"], ["walking", "🚶", "Walking (any distance)"], ["bed_exercises", "🛏️", "Exercises in bed"],
  ["chair_exercises", "🪑", "Chair exercises"], ["dancing", "💃", "Dancing/moving to music"], ["swimming", "🏊", "Swimming/water movement"],
  ["yoga", "🧘‍♀️", "Yoga/gentle poses"], ["tai_chi", "🥋", "Tai chi/qigong"], ["physical_therapy", "🏥", "Physical therapy exercises"],
  ["household", "🏠", "Household activities"], ["gardening", "🌱", "Gardening"], ["other", "✨", "Other movement"],
]);

export const MOVEMENT_INTENSITIES = rows([
  ["very_gentle", "🌸", "Very gentle - barely noticeable effort"], ["gentle", "🌿", "Gentle - light effort"],
  ["moderate", "🌞", "Moderate - noticeable effort"], ["vigorous", "🔥", "Vigorous - strong effort"],
]);

export const BODY_FEELS = [
  "Energized", "Tired", "Relaxed", "Stiff", "Loose", "Strong", "Weak", "Balanced", "Unsteady", "Comfortable", "Uncomfortable",
  "Proud", "Accomplished", "Frustrated", "Peaceful", "Invigorated",
] as const;

export const MOVEMENT_SAVE_MESSAGES = [
  "Movement logged! Your body goblins are cheering! 💖✨",
  "Every movement counts! The motion sprites are proud! 🌟",
  "Movement entry saved! Your muscles are sending thank you notes! 💌",
  "Motion documented! The activity pixies are doing happy dances! 💃",
  "Movement tracked! Your body is grateful for the love! 🥰",
] as const;

export function getMovementType(value: string | undefined | null): MovementOption {
  if (!value) {
    console.warn("getMovementType called without a type");
    return { value: "unknown", emoji: "❓", description: "Unknown movement type" };
  }
  const found = MOVEMENT_TYPES.find((t) => t.value === value);
  if (found) return found;
  console.warn("getMovementType: a type not in the list");
  return { value, emoji: "❓", description: value };
}

/** An intensity not in the list reads as the first. */
export const getIntensity = (value: unknown) => MOVEMENT_INTENSITIES.find((i) => i.value === value) ?? MOVEMENT_INTENSITIES[0];
