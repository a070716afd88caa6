// Puts the open profile's appearance on the page: theme sheet and class,
// custom colours, font, motion and text size. Runs after the inline script
// (which has set the classes already) and again on every login and logout.
import { getPref, getPrefInt } from "@/lib/prefs";
import { clearColorOverrides, applyThemeColors, getThemeColors } from "./customColors";
import { motionWanted, NO_MOTION_CLASS } from "./motion";
import {
  DEFAULT_FONT,
  DEFAULT_THEME,
  FONT_IDS,
  PREF_BOUNCE,
  PREF_FONT,
  PREF_TEXT_SCALE,
  PREF_THEME,
  themeSheetHref,
} from "./themes";

export function replaceThemeClass(theme: string): void {
  const body = document.body;
  for (const name of [...body.classList]) if (name.startsWith("theme-")) body.classList.remove(name);
  body.classList.add(theme);
}

// Puts the theme's own sheet in the head (calm's rules are in the base sheet).
// A sheet that fails to load leaves the head and falls back to the calm look;
// `onFallback` may do more. A sheet already replaced by another theme's has
// no say any more when it fails late.
export function loadThemeSheet(theme: string, onFallback?: () => void): void {
  document.head.querySelector("link[data-theme]")?.remove();
  if (theme === DEFAULT_THEME) return;
  const link = document.createElement("link");
  link.rel = "stylesheet";
  link.href = themeSheetHref(theme);
  link.dataset.theme = theme;
  link.onerror = () => {
    if (!link.isConnected) return;
    link.remove();
    console.warn(`⚠️ Failed to load theme CSS: ${theme}, falling back to calm`);
    replaceThemeClass(DEFAULT_THEME);
    onFallback?.();
  };
  document.head.appendChild(link);
}

// Puts one theme on the page at once: its sheet and its body class.
export function applyTheme(theme: string): void {
  loadThemeSheet(theme);
  replaceThemeClass(theme);
}

export function setFontClass(font: string): void {
  document.body.classList.remove(...FONT_IDS);
  document.body.classList.add(font);
}

export function applyAppearance(): void {
  if (typeof document === "undefined") return;
  const theme = getPref(PREF_THEME) || DEFAULT_THEME;
  const font = getPref(PREF_FONT) || DEFAULT_FONT;
  const motion = motionWanted();
  const scale = getPrefInt(PREF_TEXT_SCALE, 100);

  applyTheme(theme);
  clearColorOverrides();
  applyThemeColors(getThemeColors(theme));
  setFontClass(font);
  document.body.classList.toggle(NO_MOTION_CLASS, !motion);
  document.documentElement.style.fontSize = scale === 100 ? "" : `${scale}%`;
}

// Motion strength, applied once at start before any profile is open.
export function applyMotionStrength(): void {
  if (typeof document === "undefined") return;
  const value = getPrefInt(PREF_BOUNCE, 10);
  document.documentElement.style.setProperty("--bounce-scale", String(value / 100));
  document.body.classList.toggle("bounce-low", value >= 1 && value <= 25);
  if (value === 0 || !motionWanted()) document.body.classList.add(NO_MOTION_CLASS);
}
