// The sentences of the analytics summary card, built from an engine result.
import type { TrackerAnalytics, TrendDirection } from "./analytics";

export type Tone = "good" | "bad" | "plain";

const one = (n: number | null) => (n === null ? "—" : n.toFixed(1));
const signed = (n: number) => `${n > 0 ? "+" : ""}${n.toFixed(1)}`;
const capitalise = (text: string) => text.charAt(0).toUpperCase() + text.slice(1);

/** The "Direction" card: a combined verdict over two or more directed scales, else the severity trend. */
export function directionVerdict(a: TrackerAnalytics, measureLabel: string): { heading: string | null; tone: Tone; detail: string } {
  const directed = a.series.filter((s) => s.trend.direction !== null);
  if (directed.length >= 2) {
    const by = (d: TrendDirection) => directed.filter((s) => s.trend.direction === d);
    const [up, steady, down] = [by("improving"), by("stable"), by("worsening")];
    let heading: string;
    let tone: Tone = "plain";
    if (down.length === 0) [heading, tone] = up.length > 0 ? ["Improving", "good"] : ["Steady", "plain"];
    else if (up.length === 0) [heading, tone] = ["Worsening", "bad"];
    else if (up.length > down.length) [heading, tone] = ["Mostly improving", "good"];
    else if (down.length > up.length) [heading, tone] = ["Mostly worsening", "bad"];
    else heading = "Mixed";
    const parts = [
      [up.length, " improving"],
      [steady.length, " steady"],
      [down.length, " worsening"],
    ].filter(([n]) => n !== 0).map(([n, word]) => `${n}${word}`);
    let detail = `Across ${directed.length} scales: ${parts.join(", ")}.`;
    if (up.length > 0 && down.length > 0) {
      detail += ` ${down.map((s) => s.label.toLowerCase()).join(" and ")} ${down.length === 1 ? "is" : "are"} the exception.`;
    }
    return { heading, tone, detail };
  }
  const t = a.trend;
  if (t.direction) {
    const tone: Tone = t.direction === "improving" ? "good" : t.direction === "worsening" ? "bad" : "plain";
    let detail = `Average ${measureLabel} moved from ${one(t.firstHalfMean)} in the earlier half of this window to ${one(t.secondHalfMean)} in the later half (${signed(t.change ?? 0)}, ${t.n} entries).`;
    if (a.higherIsBetter) detail += " Higher is better for this tracker.";
    return { heading: capitalise(t.direction), tone, detail };
  }
  return { heading: null, tone: "plain", detail: `Not enough entries yet to state a direction in ${measureLabel} — ${t.suppressedBecause}. This stays blank rather than guessing.` };
}

/** The "How often" line under the direction, when the frequency trend has one. */
export function frequencyLine(a: TrackerAnalytics): string | null {
  const t = a.frequencyTrend;
  if (!t.direction) return null;
  const word = { improving: "less often", worsening: "more often", stable: "about the same" }[t.direction];
  return `How often: ${word} — ${one(t.firstHalfMean)}/week earlier in this window vs ${one(t.secondHalfMean)}/week more recently.`;
}
