// A configurable text parser: prioritised regular expressions, each filling
// one field, tried in turn over what earlier patterns left of the text.
import type { ParseResult, ParsedField, ParserConfig, ParserPattern } from "./types";

/** Longer texts are cut to this many characters before parsing. */
export const MAX_PARSE_CHARS = 20_000;
// Several patterns backtrack polynomially over a long run of digits; no real
// phone, ZIP code or street number is this long, so such runs are broken up.
const MAX_DIGIT_RUN = 20;
const LONG_DIGIT_RUN = new RegExp(`[0-9]{${MAX_DIGIT_RUN + 1},}`, "g");

type Hit = { value: string; matched: string };

export function cleanText(text: string): string {
  return text
    .replace(/\u00a0/g, " ")
    .replace(/\s+/g, " ")
    .replace(/\.{3,}/g, "...")
    .trim();
}

function splitDigitRuns(text: string): string {
  return text.replace(LONG_DIGIT_RUN, (run) => run.match(new RegExp(`.{1,${MAX_DIGIT_RUN}}`, "g"))!.join(" "));
}

// Lazily, so that a parse, which takes the first hit, does not search on.
function* hitsOf(text: string, pattern: ParserPattern): Generator<Hit> {
  const regex = new RegExp(pattern.regex.source, pattern.regex.flags.includes("g") ? pattern.regex.flags : pattern.regex.flags + "g");
  for (const match of splitDigitRuns(text).matchAll(regex)) {
    const raw = match[1] ?? match[0];
    const value = (pattern.transform ? pattern.transform(raw, match as RegExpExecArray) : raw).trim();
    if (value.length >= 2) yield { value, matched: match[0] };
  }
}

export class SmartTextParser {
  private readonly ordered: ParserPattern[];

  constructor(private readonly config: ParserConfig) {
    // Stable sort: patterns of equal priority keep their configured order.
    this.ordered = [...config.patterns].sort((a, b) => (b.priority ?? 0) - (a.priority ?? 0));
  }

  getConfig(): ParserConfig {
    return this.config;
  }

  cleanText(text: string): string {
    return cleanText(text);
  }

  applyPattern(text: string, pattern: ParserPattern): string[] {
    return Array.from(hitsOf(text, pattern), (hit) => hit.value);
  }

  testPattern(text: string, patternName: string): string[] {
    const pattern = this.config.patterns.find((p) => p.name === patternName);
    if (!pattern) throw new Error("Pattern " + patternName + " not found");
    return this.applyPattern(cleanText(text), pattern);
  }

  parse(text: string): ParseResult {
    const truncated = text.length > MAX_PARSE_CHARS;
    let remaining = splitDigitRuns(cleanText(truncated ? text.slice(0, MAX_PARSE_CHARS) : text));
    let data: Record<string, ParsedField> = {};
    const errors: string[] = [];
    for (const pattern of this.ordered) {
      if (data[pattern.field]) continue;
      try {
        const first = hitsOf(remaining, pattern).next().value;
        if (!first) continue;
        data[pattern.field] = { value: first.value, confidence: pattern.confidence, source: pattern.name, originalText: first.matched };
        remaining = remaining.replace(first.matched || first.value, "");
      } catch (error) {
        errors.push("Pattern " + pattern.name + " failed: " + (error instanceof Error ? error.message : String(error)));
      }
    }
    const found = Object.values(data);
    const confidence = found.length ? found.reduce((sum, field) => sum + field.confidence, 0) / found.length : 0;
    const success = found.length > 0 && this.config.requiredFields.every((field) => data[field]);
    if (this.config.postProcess) data = this.config.postProcess(data);
    return { success, confidence, data, unparsedText: remaining.trim(), errors, truncated };
  }
}
