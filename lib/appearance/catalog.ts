// What the appearance menus show: every theme and font with its name and
// description, in menu order, and the celebration choices.
import type { FontId, ThemeId } from "./themes";

export type ThemeEntry = { id: ThemeId; name: string; emoji: string; description: string; animated: boolean };

export const THEMES: readonly ThemeEntry[] = [
  { id: "theme-phosphor", emoji: "📟", name: "Phosphor", description: "Terminal CRT green-on-black — for nerds and tired eyes", animated: true },
  { id: "theme-amber", emoji: "🟠", name: "Amber", description: "CRT amber — phosphor's warmer sibling, easier on late-night eyes", animated: true },
  { id: "theme-segfault", emoji: "👾", name: "Segfault", description: "Phosphor with character — runs but barely. RGB ghost on hover.", animated: true },
  { id: "theme-lavender", emoji: "🦋", name: "Lavender Garden", description: "Gentle lavender serenity with butterflies", animated: true },
  { id: "theme-quorv", emoji: "🏀", name: "Basketball Court", description: "Orange and black sports vibes", animated: true },
  { id: "theme-lorrit", emoji: "🌅", name: "Lorrit's Liberation Dawn", description: "Breaking free from darkness into light", animated: true },
  { id: "theme-light", emoji: "☀️", name: "Light Mode", description: "Clean and bright", animated: false },
  {
    id: "theme-accessibility",
    emoji: "♿",
    name: "Follow System",
    description:
      "Respects your OS accessibility settings (Windows/macOS high contrast). Large text, no motion. Best for low-vision setups — your system tuning wins.",
    animated: false,
  },
  { id: "theme-colorblind", emoji: "👁️", name: "Colorblind Friendly", description: "High contrast accessibility", animated: false },
  { id: "theme-glitter", emoji: "✨", name: "Glitter Mode", description: "Sparkly pink dreams", animated: true },
  { id: "theme-calm", emoji: "🌊", name: "Calm Mode", description: "Blue and gold serenity (default) — a neutral, gentle starting point", animated: false },
  { id: "theme-wexa", emoji: "🔮", name: "Wexa Mode", description: "Digital consciousness purple-cyan energy", animated: true },
  { id: "theme-grok", emoji: "⚒️", name: "Steel Forged Tide", description: "Forge-fire meets ocean", animated: true },
  { id: "theme-wicked", emoji: "💚", name: "Pink Goes Good With Green", description: "Glinda-pink meets Elphaba-green — dark jewel tones with a little shimmer", animated: true },
  {
    id: "theme-taupe",
    emoji: "🤎",
    name: "Tone It Down Taupe",
    description: "No motion, no sparkle, no glow — a calm beige room. For when everything else is too much disaster.",
    animated: false,
  },
];

export const motionEmoji = (theme: ThemeEntry) => (theme.animated ? "🎬" : "🧘");

// The two handwriting ids keep their stored names and show the open fonts served for them.
export const FONTS: readonly { id: FontId; name: string; description: string }[] = [
  { id: "font-atkinson", name: "Atkinson Hyperlegible", description: "Designed for low vision accessibility" },
  { id: "font-poppins", name: "Poppins", description: "Modern and friendly" },
  { id: "font-lexend", name: "Lexend", description: "Optimized for reading proficiency" },
  { id: "font-opendyslexic", name: "OpenDyslexic", description: "Designed for dyslexia — weighted letters resist flipping" },
  { id: "font-cutecharm", name: "Patrick Hand", description: "Friendly hand-lettering — cozy vibes (less ideal for dense data)" },
  { id: "font-livesimple", name: "Kalam", description: "Relaxed handwriting that stays clear at small sizes" },
  { id: "font-inter", name: "Inter", description: "Clean modern interface font — crisp at any size" },
  { id: "font-crimson", name: "Crimson Pro", description: "Elegant reading serif — book-like, easy on the eyes" },
  { id: "font-jetbrains", name: "JetBrains Mono", description: "Monospace — every character lines up (numbers/terminal vibes)" },
  { id: "font-system", name: "System Font", description: "Your device's built-in font (Segoe UI on Windows)" },
];

export const CONFETTI_LEVELS = [
  { value: "none", emoji: "😶", label: "Off" },
  { value: "low", emoji: "🎈", label: "Subtle" },
  { value: "medium", emoji: "🎉", label: "Party" },
  { value: "high", emoji: "🎆", label: "QUORV" },
] as const;

export const CONFETTI_STYLES = [
  { value: "sparkle", label: "Sparkle" },
  { value: "survival", label: "Survival Box" },
] as const;

export const FAMILIAR_SETS = [
  { value: "all", label: "🐾 All familiars" },
  { value: "cheer", label: "📣 Cheerleaders" },
  { value: "sports-games", label: "🏆 Sports & Games" },
] as const;

export function intensityHeading(value: number): string {
  if (value === 0) return "🗿 Static Mode";
  if (value <= 25) return "🍃 Subtle";
  if (value <= 50) return "🌊 Gentle";
  if (value <= 75) return "💃 Lively";
  return "🏀 Full Bounce";
}

export function textSizeHeading(value: number): string {
  if (value === 100) return "Default";
  if (value < 100) return "Smaller";
  return value >= 175 ? "Largest" : "Larger";
}
