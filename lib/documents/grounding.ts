// Finds a model line in its source text, so that nothing the model made up
// reaches the user: either verbatim, or through most of its longer words.

export type GroundSpan = { start: number; end: number };

// Shorter than this, a verbatim match proves too little.
const MIN_EXACT_LENGTH = 8;

const STOP_WORDS = new Set([
  "the", "and", "was", "were", "with", "from", "this", "that", "are", "for", "not", "any", "there",
  "noted", "seen", "small", "mild", "right", "left", "bilateral", "without", "within", "level",
  "levels", "high", "low", "critical", "abnormal", "finding", "findings", "value", "patient",
]);

export function groundLine(line: string, source: string, lowerSource: string): GroundSpan | null {
  const exact = line.toLowerCase().replace(/\s+/g, " ").trim();
  if (exact.length >= MIN_EXACT_LENGTH) {
    const start = lowerSource.indexOf(exact);
    if (start >= 0) return { start, end: start + exact.length };
  }
  const words = (exact.match(/[a-z]{4,}/g) ?? []).filter((word) => !STOP_WORDS.has(word));
  if (words.length === 0) return null;
  const positions: number[] = [];
  for (const word of words) {
    const at = lowerSource.indexOf(word);
    if (at >= 0) positions.push(at);
  }
  if (positions.length / words.length < 0.5) return null;
  positions.sort((a, b) => a - b);
  const start = positions[Math.floor(positions.length / 2)];
  return { start, end: Math.min(start + line.length, source.length) };
}
