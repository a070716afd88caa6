// Turns a page's glyphs into lines of text and positioned tokens by their
// geometry. Glyphs are read along their own baseline, so a page that is
// turned, landscape, or drawn upward reads like an upright one. Within a
// line, the gap between two glyphs against the font size decides: a small
// gap joins them into a word, a wider one is a blank inside a cell, a much
// wider one starts the next cell; a blank where the font or the page's marked
// part changes starts the next cell too. A letter-spaced line is read against
// its own spacing, so "G l u c o s e" drawn glyph by glyph is "Glucose".
import type { Glyph } from "./pdfGlyphs";
import { linesInReadingOrder } from "./readingOrder";

/** A cell's text, where it starts (x, on its baseline y) and where it ends. */
export type PageToken = { x: number; y: number; end: number; str: string };

export type PageLayout = {
  lines: string[];
  tokens: PageToken[];
  /** Why the page's text cannot be joined with confidence, if it cannot. */
  doubt?: string;
};

// In ems of the larger of the two glyphs, after the line's own letter spacing.
const WORD_GAP = 0.12;
const CELL_GAP = 0.6;
// A cell gap is wider than this many of the font's own blanks (a typewriter
// font's blank is as wide as its letters).
const CELL_BLANKS = 1.5;
// Glyphs whose baselines are this close (in ems) are on one line.
const SAME_LINE = 0.42;
// A glyph that starts this far back inside the one before overlaps it.
const OVERLAP = -0.2;
// A smaller glyph raised this far (in ems of the glyph it follows) is a
// superscript: "10" with a raised "9" is "10⁹", never "109".
const RAISED = 0.25;
const SMALLER = 0.85;
const SUPERSCRIPTS: Record<string, string> = { 0: "⁰", 1: "¹", 2: "²", 3: "³", 4: "⁴", 5: "⁵", 6: "⁶", 7: "⁷", 8: "⁸", 9: "⁹", "+": "⁺", "-": "⁻", "−": "⁻" };
// A glyph repeated this close over itself is a bold or shadow copy.
const SAME_PLACE = 0.15;
// Text in another direction than the page's main one (or drawn mirrored), in
// a line or two and a small share of the page's glyphs, is a margin label, a
// stamp or a logo: its lines
// are kept as text but take no part in the page's table. Titles turned a
// quarter over their columns (see withTurnedTitles) join the line of titles
// beside them; any more (a second table turned) mixes directions that cannot
// be read as one table.
const MINOR_DIRECTION_LINES = 2;
const MINOR_DIRECTION_SHARE = 0.25;

export const MIXED_DIRECTIONS = "the text runs in several directions, so its rows cannot be read with confidence";
export const MIRRORED_TEXT = "the text is drawn mirrored, so its rows cannot be read with confidence";
export const CUT_AT_EDGE = "some of its text runs past the edge of the page, so its rows cannot be read with confidence";
export const UNMAPPED_GLYPHS = "its text does not say which letters its glyphs draw, so its rows cannot be read with confidence";

// A glyph that gives a control character is one whose font maps no letter to
// it (the reader falls back to the glyph's number): the words around it are
// no words the page shows.
function isControl(text: string): boolean {
  for (let at = 0; at < text.length; at++) {
    const code = text.charCodeAt(at);
    if (code < 0x09 || (code > 0x0d && code < 0x20)) return true;
  }
  return false;
}
// One glyph giving a word, drawn at several places ("한빛대학교병원" for each
// box), is a font's missing-letter box that a typesetter mapped to the first
// text it drew with it. A ligature gives three letters at most; a glyph giving
// a right-to-left run whole ("דנה כהן") is drawn once.
const MOST_LETTERS_OF_A_GLYPH = 3;
function boxesOfWords(glyphs: readonly Placed[]): number {
  const drawn = new Map<string, number>();
  // A text no longer than that in code units has no more letters: most glyphs are passed without a look at their letters.
  const manyLetters = (text: string) => text.length > MOST_LETTERS_OF_A_GLYPH && (text.match(/\p{L}/gu)?.length ?? 0) > MOST_LETTERS_OF_A_GLYPH;
  for (const { text } of glyphs) if (manyLetters(text)) drawn.set(text, (drawn.get(text) ?? 0) + 1);
  return [...drawn.values()].filter((times) => times > 1).reduce((sum, times) => sum + times, 0);
}
const UNMAPPED_AT_MOST = 1;

type Placed = Pick<Glyph, "text" | "font" | "part" | "shown" | "tracking" | "x" | "y" | "size" | "width" | "blank">;
type Box = [number, number, number, number];

const isMirrored = (glyph: Glyph) => glyph.along[0] * glyph.up[1] - glyph.along[1] * glyph.up[0] < 0;

// Glyphs of one direction (within two degrees) and drawn mirrored or not,
// most glyphs first.
type DirectionGroup = { degrees: number; mirrored: boolean; glyphs: Glyph[] };
function byDirection(glyphs: readonly Glyph[]): DirectionGroup[] {
  const groups: DirectionGroup[] = [];
  const apart = (a: number, b: number) => Math.abs(((((a - b) % 360) + 540) % 360) - 180);
  let group: DirectionGroup | undefined;
  for (const glyph of glyphs) {
    const mirrored = isMirrored(glyph);
    if (group?.degrees !== glyph.degrees || group.mirrored !== mirrored) {
      group = groups.find((other) => other.mirrored === mirrored && apart(other.degrees, glyph.degrees) <= 2);
      if (!group) groups.push((group = { degrees: glyph.degrees, mirrored, glyphs: [] }));
    }
    group.glyphs.push(glyph);
  }
  return groups.sort((a, b) => b.glyphs.length - a.glyphs.length);
}

// The glyphs in their own reading frame: x along the baseline, y up, both
// counted from the corner of the page that this frame sees bottom left.
function upright(glyphs: readonly Glyph[], view: Box): readonly Placed[] {
  const [ax, ay] = glyphs[0].along;
  const [ux, uy] = [-ay, ax];
  const corners = [
    [view[0], view[1]],
    [view[2], view[1]],
    [view[0], view[3]],
    [view[2], view[3]],
  ];
  const left = Math.min(...corners.map(([x, y]) => x * ax + y * ay));
  const bottom = Math.min(...corners.map(([x, y]) => x * ux + y * uy));
  // Upright text on a page whose box starts at the origin is in its frame already.
  if (ax === 1 && ay === 0 && left === 0 && bottom === 0) return glyphs;
  return glyphs.map((glyph) => ({
    text: glyph.text,
    font: glyph.font,
    part: glyph.part,
    shown: glyph.shown,
    tracking: glyph.tracking,
    x: glyph.x * ax + glyph.y * ay - left,
    y: glyph.x * ux + glyph.y * uy - bottom,
    size: glyph.size,
    width: glyph.width,
    blank: glyph.blank,
  }));
}

// The glyphs as drawn: a run goes on while each glyph follows the one before
// on its line, close enough to belong to the same cell.
function runsOf(glyphs: readonly Placed[]): Placed[][] {
  const runs: Placed[][] = [];
  let previous: Placed | undefined;
  for (const glyph of glyphs) {
    const em = previous ? Math.max(previous.size, glyph.size) : 0;
    const follows =
      previous !== undefined &&
      Math.abs(glyph.y - previous.y) <= SAME_LINE * em &&
      (glyph.x - (previous.x + previous.width)) / em >= OVERLAP &&
      (glyph.x - (previous.x + previous.width)) / em < CELL_GAP;
    if (follows) runs[runs.length - 1].push(glyph);
    else runs.push([glyph]);
    previous = glyph;
  }
  return runs;
}

// Runs whose baselines are close are one line, read left to right by where
// each run starts.
function linesOf(runs: readonly Placed[][]): Placed[][][] {
  const sorted = [...runs].sort((a, b) => b[0].y - a[0].y || a[0].x - b[0].x);
  const lines: Placed[][][] = [];
  let previous: Placed | undefined;
  for (const run of sorted) {
    const first = run[0];
    if (!previous || previous.y - first.y > SAME_LINE * Math.max(previous.size, first.size)) lines.push([]);
    lines[lines.length - 1].push(run);
    previous = first;
  }
  return lines.map((line) => line.sort((a, b) => a[0].x - b[0].x));
}

const gapBetween = (before: Placed, glyph: Placed) => (glyph.x - (before.x + before.width)) / Math.max(before.size, glyph.size);

// The gaps between neighbouring glyphs of a line, in ems; a glyph of no
// width (a combining mark) has none before it.
function gapsOf(line: readonly Placed[][]): number[] {
  const gaps: number[] = [];
  let before: Placed | undefined;
  for (const run of line) {
    for (const glyph of run) {
      if (before && glyph.width !== 0) gaps.push(gapBetween(before, glyph));
      before = glyph;
    }
  }
  return gaps;
}

// Sorted in one buffer kept for every line: a typed array made for each line costs more than its sort.
let sortedGaps = new Float64Array(256);
function lowerQuartile(values: readonly number[]): number {
  if (sortedGaps.length < values.length) sortedGaps = new Float64Array(2 * values.length);
  const sorted = sortedGaps.subarray(0, values.length);
  sorted.set(values);
  return sorted.sort()[Math.floor((values.length - 1) / 4)];
}

// A line's letter spacing: the gap most of its glyphs keep. A line of a few
// glyphs, or one whose gaps are all alike (single letters apart), shows no
// spacing of its own and is read by the page's.
function letterSpacing(gaps: readonly number[], pageSpacing: number): number {
  if (gaps.length < 3) return pageSpacing;
  const spacing = lowerQuartile(gaps);
  const wider = gaps.some((gap) => gap - spacing >= CELL_GAP / 3);
  return wider ? Math.max(0, spacing) : pageSpacing;
}

const runText = (run: readonly Placed[]) => run.map((glyph) => glyph.text).join("");

// A run drawn again over itself (a bold or shadow copy) counts once.
function withoutCopies(line: readonly Placed[][]): Placed[][] {
  const kept: Placed[][] = [];
  for (const run of line) {
    const [first] = run;
    const near = (other: Placed) => Math.abs(other.x - first.x) < SAME_PLACE * first.size && Math.abs(other.y - first.y) < SAME_PLACE * first.size;
    if (!kept.some((other) => near(other[0]) && runText(other) === runText(run))) kept.push(run);
  }
  return kept;
}

// A line's tokens. Runs that overlap (a text running on under the next
// column) stay apart, as drawn.
function readLine(line: readonly Placed[][], lineSpacing: number): PageToken[] {
  const tokens: PageToken[] = [];
  let previous: Placed | undefined;
  // The last glyph on the line's baseline, that a superscript stands over.
  let base: Placed | undefined;
  for (const run of line) {
    for (let index = 0; index < run.length; index++) {
      const glyph = run[index];
      const drawnGap = !previous || glyph.width === 0 ? 0 : gapBetween(previous, glyph);
      // Within one text its own letter spacing is known; between texts it is the line's.
      const spacing = previous?.shown === glyph.shown ? glyph.tracking : lineSpacing;
      const gap = drawnGap - spacing;
      // Only a glyph set on to the word before it can be its superscript; a
      // smaller cell a blank away is a cell of its own, however it sits.
      const raised = base !== undefined && gap < WORD_GAP && glyph.y - base.y >= RAISED * base.size && glyph.size <= SMALLER * base.size;
      base = raised ? base : glyph;
      const text = raised ? (SUPERSCRIPTS[glyph.text] ?? glyph.text) : glyph.text;
      // A blank in a letter-spaced line has the spacing on both its sides.
      const cellGap = drawnGap - 2 * spacing;
      const overlapsRun = index === 0 && drawnGap < OVERLAP;
      const cellWidth = previous ? Math.max(CELL_GAP, CELL_BLANKS * Math.max(previous.blank ?? 0, glyph.blank ?? 0)) : 0;
      const otherDrawing = glyph.font !== previous?.font || glyph.part !== previous.part;
      if (!previous || overlapsRun || cellGap >= cellWidth || (gap >= WORD_GAP && otherDrawing)) {
        tokens.push({ x: glyph.x, y: glyph.y, end: glyph.x + glyph.width, str: text });
      } else {
        const token = tokens[tokens.length - 1];
        token.str += (gap >= WORD_GAP ? " " : "") + text;
        token.end = Math.max(token.end, glyph.x + glyph.width);
      }
      previous = glyph;
    }
  }
  return tokens;
}

// The lower quartile of all the lines' gaps, counted in hundredths of an em
// (a page has thousands of gaps; no spacing that matters is finer).
function pageSpacingOf(gaps: readonly (readonly number[])[]): number {
  const counts = new Uint32Array(101);
  let total = 0;
  for (const line of gaps) {
    for (const gap of line) {
      counts[Math.min(100, Math.max(0, Math.round(gap * 100)))]++;
      total++;
    }
  }
  if (total === 0) return 0;
  for (let hundredths = 0, seen = 0; hundredths <= 100; hundredths++) {
    seen += counts[hundredths];
    if (seen > (total - 1) / 4) return hundredths / 100;
  }
  return 1;
}

function readGroup(glyphs: readonly Glyph[], view: Box): PageToken[][] {
  const lines = linesOf(runsOf(upright(glyphs, view))).map(withoutCopies);
  const gaps = lines.map(gapsOf);
  const pageSpacing = pageSpacingOf(gaps);
  return linesInReadingOrder(
    lines.map((line, index) => readLine(line, letterSpacing(gaps[index], pageSpacing))),
    view[0],
    view[2],
  );
}

const onPage = (view: Box) => (glyph: Glyph) =>
  glyph.x + glyph.width >= view[0] && glyph.x <= view[2] && glyph.y >= view[1] && glyph.y <= view[3];

// Where a glyph's baseline lies across its direction, in whole units, with its direction.
const baselineOf = (glyph: Glyph) => `${glyph.degrees}:${Math.round(glyph.x * glyph.up[0] + glyph.y * glyph.up[1])}`;

// Whether a glyph off the page goes on a line that is on it: "2.0-3.0" run
// past the edge reads "2.0-3", a value or range that was never printed.
function cutAtEdge(kept: readonly Glyph[], dropped: readonly Glyph[]): boolean {
  if (dropped.length === 0) return false;
  const lines = new Set(kept.map(baselineOf));
  return dropped.some((glyph) => {
    const [degrees, offset] = baselineOf(glyph).split(":").map(Number);
    return [-1, 0, 1].some((step) => lines.has(`${degrees}:${offset + step}`));
  });
}

// A title turned a quarter over its column (a cumulative report's dates
// printed upright to save width): one short line, read in its own frame, set
// on the line of upright titles printed beside it, spanning its width there.
const TURNED_TITLE = /^\S{1,24}$/;
function turnedTitle(group: DirectionGroup, view: Box, lines: readonly PageToken[][]): { line: number; token: PageToken } | null {
  const read = readGroup(group.glyphs, view);
  if (read.length !== 1 || read[0].length !== 1 || !TURNED_TITLE.test(read[0][0].str)) return null;
  const { glyphs } = group;
  const size = Math.max(...glyphs.map((glyph) => glyph.size));
  const reach = glyphs.flatMap((glyph) => [glyph.x, glyph.x + glyph.up[0] * size]);
  const ends = glyphs.flatMap((glyph) => [glyph.y, glyph.y + glyph.along[1] * glyph.width]);
  const [foot, top] = [Math.min(...ends), Math.max(...ends)];
  // The upright line of titles beside it: printed within its height (or an em below its foot), the nearest its foot.
  const beside = lines
    .map((line, index) => ({ index, y: line[0]?.y ?? Infinity }))
    .filter(({ y }) => y >= foot - size && y <= top)
    .sort((a, b) => Math.abs(a.y - foot) - Math.abs(b.y - foot))[0];
  if (!beside) return null;
  return { line: beside.index, token: { x: Math.min(...reach), end: Math.max(...reach), y: beside.y, str: read[0][0].str } };
}

// Titles turned a quarter over their columns, set on the line of upright
// titles beside them; null where any text of another direction is no such title.
function withTurnedTitles(others: readonly DirectionGroup[], view: Box, lines: readonly PageToken[][], main: DirectionGroup): PageToken[][] | null {
  const upright = main.degrees === 0 && !main.mirrored && view[0] === 0 && view[1] === 0;
  const quarter = (group: DirectionGroup) => !group.mirrored && Math.abs(Math.abs(group.degrees) - 90) <= 2;
  if (!upright || others.length === 0 || !others.every(quarter)) return null;
  // Each turned line apart: a line of it is the glyphs of one baseline.
  const baselines = (group: DirectionGroup) => {
    const byBaseline = new Map<number, Glyph[]>();
    for (const glyph of group.glyphs) byBaseline.set(Math.round(glyph.x), [...(byBaseline.get(Math.round(glyph.x)) ?? []), glyph]);
    return [...byBaseline.values()];
  };
  const titles = others.flatMap((group) => baselines(group).map((glyphs) => turnedTitle({ ...group, glyphs }, view, lines)));
  // Titles of columns: two or more, on one line of titles, each between its first and its last (never a stamp in the margin).
  if (titles.length < 2 || titles.some((title) => title === null)) return null;
  const titleLine = lines[titles[0]!.line];
  const within = (token: PageToken) => token.x > titleLine[0].end && token.end < titleLine[titleLine.length - 1].x;
  if (!titles.every((title) => title!.line === titles[0]!.line && within(title!.token))) return null;
  const placed = lines.map((line) => [...line]);
  for (const { line, token } of titles as Array<{ line: number; token: PageToken }>) placed[line].push(token);
  return placed.map((line) => line.sort((a, b) => a.x - b.x));
}

/** The page's lines and tokens; `view` is the page's box [x0, y0, x1, y1]. */
export function layOutPage(drawn: readonly Glyph[], view: Box): PageLayout {
  // Glyphs drawn off the page are not shown, and not read.
  const glyphs = drawn.filter(onPage(view));
  if (glyphs.length === 0) return { lines: [], tokens: [] };
  const [main, ...others] = byDirection(glyphs);
  const readLines = readGroup(main.glyphs, view);
  const titled = withTurnedTitles(others, view, readLines, main);
  const mainLines = titled ?? readLines;
  const otherLines = titled ? [] : others.flatMap((group) => readGroup(group.glyphs, view));
  const layout: PageLayout = {
    lines: [...mainLines, ...otherLines].map((line) => line.map((token) => token.str).join(" ")),
    tokens: mainLines.flat(),
  };
  const minor = glyphs.length - main.glyphs.length;
  if (glyphs.length < drawn.length && cutAtEdge(glyphs, drawn.filter((glyph) => !onPage(view)(glyph)))) layout.doubt = CUT_AT_EDGE;
  else if (glyphs.filter((glyph) => isControl(glyph.text)).length + boxesOfWords(glyphs) > UNMAPPED_AT_MOST) layout.doubt = UNMAPPED_GLYPHS;
  else if (main.mirrored) layout.doubt = MIRRORED_TEXT;
  else if (!titled && (otherLines.length > MINOR_DIRECTION_LINES || minor > MINOR_DIRECTION_SHARE * main.glyphs.length)) layout.doubt = MIXED_DIRECTIONS;
  return layout;
}
