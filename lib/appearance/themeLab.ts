// The theme lab's preview: any theme on the page, never stored.
import { loadThemeSheet, replaceThemeClass } from "./applyAppearance";
import { DEFAULT_THEME } from "./themes";

export const LAB_THEMES = [
  "theme-calm",
  "theme-phosphor",
  "theme-amber",
  "theme-segfault",
  "theme-lavender",
  "theme-quorv",
  "theme-lorrit",
  "theme-light",
  "theme-colorblind",
  "theme-glitter",
  "theme-accessibility",
  "theme-wexa",
  "theme-grok",
  "theme-wicked",
  "theme-taupe",
] as const;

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
