// A measurement's line chart over a window: one card per chart, a line per
// series that bridges the gaps between readings, and a point drawn hollow where
// its value was converted for the chart (the tooltip names what was stored).
// A chart is drawn once it scrolls near the screen: an Analytics tab holds
// several, each costly to draw, and most start below the fold.
import { useEffect, useId, useRef, useState } from "react";
import { CartesianGrid, Line, LineChart, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";
import { Card } from "@/components/ui/Card";

/** A line; `unit` (the one the whole chart is drawn in) is named beside the title and in the tooltip. */
export type Series = { key: string; name: string; color: string; unit?: string | null };

/** One entry on the charts: its label ("MM/dd"), a number per series key, and `from[key]` for a value converted from what was stored. */
export type ChartPoint = { label: string; from?: Record<string, string> } & Record<string, unknown>;

type DotProps = { cx?: number; cy?: number; index?: number; payload?: ChartPoint };

function dotOf(series: Series) {
  return function SeriesDot({ cx, cy, index, payload }: DotProps) {
    if (cx === undefined || cy === undefined || typeof payload?.[series.key] !== "number") return <g key={index} />;
    const converted = payload.from?.[series.key] !== undefined;
    return <circle key={index} cx={cx} cy={cy} r={converted ? 3.5 : 2} stroke={series.color} strokeWidth={converted ? 1.5 : 1} fill={converted ? "hsl(var(--background))" : series.color} />;
  };
}

// A plain point's dot is a marker on its line's path, which the browser repeats
// at every reading; a dot element per reading costs the chart a component per
// point to draw. Hollow points, and a lone point (no line to sit on), still need one.
function PointMarker({ id, color }: { id: string; color: string }) {
  return (
    <marker id={id} viewBox="0 0 8 8" refX="4" refY="4" markerWidth="8" markerHeight="8" markerUnits="userSpaceOnUse">
      <circle cx="4" cy="4" r="2" fill="#fff" stroke={color} strokeWidth="2" />
    </marker>
  );
}

const PLAIN_DOT = { r: 2 };
const markedAtEveryPoint = (id: string) => ({ markerStart: `url(#${id})`, markerMid: `url(#${id})`, markerEnd: `url(#${id})` });

// The legend of a chart with several lines, in the names' order. It is drawn
// beside the chart rather than by it: the chart's own legend measures itself
// and draws the whole chart again to make room for it.
const LEGEND_PX = 24;

function SeriesLegend({ lines }: { lines: readonly Series[] }) {
  const named = [...lines].sort((a, b) => a.name.localeCompare(b.name));
  return (
    <ul className="flex flex-wrap justify-center gap-x-3" style={{ height: LEGEND_PX }}>
      {named.map((l) => (
        <li key={l.key} className="flex items-center gap-1" style={{ color: l.color }}>
          <svg width="14" height="14" viewBox="0 0 14 14" aria-hidden="true">
            <line x1="0" y1="7" x2="14" y2="7" stroke={l.color} strokeWidth="2" />
            <circle cx="7" cy="7" r="3" fill="#fff" stroke={l.color} strokeWidth="2" />
          </svg>
          {l.name}
        </li>
      ))}
    </ul>
  );
}

function tooltipOf(lines: readonly Series[]) {
  return (value: unknown, name: unknown, item: { dataKey?: unknown; payload?: ChartPoint }) => {
    const key = typeof item.dataKey === "string" ? item.dataKey : "";
    const unit = lines.find((l) => l.key === key)?.unit;
    const shown = unit ? `${String(value)} ${unit}` : String(value);
    const from = item.payload?.from?.[key];
    return [from ? `${shown} (stored as ${from})` : shown, String(name)];
  };
}

// Without an observer (older engines) every chart is drawn at once. The
// observer's entry also gives the chart's width, read without a layout of its own.
function useNearScreen() {
  const area = useRef<HTMLDivElement>(null);
  const [near, setNear] = useState(typeof IntersectionObserver === "undefined");
  const [width, setWidth] = useState<number | null>(null);
  useEffect(() => {
    const target = area.current;
    if (near || !target) return;
    const observer = new IntersectionObserver(
      (seen) => {
        const entry = seen.find((s) => s.isIntersecting);
        if (!entry) return;
        setWidth(entry.boundingClientRect.width);
        setNear(true);
      },
      { rootMargin: "200px 0px" },
    );
    observer.observe(target);
    return () => observer.disconnect();
  }, [near]);
  return { area, near, width };
}

// Room for one "MM/dd" label and the gap after it, the part of the chart's
// width taken by the value axis and margins, and the room kept at each end of
// the date axis so a label at the first or last point is not cut off.
const LABEL_PX = 56;
const AXIS_PX = 70 + 2 * 24;
const LABEL_OVERHANG = { left: 24, right: 24 };

/**
 * Every how many points a date label is shown so labels never overlap at this
 * width. Sizing the gap up front spares the chart measuring every label's text,
 * which costs more than drawing the lines; with no width the chart measures.
 */
export function labelInterval(count: number, width: number | null): number | "preserveEnd" {
  if (width === null) return "preserveEnd";
  const labels = Math.max(1, Math.floor((width - AXIS_PX) / LABEL_PX));
  return Math.max(0, Math.ceil(count / labels) - 1);
}

export function TrendChart({ title, points, lines, note }: { title: string; points: readonly ChartPoint[]; lines: readonly Series[]; note?: string }) {
  const { area, near, width } = useNearScreen();
  // The tooltip is mounted once a pointer or the keyboard first reaches the
  // chart, so that drawing the chart does not also build it.
  const [inUse, setInUse] = useState(false);
  const markerId = `dot${useId().replace(/[^\w-]/g, "")}`;
  if (!points.some((p) => lines.some((l) => typeof p[l.key] === "number"))) return null;
  const converted = points.some((p) => lines.some((l) => p.from?.[l.key] !== undefined));
  const dotPerPoint = converted || points.length < 2;
  const unit = lines.find((l) => l.unit)?.unit;
  // The axis places each point by its slot, since several readings of a day
  // share the day's label and the tooltip looks a point up by its axis value.
  const labelAt = (slot: unknown) => (typeof slot === "number" ? (points[slot]?.label ?? "") : "");
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-medium">
        {title} {unit && <span className="text-sm font-normal text-muted-foreground">({unit})</span>}
      </h3>
      {/* data-chart-drawn tells a reader (the page benchmark) whether the chart is drawn yet. */}
      <div ref={area} style={{ height: 200 }} data-chart-drawn={near} onPointerEnter={() => setInUse(true)} onFocus={() => setInUse(true)}>
        {near && (
          <ResponsiveContainer width="100%" height={lines.length > 1 ? 200 - LEGEND_PX : "100%"}>
            <LineChart data={points.map((p, slot) => ({ ...p, slot }))}>
              <CartesianGrid strokeDasharray="3 3" />
              <XAxis dataKey="slot" tickFormatter={labelAt} interval={labelInterval(points.length, width)} padding={LABEL_OVERHANG} />
              <YAxis />
              {inUse && <Tooltip formatter={tooltipOf(lines)} labelFormatter={labelAt} />}
              {!dotPerPoint && (
                <defs>
                  {lines.map((l, i) => (
                    <PointMarker key={l.key} id={`${markerId}-${i}`} color={l.color} />
                  ))}
                </defs>
              )}
              {lines.map((l, i) => (
                <Line key={l.key} type="monotone" dataKey={l.key} name={l.name} stroke={l.color} strokeWidth={2} connectNulls isAnimationActive={false} {...(dotPerPoint ? { dot: converted ? dotOf(l) : PLAIN_DOT } : { dot: false, ...markedAtEveryPoint(`${markerId}-${i}`) })} />
              ))}
            </LineChart>
          </ResponsiveContainer>
        )}
        {near && lines.length > 1 && <SeriesLegend lines={lines} />}
      </div>
      {converted && note && <p className="text-xs text-muted-foreground">{note}</p>}
    </Card>
  );
}
