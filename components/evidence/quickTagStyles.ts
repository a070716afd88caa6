// The colour of each quick tag's family, on the form's toggles and the record's badges.
export const QUICK_TAG_STYLES: Record<string, string> = {
  red: "border-red-500 bg-red-500/15 text-red-700 dark:text-red-300",
  purple: "border-purple-500 bg-purple-500/15 text-purple-700 dark:text-purple-300",
  orange: "border-orange-500 bg-orange-500/15 text-orange-700 dark:text-orange-300",
  yellow: "border-yellow-500 bg-yellow-500/15 text-yellow-800 dark:text-yellow-300",
  green: "border-green-500 bg-green-500/15 text-green-700 dark:text-green-300",
  pink: "border-pink-500 bg-pink-500/15 text-pink-700 dark:text-pink-300",
  blue: "border-blue-500 bg-blue-500/15 text-blue-700 dark:text-blue-300",
  indigo: "border-indigo-500 bg-indigo-500/15 text-indigo-700 dark:text-indigo-300",
};
