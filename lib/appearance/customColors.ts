// Custom colours kept per theme in one preference, and their application as
// inline token overrides on the body.
import { getPref, setPref } from "@/lib/prefs";
import { COLOR_GROUPS, hexToHslTokens } from "./colors";
import { PREF_CUSTOM_COLORS } from "./themes";

export type ThemeColors = Partial<Record<string, string>>;
type AllColors = Record<string, ThemeColors>;

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

export function getCustomColors(): AllColors {
  try {
    const parsed: unknown = JSON.parse(getPref(PREF_CUSTOM_COLORS) ?? "");
    return isObject(parsed) ? (parsed as AllColors) : {};
  } catch {
    return {};
  }
}

export function getThemeColors(theme: string): ThemeColors {
  const entry = getCustomColors()[theme];
  return isObject(entry) ? entry : {};
}

export function setThemeColors(theme: string, colors: ThemeColors): void {
  setPref(PREF_CUSTOM_COLORS, JSON.stringify({ ...getCustomColors(), [theme]: colors }));
}

export function clearThemeColors(theme: string): void {
  const rest = getCustomColors();
  delete rest[theme];
  setPref(PREF_CUSTOM_COLORS, JSON.stringify(rest));
}

export function applyThemeColors(colors: ThemeColors): void {
  if (typeof document === "undefined") return;
  for (const group of COLOR_GROUPS) {
    const value = colors[group.key];
    const tokens = typeof value === "string" ? hexToHslTokens(value) : undefined;
    if (!tokens) continue;
    for (const token of group.tokens) document.body.style.setProperty(token, tokens);
  }
}

export function clearColorOverrides(): void {
  if (typeof document === "undefined") return;
  for (const group of COLOR_GROUPS) for (const token of group.tokens) document.body.style.removeProperty(token);
}
