// Theme and font ids as they appear on the page body, and the preference keys
// and defaults of the appearance choices. The inline script in index.html
// repeats these two lists by hand because it runs before any module loads.

export const THEME_IDS = [
  "theme-phosphor",
  "theme-amber",
  "theme-segfault",
  "theme-lavender",
  "theme-quorv",
  "theme-lorrit",
  "theme-light",
  "theme-colorblind",
  "theme-glitter",
  "theme-calm",
  "theme-accessibility",
  "theme-wexa",
  "theme-grok",
  "theme-wicked",
  "theme-taupe",
] as const;

export const FONT_IDS = [
  "font-atkinson",
  "font-poppins",
  "font-lexend",
  "font-opendyslexic",
  "font-cutecharm",
  "font-livesimple",
  "font-inter",
  "font-crimson",
  "font-jetbrains",
  "font-system",
] as const;

export type ThemeId = (typeof THEME_IDS)[number];
export type FontId = (typeof FONT_IDS)[number];

export const DEFAULT_THEME: ThemeId = "theme-calm";
export const DEFAULT_FONT: FontId = "font-atkinson";

export const PREF_THEME = "quorv-theme";
export const PREF_FONT = "quorv-font";
export const PREF_ANIMATIONS = "quorv-animations";
export const PREF_TEXT_SCALE = "quorv-text-scale";
export const PREF_BOUNCE = "quorv-bounce-intensity";
export const PREF_CUSTOM_COLORS = "quorv-custom-colors";

export function themeSheetHref(theme: string): string {
  return `/styles/themes/${theme}.css`;
}
