// The theme lab's preview: any theme on the page, never stored.
import { loadThemeSheet, replaceThemeClass } from "./applyAppearance";
import { DEFAULT_THEME, THEME_IDS } from "./themes";

// Calm first, then the others in the start-up list's order.
export const LAB_THEMES: readonly string[] = [DEFAULT_THEME, ...THEME_IDS.filter((id) => id !== DEFAULT_THEME)];

export function shownTheme(): string {
  const found = [...document.body.classList].find((name) => /^theme-[\w-]+$/.test(name));
  return found ?? DEFAULT_THEME;
}

// Shows the theme; `applied` runs once its sheet has loaded (at once for calm).
export function previewTheme(theme: string, applied: () => void): void {
  loadThemeSheet(theme);
  replaceThemeClass(theme);
  const link = document.head.querySelector<HTMLLinkElement>("link[data-theme]");
  if (!link) return applied();
  link.addEventListener("load", applied, { once: true });
}
