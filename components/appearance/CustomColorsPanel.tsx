import { useEffect, useState } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { COLOR_GROUPS, tokenToHex, type ColorGroupKey } from "@/lib/appearance/colors";
import { lowestTextContrast } from "@/lib/appearance/contrast";
import { applyThemeColors, clearColorOverrides, clearThemeColors, getThemeColors, setThemeColors, type ThemeColors } from "@/lib/appearance/customColors";
import { afterThemeSheet } from "@/lib/appearance/themeSheet";

type Pickers = Record<ColorGroupKey, string>;

// What each picker starts from: the override, else the theme's own token, else grey.
function pickerValues(overrides: ThemeColors): Pickers {
  const values = {} as Pickers;
  for (const group of COLOR_GROUPS) values[group.key] = overrides[group.key] ?? tokenToHex(group.tokens[0]) ?? "#808080";
  return values;
}

// Per-theme colour overrides of the open profile, applied as they are picked.
export function CustomColorsPanel({ theme }: { theme: string }) {
  const [overrides, setOverrides] = useState<ThemeColors>({});
  const [pickers, setPickers] = useState<Pickers | undefined>();

  useEffect(() => {
    const stored = getThemeColors(theme);
    setOverrides(stored);
    setPickers(undefined);
    clearColorOverrides();
    applyThemeColors(stored);
    return afterThemeSheet(theme, () => setPickers(pickerValues(stored)));
  }, [theme]);

  const pick = (key: ColorGroupKey, value: string) => {
    const next = { ...overrides, [key]: value };
    setOverrides(next);
    setPickers((was) => was && { ...was, [key]: value });
    setThemeColors(theme, next);
    applyThemeColors(next);
  };

  const reset = () => {
    clearThemeColors(theme);
    clearColorOverrides();
    setOverrides({});
    setPickers(pickerValues({}));
  };

  const lowest = pickers && lowestTextContrast(pickers);
  return (
    <section className="grid gap-3" aria-labelledby="custom-colors-title">
      <h3 id="custom-colors-title" className="font-semibold">
        🎨 Custom Colors
      </h3>
      <p className="text-sm text-muted-foreground">
        The pickers start from this theme's own colours. Changes apply at once and are saved for this theme and this
        profile; “Reset” brings back the theme's defaults.
      </p>
      <div className="grid gap-2 sm:grid-cols-2">
        {COLOR_GROUPS.map((group) => (
          <label key={group.key} className="flex items-center gap-3 rounded-md border border-border p-2 text-sm">
            <input
              type="color"
              className="h-10 w-12 cursor-pointer rounded border border-input bg-background"
              value={pickers?.[group.key] ?? "#808080"}
              disabled={!pickers}
              onChange={(event) => pick(group.key, event.target.value)}
            />
            <span>
              <span className="block font-medium">{group.label}</span>
              <span className="block text-xs text-muted-foreground">{group.hint}</span>
            </span>
          </label>
        ))}
      </div>
      {lowest !== undefined && lowest < 4.5 && (
        <p role="status" className="rounded-md border border-warning bg-warning/10 p-3 text-sm">
          Heads up — your text and background are low contrast ({lowest}:1, below the 4.5:1 readability mark). Still your
          call, but it may be hard to read.
        </p>
      )}
      <button type="button" className={`${buttonStyles.outline} justify-self-start`} disabled={Object.keys(overrides).length === 0} onClick={reset}>
        Reset to theme default
      </button>
    </section>
  );
}
