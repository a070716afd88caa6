// The cheering familiars of the survival check, by set.
import { getPref } from "@/lib/prefs";

export type FamiliarSet = "cheer" | "sports-games";

const CHEER = [
  "cheer", "owl", "puppy", "raccoon", "robot", "unicorn", "cow", "fox1", "fox3",
  "octo1", "octo2", "octo3", "octo4", "panda1", "panda2", "panda4", "panda5", "panda6", "panda7",
];
const SPORTS_GAMES = [
  "cat1", "cat2", "cat3", "cat4", "cat5", "cat6", "cat7", "corgi1", "corgi2", "corgi3", "corgi4",
  "penguin1", "penguin2", "penguin3",
];

export const FAMILIARS: readonly { path: string; category: FamiliarSet }[] = [
  ...CHEER.map((name) => ({ path: `/familiars/${name}.png`, category: "cheer" as const })),
  ...SPORTS_GAMES.map((name) => ({ path: `/familiars/${name}.png`, category: "sports-games" as const })),
];

export function familiarImages(set = getPref("quorv-familiar-set", "all")): string[] {
  const chosen = FAMILIARS.filter((familiar) => familiar.category === set);
  return (chosen.length ? chosen : FAMILIARS).map((familiar) => familiar.path);
}

export function nextFamiliar(current: string | undefined, images = familiarImages()): string {
  const others = images.length > 1 ? images.filter((path) => path !== current) : images;
  return others[Math.floor(Math.random() * others.length)];
}
