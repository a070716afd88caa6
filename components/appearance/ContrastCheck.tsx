import { useEffect, useState } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { Card } from "@/components/ui/Card";
import { measurePairs, type MeasuredPair, type Verdict } from "@/lib/appearance/contrast";

const ICONS: Record<Verdict, { icon: string; label: string }> = {
  pass: { icon: "✅", label: "pass" },
  low: { icon: "⚠️", label: "low" },
  fail: { icon: "❌", label: "fail" },
  unknown: { icon: "❓", label: "unknown" },
};

// Each swatch in its measured colours; the class is tripled so it wins over theme rules.
function swatchRules(rows: MeasuredPair[]): string {
  return rows
    .map((row, index) => {
      const cls = `.qv-sw-${index}`.repeat(3);
      const border = row.fgVar === "--border" && row.fg ? row.fg : "transparent";
      return (
        `${cls}{background-color:${row.bg ?? "transparent"} !important;border-color:${border} !important;}` +
        `${cls} *{color:${row.fg ?? "inherit"} !important;background:transparent !important;background-image:none !important;text-shadow:none !important;}`
      );
    })
    .join("\n");
}

// Measures the current theme's token pairs; re-measures after the theme key changes and on "Re-check".
export function ContrastCheck({ themeKey, embedded = false }: { themeKey: string; embedded?: boolean }) {
  const [refresh, setRefresh] = useState(0);
  useEffect(() => {
    const timer = setTimeout(() => setRefresh((count) => count + 1), 0);
    return () => clearTimeout(timer);
  }, [themeKey]);
  const [rows, setRows] = useState<MeasuredPair[]>([]);
  useEffect(() => {
    if (refresh > 0) setRows(measurePairs());
  }, [refresh]);
  const ratios = rows.flatMap((row) => (row.ratio === undefined ? [] : [row.ratio]));

  const body = (
    <div className="grid gap-2">
      <p className="text-sm text-muted-foreground">
        Live from the current theme's colours. A ⚠️ or ❌ on the danger swatch means the emergency text is hard to read on
        this theme.
      </p>
      <style>{swatchRules(rows)}</style>
      <ul className="grid gap-2">
        {rows.map((row, index) => {
          const verdict = ICONS[row.verdict];
          const danger = row.critical && row.verdict !== "pass" ? " danger!" : "";
          return (
            <li key={row.label} className={`qv-sw-${index} flex items-center gap-3 rounded-md border-2 px-3 py-2`}>
              <span className="min-w-0 flex-1">
                <span className="block text-xs uppercase tracking-wide">{row.label}</span>
                <span className="block font-medium">{row.sample}</span>
              </span>
              <span className="text-sm tabular-nums">{row.ratio === undefined ? "—" : `${row.ratio.toFixed(2)}:1`}</span>
              <span role="img" aria-label={verdict.label + danger}>
                {verdict.icon}
                {danger}
              </span>
            </li>
          );
        })}
      </ul>
      <p className="text-sm">
        {ratios.length > 0 && `Lowest pair: ${Math.min(...ratios).toFixed(2)}:1. `}
        AA needs 4.5:1 for normal text (3:1 for large text & borders).
      </p>
      <button type="button" className={`${buttonStyles.outline} justify-self-start`} onClick={() => setRefresh((count) => count + 1)}>
        Re-check
      </button>
    </div>
  );
  if (embedded) return body;
  return (
    <Card className="p-5">
      <h2 className="mb-2 text-lg font-semibold">Contrast Check</h2>
      {body}
    </Card>
  );
}
