// Celebrations: the shared entry point every tracker page calls after a save,
// the sparkle celebration and the list celebration of the dashboard.
import { getPref, removePref, setPref } from "@/lib/prefs";
import { motionOff } from "@/lib/appearance/motion";
import {
  AVAILABLE_EMOJIS,
  CELEBRATION_EMOJI_PREF,
  CELEBRATION_STYLE_PREF,
  CONFETTI_LEVEL_PREF,
  DEFAULT_SPARKLE_EMOJIS,
  intensityOf,
  penguinParty,
  survivalBoxParty,
  type CelebrationOptions,
} from "./config";
import type { CelebrationEngine } from "./engine";
import { bounceEmoji, floatSparkleEmoji } from "./floatingEmoji";

export { AVAILABLE_EMOJIS, intensityOf, penguinParty, survivalBoxParty, type CelebrationOptions } from "./config";
export { isCelebrationEnabled, getCelebrationDisabled, setCelebrationDisabled, toggleCelebration } from "./switches";
export { FAMILIARS, familiarImages, nextFamiliar } from "./familiars";

let engine: Promise<CelebrationEngine> | undefined;

// The engine module loads on first use; every burst fired while it loads
// waits for that one engine, so a page never runs two of them at once.
// Without a document, or while motion is off, nothing fires.
async function celebrate(options: CelebrationOptions): Promise<void> {
  if (typeof document === "undefined" || motionOff()) return;
  engine ??= import("./engine").then((module) => new module.CelebrationEngine());
  (await engine).celebrate(options);
}

export const confettiLevel = () => getPref(CONFETTI_LEVEL_PREF, "medium");

export function getChosenEmoji(): string | undefined {
  const stored = getPref(CELEBRATION_EMOJI_PREF);
  return stored && (AVAILABLE_EMOJIS as readonly string[]).includes(stored) ? stored : undefined;
}

export function setChosenEmoji(emoji: string | undefined): void {
  if (emoji) setPref(CELEBRATION_EMOJI_PREF, emoji);
  else removePref(CELEBRATION_EMOJI_PREF);
}

const SPARKLE_COLORS = ["#b19cd9", "#87ceeb", "#dda0dd", "#f0e6ff", "#e6f3ff"];
const SIDE_COLORS = SPARKLE_COLORS.slice(0, 3);

// Three confetti bursts: the middle at once, then the left and the right edge.
export function confettiBursts(intensity: number, colors = SPARKLE_COLORS, sideColors = SIDE_COLORS): number[] {
  const counts = [Math.round(150 * intensity), Math.round(100 * intensity), Math.round(100 * intensity)];
  const shapes = ["circle", "square", "star"] as CelebrationOptions["shapes"];
  void celebrate({ particleCount: counts[0], spread: 70, origin: { x: 0.5, y: 0.6 }, colors, shapes, angle: 90 });
  setTimeout(() => void celebrate({ particleCount: counts[1], angle: 60, spread: 55, origin: { x: 0, y: 0.6 }, colors: sideColors, shapes }), 200);
  setTimeout(() => void celebrate({ particleCount: counts[2], angle: 120, spread: 55, origin: { x: 1, y: 0.6 }, colors: sideColors, shapes }), 400);
  return counts;
}

export type SparkleOptions = { noEmojis?: boolean; dominantEmoji?: string };

// Returns what fired: the confetti counts and the floated emoji.
export function fireSparkleCelebration(options: SparkleOptions = {}): { confetti: number[]; emojis: string[] } {
  const intensity = intensityOf(confettiLevel());
  if (intensity === 0) return { confetti: [], emojis: [] };
  const confetti = confettiBursts(intensity);
  if (options.noEmojis) return { confetti, emojis: [] };
  const favourite = options.dominantEmoji ?? getChosenEmoji();
  const emojis = Array.from({ length: Math.max(1, Math.round(8 * intensity)) }, () =>
    favourite && Math.random() < 0.6
      ? favourite
      : DEFAULT_SPARKLE_EMOJIS[Math.floor(Math.random() * DEFAULT_SPARKLE_EMOJIS.length)],
  );
  if (typeof document !== "undefined" && !motionOff()) floatSparkleEmoji(emojis);
  return { confetti, emojis };
}

export function fireCelebration(options?: CelebrationOptions): void {
  if (options) void celebrate(options);
  else if (getPref(CELEBRATION_STYLE_PREF) === "survival") void celebrate(survivalBoxParty);
  else fireSparkleCelebration();
}

export function firePenguinParty(): void {
  void celebrate(penguinParty);
}

const LIST_SETS = [
  ["🐙", "💜", "✨", "🐧", "🐙", "💜", "🌟", "🐙", "🎉", "💜"],
  ["🎉", "🐧", "✨", "🌟", "💜", "🐙", "🎯", "🚀", "⭐", "🎊"],
];

// The dashboard's day lists celebrate a ticked item.
export function fireListCelebration(): void {
  const intensity = intensityOf(confettiLevel());
  if (intensity === 0) return;
  confettiBursts(intensity);
  const octopusSet = Math.random() < 0.25;
  const set = octopusSet ? LIST_SETS[0] : LIST_SETS[1];
  const count = Math.max(1, Math.round((octopusSet ? 10 : 8) * intensity));
  if (typeof document !== "undefined" && !motionOff()) {
    bounceEmoji(Array.from({ length: count }, () => set[Math.floor(Math.random() * set.length)]));
  }
}
