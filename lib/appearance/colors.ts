// Colour arithmetic for the custom colours: hex to the "H S% L%" token form the
// style sheets consume, back again, and the WCAG contrast ratio.

export type ColorGroupKey = "bg" | "card" | "primary" | "text" | "border";

export type ColorGroup = { key: ColorGroupKey; label: string; hint: string; tokens: readonly string[] };

export const COLOR_GROUPS: readonly ColorGroup[] = [
  { key: "bg", label: "Background", hint: "The page behind everything", tokens: ["--background"] },
  { key: "card", label: "Cards", hint: "Tracker tiles & panels", tokens: ["--card", "--popover"] },
  { key: "primary", label: "Primary / Accent", hint: "Buttons, highlights, focus", tokens: ["--primary", "--accent", "--ring"] },
  {
    key: "text",
    label: "Text",
    hint: "Words on the page & cards",
    tokens: ["--foreground", "--card-foreground", "--popover-foreground"],
  },
  { key: "border", label: "Borders", hint: "Card & input outlines", tokens: ["--border", "--input"] },
];

type Rgb = [number, number, number];

function parseHex(hex: string): Rgb | undefined {
  let digits = hex.trim();
  if (digits.startsWith("#")) digits = digits.slice(1);
  if (digits.length === 3) digits = [...digits].map((d) => d + d).join("");
  if (!/^[0-9a-fA-F]{6}$/.test(digits)) return undefined;
  return [0, 2, 4].map((at) => parseInt(digits.slice(at, at + 2), 16)) as Rgb;
}

export function hexToHslTokens(hex: string): string | undefined {
  const rgb = parseHex(hex);
  if (!rgb) return undefined;
  const [r, g, b] = rgb.map((c) => c / 255);
  const max = Math.max(r, g, b);
  const min = Math.min(r, g, b);
  const lightness = (max + min) / 2;
  const delta = max - min;
  let hue = 0;
  let saturation = 0;
  if (delta !== 0) {
    saturation = delta / (1 - Math.abs(2 * lightness - 1));
    if (max === r) hue = 60 * (((g - b) / delta) % 6);
    else if (max === g) hue = 60 * ((b - r) / delta + 2);
    else hue = 60 * ((r - g) / delta + 4);
  }
  let h = Math.round(hue);
  if (h < 0) h += 360;
  return `${h} ${Math.round(saturation * 100)}% ${Math.round(lightness * 100)}%`;
}

function relativeLuminance(rgb: Rgb): number {
  const [r, g, b] = rgb.map((c) => {
    const s = c / 255;
    return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

export function contrastRatio(hexA: string, hexB: string): number | undefined {
  const a = parseHex(hexA);
  const b = parseHex(hexB);
  if (!a || !b) return undefined;
  const [light, dark] = [relativeLuminance(a), relativeLuminance(b)].sort((x, y) => y - x);
  return Math.round(((light + 0.05) / (dark + 0.05)) * 100) / 100;
}

const toHex = (rgb: Rgb) => "#" + rgb.map((c) => Math.round(c).toString(16).padStart(2, "0")).join("");

// The colour seen where `over` is painted at `alpha` (0..1) on `base`, as a
// tint such as a 10% wash of the danger colour is drawn.
export function blendHex(base: string, over: string, alpha: number): string | undefined {
  const below = parseHex(base);
  const above = parseHex(over);
  if (!below || !above) return undefined;
  return toHex(below.map((c, i) => c + (above[i] - c) * alpha) as Rgb);
}

const TOKEN_FORM = /^\s*(-?\d*\.?\d+)\s+(-?\d*\.?\d+)%\s+(-?\d*\.?\d+)%\s*$/;

// "H S% L%" to "#rrggbb", or nothing when the text has another form.
export function hslTokensToHex(token: string): string | undefined {
  const match = TOKEN_FORM.exec(token);
  if (!match) return undefined;
  const hue = ((Number(match[1]) % 360) + 360) % 360;
  const s = Math.min(100, Math.max(0, Number(match[2]))) / 100;
  const l = Math.min(100, Math.max(0, Number(match[3]))) / 100;
  const chroma = (1 - Math.abs(2 * l - 1)) * s;
  const x = chroma * (1 - Math.abs(((hue / 60) % 2) - 1));
  const m = l - chroma / 2;
  const sector = Math.floor(hue / 60);
  const [r, g, b] = [
    [chroma, x, 0],
    [x, chroma, 0],
    [0, chroma, x],
    [0, x, chroma],
    [x, 0, chroma],
    [chroma, 0, x],
  ][sector];
  return "#" + [r, g, b].map((c) => Math.round((c + m) * 255).toString(16).padStart(2, "0")).join("");
}

// The body's computed value of a CSS token as a hex colour.
export function tokenToHex(token: string): string | undefined {
  if (typeof document === "undefined") return undefined;
  return hslTokensToHex(getComputedStyle(document.body).getPropertyValue(token));
}
