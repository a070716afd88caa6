// A small line chart over dated points (one or two lines, the second dashed),
// drawn as SVG so it needs no layout measuring; the points are also listed for
// screen readers.
import { Card } from "@/components/ui/Card";

export type ChartLine = { name: string; values: readonly (number | null)[]; dashed?: boolean; max?: number };

const W = 320;
const H = 120;

function pathOf(values: readonly (number | null)[], top: number): string {
  const step = values.length > 1 ? W / (values.length - 1) : 0;
  let d = "";
  let pen = false;
  values.forEach((v, i) => {
    if (v === null) {
      pen = false;
      return;
    }
    const x = i * step;
    const y = H - (v / (top || 1)) * H;
    d += `${pen ? "L" : "M"}${x.toFixed(1)},${y.toFixed(1)} `;
    pen = true;
  });
  return d.trim();
}

/** Hidden until it has two points. */
export function LineChartCard({ title, labels, lines }: { title: string; labels: readonly string[]; lines: readonly ChartLine[] }) {
  if (labels.length < 2) return null;
  const summary = labels.map((label, i) => `${label}: ${lines.map((l) => `${l.name} ${l.values[i] ?? "—"}`).join(", ")}`).join("; ");
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-medium">{title}</h3>
      <svg viewBox={`-4 -4 ${W + 8} ${H + 8}`} className="h-32 w-full" role="img" aria-label={`${title}. ${summary}`} preserveAspectRatio="none">
        {lines.map((line, i) => {
          const top = line.max ?? Math.max(1, ...line.values.filter((v): v is number => v !== null));
          return (
            <path
              key={line.name}
              d={pathOf(line.values, top)}
              fill="none"
              strokeWidth={2}
              vectorEffect="non-scaling-stroke"
              className={i === 0 ? "stroke-primary" : "stroke-muted-foreground"}
              strokeDasharray={line.dashed ? "4 4" : undefined}
            />
          );
        })}
      </svg>
      <div className="flex justify-between text-xs text-muted-foreground" aria-hidden>
        <span>{labels[0]}</span>
        <span>{labels[labels.length - 1]}</span>
      </div>
      <p className="flex gap-3 text-xs text-muted-foreground" aria-hidden>
        {lines.map((line) => (
          <span key={line.name}>{line.dashed ? "┄ " : "— "}{line.name}</span>
        ))}
      </p>
    </Card>
  );
}
