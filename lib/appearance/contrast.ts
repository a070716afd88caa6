// The live contrast check: which token pairs are measured, against which
// readability mark, and how a measured ratio is judged.
import { blendHex, contrastRatio, tokenToHex } from "./colors";

// `tint`: a wash of another token laid over the background, as the pages
// draw it (the emergency card is its danger colour at 10% on the page).
export type ContrastPair = {
  label: string;
  bgVar: string;
  fgVar: string;
  threshold: number;
  critical?: boolean;
  sample: string;
  tint?: { var: string; alpha: number };
};

export const CONTRAST_PAIRS: readonly ContrastPair[] = [
  { label: "Body text", bgVar: "--background", fgVar: "--foreground", threshold: 4.5, sample: "The quick brown fox" },
  { label: "Card text", bgVar: "--card", fgVar: "--card-foreground", threshold: 4.5, sample: "Text on a card" },
  { label: "Muted / hint text", bgVar: "--card", fgVar: "--muted-foreground", threshold: 4.5, sample: "Subtle helper text" },
  { label: "Primary button", bgVar: "--primary", fgVar: "--primary-foreground", threshold: 4.5, sample: "Save" },
  { label: "Secondary button", bgVar: "--secondary", fgVar: "--secondary-foreground", threshold: 4.5, sample: "Cancel" },
  { label: "Accent / highlight", bgVar: "--accent", fgVar: "--accent-foreground", threshold: 4.5, sample: "Highlighted" },
  { label: "Dropdown / menu", bgVar: "--popover", fgVar: "--popover-foreground", threshold: 4.5, sample: "Menu item" },
  { label: "ℹ️ Info note", bgVar: "--background", fgVar: "--info", threshold: 4.5, sample: "Helpful tip" },
  { label: "✅ Success note", bgVar: "--background", fgVar: "--success", threshold: 4.5, sample: "Saved!" },
  { label: "⚠️ Warning note", bgVar: "--background", fgVar: "--warning", threshold: 4.5, sample: "Heads up" },
  {
    label: "🚨 Danger / 911 card",
    bgVar: "--background",
    tint: { var: "--destructive", alpha: 0.1 },
    fgVar: "--destructive",
    threshold: 4.5,
    critical: true,
    sample: "Call 911 NOW",
  },
  { label: "Border visibility", bgVar: "--background", fgVar: "--border", threshold: 3, sample: "———————" },
];

export type Verdict = "pass" | "low" | "fail" | "unknown";

// At or above the pair's mark passes; at or above 3:1 is low; below fails.
export function verdictOf(ratio: number | undefined, threshold: number): Verdict {
  if (ratio === undefined) return "unknown";
  if (ratio >= threshold) return "pass";
  return ratio >= 3 ? "low" : "fail";
}

export type MeasuredPair = ContrastPair & { bg?: string; fg?: string; ratio?: number; verdict: Verdict };

function backgroundOf(pair: ContrastPair): string | undefined {
  const base = tokenToHex(pair.bgVar);
  if (!base || !pair.tint) return base;
  const tint = tokenToHex(pair.tint.var);
  return tint && blendHex(base, tint, pair.tint.alpha);
}

export function measurePairs(): MeasuredPair[] {
  return CONTRAST_PAIRS.map((pair) => {
    const bg = backgroundOf(pair);
    const fg = tokenToHex(pair.fgVar);
    const ratio = bg && fg ? contrastRatio(bg, fg) : undefined;
    return { ...pair, bg, fg, ratio, verdict: verdictOf(ratio, pair.threshold) };
  });
}

// The weaker of text on the page and text on cards; what can't be measured counts as 21.
export function lowestTextContrast(colors: { text: string; bg: string; card: string }): number {
  const ratio = (a: string, b: string) => contrastRatio(a, b) ?? 21;
  return Math.min(ratio(colors.text, colors.bg), ratio(colors.text, colors.card));
}
