// One test drawn at several times of a day (a glucose tolerance test, a
// cortisol suppression test): the test's name on a line of its own or on
// its first row ("Glucose" over "Fasting 92", or "Glucose, Fasting 92"),
// then rows named by their time point only ("1 Hour (60 min) 185", "2 Hr
// 140", "60 min 22.1"). Each such row takes the test's name before its time
// point; a time point under no test's name is held, never stored as a test.

const CLOCK = String.raw`\d{1,2}(?::\d{2})?[ \t]*(?:am|pm)`;
const SPAN = String.raw`\d+(?:[.,]\d+)?[ \t]*(?:-[ \t]*)?(?:hours?|hrs?|hr\.|h|minutes?|mins?|min\.|m)`;
const TIME_POINT = String.raw`(?:fasting|baseline|basal|pre-?dose|post-?dose|(?:${SPAN}|${CLOCK})(?:[ \t]*\([ \t]*${SPAN}[ \t]*\))?(?:[ \t]+(?:post|after)(?:[ \t]+\p{L}+)?)?)`;
const ONLY_TIME = new RegExp(String.raw`^${TIME_POINT}$`, "iu");
// The name before a time point ends at its last letter and what follows it
// up to the time point's blanks or mark, which start after no blank: a
// long run of blanks is then searched once.
const ENDS_IN_TIME = new RegExp(String.raw`^(.*\p{L}[^\p{L}\n\r\u2028\u2029]*?)(?<![ \t])(?:[ \t]*[,:–-])?[ \t]+${TIME_POINT}$`, "iu");

/** Whether a row's name is only a time point ("1 Hour (60 min)", "Fasting", "8 AM"). */
export const isTimePoint = (name: string) => ONLY_TIME.test(name.trim());

const OPENING = /^(?:fasting|baseline|basal|pre-?dose|0[ \t]*(?:hours?|hrs?|h|minutes?|mins?|m)\b)/i;
/** Whether a row's name is the time point a series starts with ("Fasting", "Baseline", "0 min"). */
export const opensSeries = (name: string) => isTimePoint(name) && OPENING.test(name.trim());

// A clock time in a column of no result's role is when the sample was taken, which every row shares.
const CLOCK_TIME = /\d:\d|\b(?:am|pm)\b/i;

/** The time point a row prints in a column of no result's role ("Time": "1 Hour"), which its name goes on with; or nothing. A comment's words ("Fasting") are none. */
export const timePointCell = (cells: ReadonlyArray<{ text: string; role?: string; note?: true }>) =>
  cells.find((cell) => cell.role === "ignore" && !cell.note && isTimePoint(cell.text) && !CLOCK_TIME.test(cell.text))?.text.trim();

/** The name with the time point its row prints in a column of its own ("Glucose, Fasting"). */
export const namedWithTime = (name: string, time: string | undefined) => (time && name ? `${name}, ${time}` : name);

/** A row or a line of a report, in print order: a test's name alone on its line (`heading`), or a row with its name. */
export type SeriesItem = { name: string; heading: boolean; line: number };

export const TIME_POINT_REASON = "its name is only a time point, under no test named above it";
export const SAME_TIME_POINT_REASON = "its name is only a time point, and another test above it reads the same";
export const COMMENT_OR_TEST_REASON = "its name is only a time point, and the line above it may be a comment on the series before rather than its test's name";

/**
 * The name each row takes: its test's name and its time point for a row
 * named by its time point alone ("Glucose, 1 Hour (60 min)"), a reason to
 * hold it when no test's name stands above it, or nothing to change.
 */
export type SeriesName = { name: string; held?: undefined } | { held: string; name?: undefined };

export function seriesNames(items: readonly SeriesItem[]): Array<SeriesName | undefined> {
  let analyte: string | undefined;
  let lastLine = -Infinity;
  // A line of words right under a series' time point names the next series
  // only where that one opens with its first time point ("Insulin" over
  // "Fasting"); else it may be a comment on the row above it.
  let afterPoint = false;
  let doubted = false;
  const doubts: boolean[] = [];
  const named = items.map((item, index): SeriesName | undefined => {
    // A series runs on line after line; a gap ends it.
    if (item.line > lastLine + 1) [analyte, afterPoint] = [undefined, false];
    lastLine = item.line;
    const point = isTimePoint(item.name);
    const underPoint = afterPoint;
    afterPoint = point;
    if (item.heading) {
      analyte = item.name.trim();
      doubted = underPoint && !(items[index + 1] && opensSeries(items[index + 1].name));
      return undefined;
    }
    doubts[index] = point && doubted;
    if (point) return analyte ? { name: `${analyte}, ${item.name.trim()}` } : { held: TIME_POINT_REASON };
    doubted = false;
    analyte = ENDS_IN_TIME.exec(item.name.trim())?.[1];
    return undefined;
  });
  // Two tests whose names cannot be told apart under one heading keep neither name.
  const given = named.map((name) => name?.name?.toLowerCase());
  const counts = new Map<string, number>();
  for (const name of given) if (name) counts.set(name, (counts.get(name) ?? 0) + 1);
  return named.map((name, index) => {
    if (counts.get(given[index] ?? "")! > 1) return { held: SAME_TIME_POINT_REASON };
    return doubts[index] && name?.name ? { held: COMMENT_OR_TEST_REASON } : name;
  });
}
