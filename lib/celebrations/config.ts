// Celebration settings: engine defaults, theme looks, presets and levels.

export type Shape =
  | "circle"
  | "square"
  | "star"
  | "heart"
  | "penguin"
  | "butterfly"
  | "lightning"
  | "basketball"
  | "octopus"
  | "survivalBox"
  | "cherryBlossom";

export type CelebrationOptions = {
  particleCount?: number;
  spread?: number;
  origin?: { x: number; y: number };
  colors?: string[];
  shapes?: Shape[];
  gravity?: number;
  initialVelocity?: number;
  lifespan?: number;
  size?: { min: number; max: number };
  // Direction of the burst in degrees, 0 to the right and 90 straight up.
  angle?: number;
};

export type CelebrationConfig = Required<CelebrationOptions>;

export const DEFAULT_CONFIG: CelebrationConfig = {
  particleCount: 100,
  spread: 70,
  origin: { x: 0.5, y: 0.6 },
  colors: ["#8b5cf6", "#a78bfa", "#ffffff"],
  shapes: ["circle", "star", "octopus"],
  gravity: 0.4,
  initialVelocity: 15,
  lifespan: 3000,
  size: { min: 3, max: 8 },
  angle: 0,
};

type ThemeLook = Pick<CelebrationConfig, "colors" | "shapes" | "gravity">;

const THEME_LOOKS: Record<string, ThemeLook> = {
  "theme-wexa": {
    colors: ["#8b5cf6", "#a78bfa", "#c4b5fd", "#00f5ff", "#ff6b9d"],
    shapes: ["octopus", "star", "heart", "circle", "butterfly"],
    gravity: 0.2,
  },
  "theme-quorv": {
    colors: ["#ff8c00", "#ff6b35", "#1a1a1a", "#ffffff", "#f4e4bc"],
    shapes: ["penguin", "basketball", "circle", "star", "octopus"],
    gravity: 0.4,
  },
  "theme-wicked": {
    colors: ["#ff5fb0", "#3fd98a", "#ff8fd0", "#b15fd6", "#7fe6a8"],
    shapes: ["star", "heart", "circle", "butterfly"],
    gravity: 0.25,
  },
  "theme-glitter": {
    colors: ["#ff69b4", "#ffd700", "#ff1493", "#da70d6", "#98fb98"],
    shapes: ["star", "heart", "circle", "octopus"],
    gravity: 0.2,
  },
  "theme-lavender": {
    colors: ["#b19cd9", "#87ceeb", "#dda0dd", "#f0e6ff", "#ff69b4"],
    shapes: ["butterfly", "circle", "heart", "octopus"],
    gravity: 0.25,
  },
  "theme-deep-current": {
    colors: ["#00f5ff", "#8a2be2", "#ff6b9d", "#1a1a2e", "#0a0a1a"],
    shapes: ["circle", "star", "octopus"],
    gravity: 0.15,
  },
};

const OTHER_LOOK: ThemeLook = {
  colors: ["#64ffda", "#bb86fc", "#ff6b6b", "#feca57"],
  shapes: ["circle", "star", "octopus"],
  gravity: 0.4,
};

// The look of the body's first theme class ("theme-lavender" when it has none).
export function getThemeConfig(classes: readonly string[]): ThemeLook {
  const theme = classes.find((name) => name.startsWith("theme-")) ?? "theme-lavender";
  return THEME_LOOKS[theme] ?? OTHER_LOOK;
}

export const penguinParty: CelebrationOptions = {
  particleCount: 150,
  colors: ["#1a1a1a", "#ffffff", "#8b5cf6", "#a78bfa"],
  shapes: ["penguin", "circle", "star"],
  spread: 90,
  gravity: 0.3,
};

export const survivalBoxParty: CelebrationOptions = {
  particleCount: 130,
  colors: ["#a16207", "#d97706", "#fbbf24", "#22c55e", "#84cc16"],
  shapes: ["survivalBox", "star", "circle"],
  spread: 85,
  gravity: 0.45,
};

export const CONFETTI_LEVEL_PREF = "quorv-confetti-level";
export const CELEBRATION_STYLE_PREF = "quorv-celebration-style";
export const CELEBRATION_EMOJI_PREF = "quorv-celebration-emoji";

// 0 means nothing fires.
export function intensityOf(level: string | undefined): number {
  switch (level ?? "medium") {
    case "none":
      return 0;
    case "low":
      return 0.3;
    case "medium":
      return 0.6;
    default:
      return 1;
  }
}

export const AVAILABLE_EMOJIS = ["🐧", "🐙", "🌸", "💜", "🌟", "🦭", "🐝", "🦋", "🐱", "⭐"] as const;
export const DEFAULT_SPARKLE_EMOJIS = ["✨", "⭐", "💜", "🌟", "🎉"] as const;
