// The measurements of a report table that do not depend on the PDF library.

export const TABLE_HEADER_HEIGHT = 16;
export const MAX_CELL_LINES = 4;

// The space a table asks for before it starts: all rows when they are few,
// otherwise the header and a few rows (it splits between rows after that).
export function tableStartNeed(rowCount: number): number {
  return Math.min((rowCount + 1) * 16 + 4, 64);
}

// A cell keeps four wrapped lines; the fourth drops its last word (with the
// separators before it) and ends in "…".
export function clipCellLines(lines: readonly string[]): string[] {
  if (lines.length <= MAX_CELL_LINES) return [...lines];
  const kept = lines.slice(0, MAX_CELL_LINES);
  kept[MAX_CELL_LINES - 1] = `${kept[MAX_CELL_LINES - 1].trimEnd().replace(/[\s,;/]*[^\s,;/]+$/, "")}…`;
  return kept;
}

export function rowHeight(cellLineCounts: readonly number[]): number {
  const most = Math.max(1, ...cellLineCounts);
  return Math.max(16, 10 * most + 6);
}
