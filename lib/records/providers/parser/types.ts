// Shapes of the configurable text parser.

export type ParserPattern = {
  name: string;
  /** Run globally: keep the "g" flag. */
  regex: RegExp;
  field: string;
  confidence: number;
  /** Turns the match's value (its first group, else the whole match) into the field's value. */
  transform?: (value: string, match: RegExpExecArray) => string;
  priority?: number;
};

export type ParsedField = { value: string; confidence: number; source: string; originalText: string };

export type ParseResult = {
  success: boolean;
  confidence: number;
  data: Record<string, ParsedField>;
  unparsedText: string;
  errors: string[];
  /** True when the text was longer than the parser reads and only its start was parsed. */
  truncated: boolean;
};

export type ParserConfig = {
  name: string;
  description: string;
  patterns: ParserPattern[];
  requiredFields: string[];
  postProcess?: (data: Record<string, ParsedField>) => Record<string, ParsedField>;
};
