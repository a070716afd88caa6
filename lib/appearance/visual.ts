// The appearance panel's choices: each applies to the open page at once and
// is stored for the profile, producing the same classes and root styles that
// the start-up script and the applier produce.
import { getPref, getPrefInt, setPref } from "@/lib/prefs";
import { loadThemeSheet, replaceThemeClass, setFontClass } from "./applyAppearance";
import { motionWanted } from "./motion";
import { DEFAULT_FONT, DEFAULT_THEME, PREF_ANIMATIONS, PREF_BOUNCE, PREF_FONT, PREF_TEXT_SCALE, PREF_THEME } from "./themes";

export const DEFAULT_BOUNCE = 10;

/** Applies and stores `theme`; when its sheet fails to load, calm is stored instead and `onFallback` runs. */
export function chooseTheme(theme: string, onFallback?: () => void): void {
  loadThemeSheet(theme, () => {
    setPref(PREF_THEME, DEFAULT_THEME);
    onFallback?.();
  });
  replaceThemeClass(theme);
  setPref(PREF_THEME, theme);
}

// Motion strength 0–100: 0 switches motion off, anything above switches it on.
export function chooseBounce(value: number): void {
  const body = document.body;
  document.documentElement.style.setProperty("--bounce-scale", String(value / 100));
  setPref(PREF_BOUNCE, String(value));
  body.classList.toggle("bounce-low", value > 0 && value <= 25);
  if (value === 0 && !body.classList.contains("no-animations")) {
    body.classList.add("no-animations");
    setPref(PREF_ANIMATIONS, "false");
  } else if (value > 0 && body.classList.contains("no-animations")) {
    body.classList.remove("no-animations");
    setPref(PREF_ANIMATIONS, "true");
  }
}

// Off keeps the stored strength; on brings it back (the default when it was 0).
export function chooseAnimations(on: boolean): number {
  setPref(PREF_ANIMATIONS, on ? "true" : "false");
  if (!on) {
    document.body.classList.add("no-animations");
    return getPrefInt(PREF_BOUNCE, DEFAULT_BOUNCE);
  }
  document.body.classList.remove("no-animations");
  const stored = getPrefInt(PREF_BOUNCE, DEFAULT_BOUNCE);
  const value = stored > 0 ? stored : DEFAULT_BOUNCE;
  chooseBounce(value);
  return value;
}

export function chooseTextScale(value: number): void {
  document.documentElement.style.fontSize = `${value}%`;
  setPref(PREF_TEXT_SCALE, String(value));
}

export function chooseFont(font: string): void {
  setFontClass(font);
  setPref(PREF_FONT, font);
}

export type VisualState = { theme: string; font: string; animations: boolean; bounce: number; textScale: number };

// Reads the stored choices and puts them on the page, as the panel does when it opens.
export function applyStoredVisuals(onThemeFallback?: () => void): VisualState {
  const state: VisualState = {
    theme: getPref(PREF_THEME) || DEFAULT_THEME,
    font: getPref(PREF_FONT) || DEFAULT_FONT,
    animations: motionWanted(),
    bounce: getPrefInt(PREF_BOUNCE, DEFAULT_BOUNCE),
    textScale: getPrefInt(PREF_TEXT_SCALE, 100),
  };
  chooseTheme(state.theme, onThemeFallback);
  setFontClass(state.font);
  if (state.animations) chooseBounce(state.bounce);
  else document.body.classList.add("no-animations");
  return state;
}
