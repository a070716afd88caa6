import { useEffect, useState, type ReactNode } from "react";
import {
  CONFETTI_LEVELS,
  CONFETTI_STYLES,
  FAMILIAR_SETS,
  FONTS,
  intensityHeading,
  motionEmoji,
  textSizeHeading,
  THEMES,
} from "@/lib/appearance/catalog";
import { DEFAULT_THEME } from "@/lib/appearance/themes";
import { applyStoredVisuals, chooseAnimations, chooseBounce, chooseFont, chooseTextScale, chooseTheme, DEFAULT_BOUNCE } from "@/lib/appearance/visual";
import { CELEBRATION_STYLE_PREF, CONFETTI_LEVEL_PREF } from "@/lib/celebrations/config";
import { getPref, setPref } from "@/lib/prefs";
import { ToggleSwitch } from "@/components/ui/ToggleSwitch";
import { ContrastCheck } from "./ContrastCheck";
import { CustomColorsPanel } from "./CustomColorsPanel";

const FAMILIAR_SET_PREF = "quorv-familiar-set";
const field = "w-full rounded-md border border-input bg-background px-3 py-2 text-sm";
const choice = (on: boolean) =>
  `rounded-md border px-3 py-2 text-sm disabled:opacity-50 ${on ? "border-primary bg-primary text-primary-foreground" : "border-input bg-background"}`;

function Group({ title, open, children }: { title: string; open?: boolean; children: ReactNode }) {
  return (
    <details open={open} className="rounded-md border border-border p-3">
      <summary className="cursor-pointer font-semibold">{title}</summary>
      <div className="mt-3 grid gap-3">{children}</div>
    </details>
  );
}

type Celebrations = { level: string; style: string; familiars: string };

const readCelebrations = (): Celebrations => ({
  level: getPref(CONFETTI_LEVEL_PREF, "medium"),
  style: getPref(CELEBRATION_STYLE_PREF) === "survival" ? "survival" : "sparkle",
  familiars: getPref(FAMILIAR_SET_PREF, "all"),
});

// The appearance panel: every choice applies at once and is stored for the profile.
export function VisualSettings() {
  const [visuals, setVisuals] = useState(() => ({ theme: "theme-calm", font: "font-atkinson", animations: true, bounce: DEFAULT_BOUNCE, textScale: 100 }));
  const [celebrations, setCelebrations] = useState(readCelebrations);
  const update = (next: Partial<typeof visuals>) => setVisuals((was) => ({ ...was, ...next }));
  // A theme whose sheet could not be loaded is not what the page shows: the menu names calm.
  const fellBackToCalm = () => update({ theme: DEFAULT_THEME });
  useEffect(() => setVisuals(applyStoredVisuals(fellBackToCalm)), []);
  const celebrate = (pref: string, key: keyof Celebrations, value: string) => {
    setPref(pref, value);
    setCelebrations((was) => ({ ...was, [key]: value }));
  };
  const theme = THEMES.find((entry) => entry.id === visuals.theme);
  const font = FONTS.find((entry) => entry.id === visuals.font);
  const bounceShown = visuals.animations ? visuals.bounce : 0;

  return (
    <div className="grid gap-3">
      <Group title="🎨 Appearance" open>
        <div className="grid gap-1 text-sm font-medium">
          <label htmlFor="visual-theme">Theme</label>
          <select
            id="visual-theme"
            className={field}
            value={visuals.theme}
            onChange={(event) => {
              chooseTheme(event.target.value, fellBackToCalm);
              update({ theme: event.target.value });
            }}
          >
            {THEMES.map((entry) => (
              <option key={entry.id} value={entry.id}>
                {motionEmoji(entry)} {entry.emoji} {entry.name}
              </option>
            ))}
          </select>
        </div>
        {theme && (
          <p className="text-sm text-muted-foreground">
            {theme.description}
            {theme.animated && " (Its motion can be reduced under Visual Effects.)"}
          </p>
        )}
        <p className="text-sm">Any theme's motion can be reduced or turned off with the Visual Effects slider below.</p>
        <CustomColorsPanel theme={visuals.theme} />
      </Group>
      <Group title="🔍 Contrast Check">
        <ContrastCheck themeKey={visuals.theme} embedded />
      </Group>
      <Group title="🌀 Motion & Effects">
        <div className="flex items-start gap-3">
          <div className="min-w-0 flex-1">
            <p className="font-medium">Visual Effects: {intensityHeading(bounceShown)}</p>
            <p className="text-sm text-muted-foreground">
              {bounceShown === 0 ? "Beautiful colors, no movement (accessibility)" : `Animation intensity: ${bounceShown}%`}
            </p>
          </div>
          <ToggleSwitch
            label="Animations"
            checked={visuals.animations}
            onCheckedChange={(on) => update({ animations: on, bounce: chooseAnimations(on) })}
          />
        </div>
        <input
          type="range"
          min={0}
          max={100}
          step={5}
          aria-label="Animation intensity"
          value={bounceShown}
          onChange={(event) => {
            const value = Number(event.target.value);
            chooseBounce(value);
            update({ bounce: value, animations: value > 0 });
          }}
        />
        <div className="flex justify-between text-xs text-muted-foreground" aria-hidden>
          {["Static", "Subtle", "Gentle", "Lively", "Full"].map((tick) => (
            <span key={tick}>{tick}</span>
          ))}
        </div>
      </Group>
      <Group title="🎉 Celebrations & Familiars">
        <fieldset className="grid gap-2">
          <legend className="font-medium">Celebrations</legend>
          <p className="text-sm text-muted-foreground">Confetti, penguins, and party effects when you complete things.</p>
          <div className="flex flex-wrap gap-2">
            {CONFETTI_LEVELS.map((level) => (
              <button key={level.value} type="button" aria-pressed={celebrations.level === level.value} className={choice(celebrations.level === level.value)} onClick={() => celebrate(CONFETTI_LEVEL_PREF, "level", level.value)}>
                <span aria-hidden>{level.emoji}</span> {level.label}
              </button>
            ))}
          </div>
        </fieldset>
        <fieldset className="grid gap-2">
          <legend className="font-medium">Confetti Style</legend>
          <div className="flex flex-wrap gap-2">
            {CONFETTI_STYLES.map((style) => (
              <button
                key={style.value}
                type="button"
                aria-pressed={celebrations.style === style.value}
                disabled={celebrations.level === "none"}
                className={choice(celebrations.style === style.value)}
                onClick={() => celebrate(CELEBRATION_STYLE_PREF, "style", style.value)}
              >
                {style.label}
              </button>
            ))}
          </div>
        </fieldset>
        <div className="grid gap-1 text-sm font-medium">
          <label htmlFor="visual-familiars">Survival Familiars</label>
          <select
            id="visual-familiars" className={field} value={celebrations.familiars} onChange={(event) => celebrate(FAMILIAR_SET_PREF, "familiars", event.target.value)}>
            {FAMILIAR_SETS.map((set) => (
              <option key={set.value} value={set.value}>
                {set.label}
              </option>
            ))}
          </select>
        </div>
        <p className="text-sm text-muted-foreground">Which crew cheers you on when you check the survival box.</p>
      </Group>
      <Group title="🔤 Text & Fonts">
        <div className="grid gap-1 text-sm font-medium">
          <label htmlFor="visual-font">Font Family</label>
          <select
            id="visual-font"
            className={field}
            value={visuals.font}
            onChange={(event) => {
              chooseFont(event.target.value);
              update({ font: event.target.value });
            }}
          >
            {FONTS.map((entry) => (
              <option key={entry.id} value={entry.id}>
                {entry.name} — {entry.description}
              </option>
            ))}
          </select>
        </div>
        {font && <p className="text-sm text-muted-foreground">{font.description}</p>}
        <p className="font-medium">
          Text Size: {textSizeHeading(visuals.textScale)} ({visuals.textScale}%)
        </p>
        <div className="flex items-center gap-3">
          <span aria-hidden className="text-xs">
            A
          </span>
          <input
            type="range"
            min={85}
            max={200}
            step={5}
            className="flex-1"
            aria-label="Text size"
            value={visuals.textScale}
            onChange={(event) => {
              const value = Number(event.target.value);
              chooseTextScale(value);
              update({ textScale: value });
            }}
          />
          <span aria-hidden className="text-xl">
            A
          </span>
        </div>
        <p className="text-sm text-muted-foreground">
          Scales all text together (85%–200%). Bigger text for low vision; up to 200% per WCAG. On small phone screens, very
          large sizes may clip a few buttons/labels — drop the scale a notch if a control gets cut off.
        </p>
      </Group>
    </div>
  );
}
