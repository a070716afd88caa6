// The arithmetic of a trend chart, apart from its drawing: the value axis's
// ticks, which date labels fit at a width, where each reading sits, and the
// smooth line through them.

/** The margins of the plot inside the chart, and the room for each axis's labels. */
export const PLOT = { margin: 5, valueAxis: 60, dateAxis: 30, tick: 6 } as const;

// Room for one "MM/dd" label and the gap after it, the part of the chart's
// width taken by the value axis and margins, and the room kept at each end of
// the date axis so a label at the first or last point is not cut off.
const LABEL_PX = 56;
const AXIS_PX = 70 + 2 * 24;
export const END_ROOM = 24;

/** Every how many points a date label is shown so labels never overlap at this width. */
export function labelInterval(count: number, width: number): number {
  const labels = Math.max(1, Math.floor((width - AXIS_PX) / LABEL_PX));
  return Math.max(0, Math.ceil(count / labels) - 1);
}

// A step of 1, 2, 2.5, 5 … times a power of ten, rounded up from `rough`: the
// same round steps whatever the readings, so 0–160 reads 0, 40, 80, 120, 160.
function niceStep(rough: number): number {
  const power = 10 ** (Math.floor(Math.log10(rough)) + 1);
  const scale = power === 10 ? 0.1 : 0.05;
  return Math.ceil(rough / power / scale - 1e-9) * scale * power;
}

/**
 * The value axis's ticks, from 0 (or below it, for a negative reading) to the
 * first round value at or above the highest reading, in about four steps.
 */
export function valueTicks(values: readonly number[]): number[] {
  const low = Math.min(0, ...values);
  const high = Math.max(...values);
  if (!(high > low)) return low < 0 ? [low, 0] : [0, 1];
  const step = niceStep((high - low) / 4);
  const first = Math.floor(low / step + 1e-9) * step;
  const ticks: number[] = [];
  for (let tick = first; tick < high + step - 1e-9; tick += step) ticks.push(Number(tick.toPrecision(12)) + 0);
  return ticks;
}

export type Pixel = { x: number; y: number };

// The tangent at a middle point of a monotone cubic: no overshoot above or
// below the readings on either side, flat where the line turns.
function middleTangent(a: Pixel, b: Pixel, c: Pixel): number {
  const h0 = b.x - a.x;
  const h1 = c.x - b.x;
  const s0 = (b.y - a.y) / h0;
  const s1 = (c.y - b.y) / h1;
  const p = (s0 * h1 + s1 * h0) / (h0 + h1);
  return (Math.sign(s0) + Math.sign(s1)) * Math.min(Math.abs(s0), Math.abs(s1), 0.5 * Math.abs(p)) || 0;
}

// The tangent at an end, from the segment's slope and its neighbour's tangent.
const endTangent = (from: Pixel, to: Pixel, neighbour: number) => (3 * ((to.y - from.y) / (to.x - from.x)) - neighbour) / 2;

/** An SVG path through the points, left to right, bending smoothly without overshooting any reading. */
export function monotonePath(points: readonly Pixel[]): string {
  const f = (n: number) => Number(n.toFixed(2));
  if (points.length === 0) return "";
  const start = `M${f(points[0].x)},${f(points[0].y)}`;
  if (points.length === 1) return start;
  if (points.length === 2) return `${start}L${f(points[1].x)},${f(points[1].y)}`;
  const last = points.length - 1;
  const tangents = points.map((p, i) => (i === 0 || i === last ? 0 : middleTangent(points[i - 1], p, points[i + 1])));
  tangents[0] = endTangent(points[0], points[1], tangents[1]);
  tangents[last] = endTangent(points[last - 1], points[last], tangents[last - 1]);
  let d = start;
  for (let i = 1; i <= last; i++) {
    const a = points[i - 1];
    const b = points[i];
    const third = (b.x - a.x) / 3;
    d += `C${f(a.x + third)},${f(a.y + third * tangents[i - 1])},${f(b.x - third)},${f(b.y - third * tangents[i])},${f(b.x)},${f(b.y)}`;
  }
  return d;
}

/** Where slot `slot` of `count` sits across a plot from `left` to `right`, with room kept at each end. */
export function slotX(slot: number, count: number, left: number, right: number): number {
  if (count < 2) return (left + right) / 2;
  return left + END_ROOM + (slot * (right - left - 2 * END_ROOM)) / (count - 1);
}

/** The slot nearest to `x`, the inverse of `slotX`. */
export function slotAt(x: number, count: number, left: number, right: number): number {
  if (count < 2) return 0;
  const slot = Math.round(((x - left - END_ROOM) * (count - 1)) / (right - left - 2 * END_ROOM));
  return Math.min(count - 1, Math.max(0, slot));
}
