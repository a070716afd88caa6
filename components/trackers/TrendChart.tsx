// A measurement's line chart over a window: one card per chart, a line per
// series that bridges the gaps between readings, and a point drawn hollow where
// its value was converted for the chart (the tooltip names what was stored).
// A chart is drawn once it scrolls near the screen: an Analytics tab holds
// several and most start below the fold. The chart is plain SVG drawn here, as
// a charting library's several render passes per chart made the tab slow.
import { memo, useEffect, useId, useLayoutEffect, useMemo, useRef, useState, type KeyboardEvent, type PointerEvent } from "react";
import { Card } from "@/components/ui/Card";
import { labelInterval, monotonePath, PLOT, slotAt, slotX, valueTicks, type Pixel } from "./chartGeometry";

/** A line; `unit` (the one the whole chart is drawn in) is named beside the title and in the tooltip. */
export type Series = { key: string; name: string; color: string; unit?: string | null };

/** One entry on the charts: its label ("MM/dd"), a number per series key, and `from[key]` for a value converted from what was stored. */
export type ChartPoint = { label: string; from?: Record<string, string> } & Record<string, unknown>;

const HEIGHT = 200;
const LEGEND_PX = 24;
const AXIS_INK = "#666";
const GRID_INK = "#ccc";

const valueOf = (point: ChartPoint | undefined, key: string) => (typeof point?.[key] === "number" ? (point[key] as number) : null);

type Plot = { left: number; right: number; top: number; bottom: number };
type DrawnLine = Series & { path: string; dots: Pixel[]; hollow: Pixel[]; solid: boolean };
type Drawing = {
  plot: Plot;
  valueTicks: { value: number; y: number }[];
  dateTicks: { slot: number; x: number }[];
  lines: DrawnLine[];
  /** The slots that hold a reading of some line, left to right: where the tooltip can stop. */
  readSlots: number[];
  xOf: (slot: number) => number;
  yOf: (value: number) => number;
};

function drawingOf(points: readonly ChartPoint[], lines: readonly Series[], width: number, height: number): Drawing {
  const plot = { left: PLOT.margin + PLOT.valueAxis, right: width - PLOT.margin, top: PLOT.margin, bottom: height - PLOT.margin - PLOT.dateAxis };
  const values = points.flatMap((p) => lines.map((l) => valueOf(p, l.key)).filter((v): v is number => v !== null));
  const ticks = valueTicks(values);
  const [low, high] = [ticks[0], ticks[ticks.length - 1]];
  const yOf = (value: number) => plot.bottom - ((value - low) * (plot.bottom - plot.top)) / (high - low);
  const xOf = (slot: number) => slotX(slot, points.length, plot.left, plot.right);
  const every = labelInterval(points.length, width) + 1;
  const converted = points.some((p) => lines.some((l) => p.from?.[l.key] !== undefined));
  return {
    plot,
    valueTicks: ticks.map((value) => ({ value, y: yOf(value) })),
    dateTicks: points.flatMap((_, slot) => (slot % every === 0 ? [{ slot, x: xOf(slot) }] : [])),
    lines: lines.map((line) => {
      const read = points.flatMap((p, slot) => {
        const value = valueOf(p, line.key);
        return value === null ? [] : [{ x: xOf(slot), y: yOf(value), converted: p.from?.[line.key] !== undefined }];
      });
      // A lone reading has no line to carry a marker, so it gets a dot of its own.
      const lone = read.length === 1;
      return { ...line, path: lone ? "" : monotonePath(read), dots: lone ? read : [], hollow: read.filter((r) => r.converted), solid: converted };
    }),
    readSlots: points.flatMap((p, slot) => (lines.some((l) => valueOf(p, l.key) !== null) ? [slot] : [])),
    xOf,
    yOf,
  };
}

// A plain point's dot is a marker on its line's path, which the browser
// repeats at every reading, instead of an element per point. In a chart with
// converted points the plain ones are solid, to stand apart from the hollow.
function PointMarker({ id, color, solid }: { id: string; color: string; solid: boolean }) {
  return (
    <marker id={id} viewBox="0 0 8 8" refX="4" refY="4" markerWidth="8" markerHeight="8" markerUnits="userSpaceOnUse">
      <circle cx="4" cy="4" r="2" fill={solid ? color : "#fff"} stroke={color} strokeWidth={solid ? 1 : 2} />
    </marker>
  );
}

const markedAtEveryPoint = (id: string) => ({ markerStart: `url(#${id})`, markerMid: `url(#${id})`, markerEnd: `url(#${id})` });

// Grid, axes and lines: everything but what follows the pointer, so moving the
// tooltip does not draw the lines again.
const StaticPlot = memo(function StaticPlot({ drawing, points, markerId }: { drawing: Drawing; points: readonly ChartPoint[]; markerId: string }) {
  const { plot } = drawing;
  return (
    <>
      <defs>
        {drawing.lines.map((l, i) => (
          <PointMarker key={l.key} id={`${markerId}-${i}`} color={l.color} solid={l.solid} />
        ))}
      </defs>
      <g stroke={GRID_INK} strokeDasharray="3 3">
        {drawing.valueTicks.map((t) => (
          <line key={t.value} x1={plot.left} x2={plot.right} y1={t.y} y2={t.y} />
        ))}
        {drawing.dateTicks.map((t) => (
          <line key={t.slot} x1={t.x} x2={t.x} y1={plot.top} y2={plot.bottom} />
        ))}
      </g>
      <g stroke={AXIS_INK} fill={AXIS_INK}>
        <line x1={plot.left} x2={plot.left} y1={plot.top} y2={plot.bottom} />
        <line x1={plot.left} x2={plot.right} y1={plot.bottom} y2={plot.bottom} />
        {drawing.valueTicks.map((t) => (
          <g key={t.value}>
            <line x1={plot.left - PLOT.tick} x2={plot.left} y1={t.y} y2={t.y} />
            <text x={plot.left - PLOT.tick - 2} y={t.y} dy="0.355em" textAnchor="end" stroke="none">
              {t.value}
            </text>
          </g>
        ))}
        {drawing.dateTicks.map((t) => (
          <g key={t.slot}>
            <line x1={t.x} x2={t.x} y1={plot.bottom} y2={plot.bottom + PLOT.tick} />
            <text x={t.x} y={plot.bottom + PLOT.tick + 2} dy="0.71em" textAnchor="middle" stroke="none">
              {points[t.slot].label}
            </text>
          </g>
        ))}
      </g>
      {drawing.lines.map((l, i) => (
        <g key={l.key}>
          {l.path && <path data-line={l.key} d={l.path} fill="none" stroke={l.color} strokeWidth={2} {...markedAtEveryPoint(`${markerId}-${i}`)} />}
          {l.dots.map((p) => (
            <circle key={`${p.x}`} data-dot={l.key} cx={p.x} cy={p.y} r={2} fill="#fff" stroke={l.color} strokeWidth={2} />
          ))}
          {l.hollow.map((p) => (
            <circle key={`${p.x}`} data-hollow={l.key} cx={p.x} cy={p.y} r={3.5} fill="hsl(var(--background))" stroke={l.color} strokeWidth={1.5} />
          ))}
        </g>
      ))}
    </>
  );
});

function readingText(line: Series, point: ChartPoint, value: number): string {
  const shown = line.unit ? `${value} ${line.unit}` : String(value);
  const from = point.from?.[line.key];
  return `${line.name} : ${from ? `${shown} (stored as ${from})` : shown}`;
}

const byName = (lines: readonly Series[]) => [...lines].sort((a, b) => a.name.localeCompare(b.name));

const KEY_STEPS: Record<string, (at: number, last: number) => number> = {
  ArrowRight: (at, last) => Math.min(last, at + 1),
  ArrowLeft: (at) => Math.max(0, at - 1),
  Home: () => 0,
  End: (_, last) => last,
};

/** The chart at a known width: its plot, and the reading under the pointer or chosen with the arrow keys. */
function LineDrawing({ title, points, lines, width, height }: { title: string; points: readonly ChartPoint[]; lines: readonly Series[]; width: number; height: number }) {
  const markerId = `dot${useId().replace(/[^\w-]/g, "")}`;
  const drawing = useMemo(() => drawingOf(points, lines, width, height), [points, lines, width, height]);
  // The index into drawing.readSlots of the reading shown, if any.
  const [shown, setShown] = useState<number | null>(null);
  const { plot, readSlots } = drawing;
  const slot = shown === null ? null : readSlots[Math.min(shown, readSlots.length - 1)];

  const nearestRead = (event: PointerEvent<SVGSVGElement>) => {
    const x = event.clientX - event.currentTarget.getBoundingClientRect().left;
    const target = slotAt(x, points.length, plot.left, plot.right);
    let best = 0;
    readSlots.forEach((s, i) => {
      if (Math.abs(s - target) < Math.abs(readSlots[best] - target)) best = i;
    });
    setShown(best);
  };
  const onKeyDown = (event: KeyboardEvent<SVGSVGElement>) => {
    const step = KEY_STEPS[event.key];
    if (event.key === "Escape") setShown(null);
    if (!step) return;
    event.preventDefault();
    const last = readSlots.length - 1;
    setShown(shown === null ? (event.key === "ArrowLeft" || event.key === "End" ? last : 0) : step(shown, last));
  };

  const x = slot === null ? 0 : drawing.xOf(slot);
  const point = slot === null ? undefined : points[slot];
  // The tooltip sits right of the reading, or left of it where it would run
  // past the chart's edge; its width is known only once it is laid out.
  const readout = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => {
    const box = readout.current;
    if (!box || slot === null) return;
    const room = box.offsetWidth + 10;
    box.style.left = `${x + room > width ? Math.max(0, x - room) : x + 10}px`;
  }, [slot, x, width]);
  return (
    <div className="relative">
      <svg
        width={width}
        height={height}
        tabIndex={0}
        role="application"
        aria-roledescription="chart"
        aria-label={`${title}: the left and right arrow keys read each reading`}
        className="block overflow-visible text-sm focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring"
        onPointerMove={nearestRead}
        onPointerDown={nearestRead}
        onPointerLeave={(event) => event.pointerType === "mouse" && setShown(null)}
        onKeyDown={onKeyDown}
        onBlur={() => setShown(null)}
      >
        <StaticPlot drawing={drawing} points={points} markerId={markerId} />
        {point && (
          <g>
            <line x1={x} x2={x} y1={plot.top} y2={plot.bottom} stroke={GRID_INK} />
            {lines.map((l) => {
              const value = valueOf(point, l.key);
              return value === null ? null : <circle key={l.key} cx={x} cy={drawing.yOf(value)} r={4} fill={l.color} stroke="#fff" strokeWidth={2} />;
            })}
          </g>
        )}
      </svg>
      <div ref={readout} role="status" className="pointer-events-none absolute top-2">
        {point && (
          <div className="whitespace-nowrap border border-[#ccc] bg-white p-2.5">
            <p className="text-[#333]">{point.label}</p>
            {byName(lines).map((l) => {
              const value = valueOf(point, l.key);
              return value === null ? null : (
                <p key={l.key} className="pt-1" style={{ color: l.color }}>
                  {readingText(l, point, value)}
                </p>
              );
            })}
          </div>
        )}
      </div>
    </div>
  );
}

// The legend of a chart with several lines, in the names' order.
function SeriesLegend({ lines }: { lines: readonly Series[] }) {
  return (
    <ul className="flex flex-wrap justify-center gap-x-3" style={{ height: LEGEND_PX }}>
      {byName(lines).map((l) => (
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

// Whether the chart is near the screen, and its width once it is. Without an
// observer (older engines) every chart is drawn at once at the area's width.
function useChartArea() {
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
  // Once drawn, the chart follows its card's width (a turned phone, a resized window).
  useEffect(() => {
    const target = area.current;
    if (!near || !target) return;
    if (typeof ResizeObserver === "undefined") {
      setWidth(target.clientWidth);
      return;
    }
    const observer = new ResizeObserver(([entry]) => setWidth(entry.contentRect.width));
    observer.observe(target);
    return () => observer.disconnect();
  }, [near]);
  return { area, width: near ? width : null };
}

export function TrendChart({ title, points, lines, note }: { title: string; points: readonly ChartPoint[]; lines: readonly Series[]; note?: string }) {
  const { area, width } = useChartArea();
  if (!points.some((p) => lines.some((l) => valueOf(p, l.key) !== null))) return null;
  const converted = points.some((p) => lines.some((l) => p.from?.[l.key] !== undefined));
  const unit = lines.find((l) => l.unit)?.unit;
  const drawn = width !== null && width > 0;
  return (
    <Card className="space-y-2 p-4">
      <h3 className="font-medium">
        {title} {unit && <span className="text-sm font-normal text-muted-foreground">({unit})</span>}
      </h3>
      {/* data-chart-drawn tells a reader (the page benchmark) whether the chart is drawn yet. */}
      <div ref={area} style={{ height: HEIGHT }} data-chart-drawn={drawn}>
        {drawn && <LineDrawing title={title} points={points} lines={lines} width={width} height={lines.length > 1 ? HEIGHT - LEGEND_PX : HEIGHT} />}
        {drawn && lines.length > 1 && <SeriesLegend lines={lines} />}
      </div>
      {converted && note && <p className="text-xs text-muted-foreground">{note}</p>}
    </Card>
  );
}
