// The sections of a report (indication, technique, findings, impression …)
// and the regulatory boilerplate whose words are no findings.

export type SectionName = "indication" | "technique" | "comparison" | "findings" | "impression" | "unknown";
export type Section = { name: SectionName; start: number; end: number; content: string };

const HEADERS: ReadonlyArray<[SectionName, string]> = [
  ["indication", "INDICATION|Clinical History|Clinical Indication|Reason for Exam|Reason for Study"],
  ["technique", "TECHNIQUE|Protocol|Procedure Description"],
  ["comparison", "COMPARISON|Prior Stud(?:y|ies)|Prior Exams?"],
  ["findings", "FINDINGS?|Observations?|Description|Body of Report"],
  ["impression", "IMPRESSION|CONCLUSION|ASSESSMENT|INTERPRETATION|SUMMARY|DIAGNOS[EI]S"],
];
const HEADER = new RegExp(
  String.raw`^[ \t\r]*(?:(${HEADERS.map(([, words]) => `(?:${words})`).join(")|(")}))[ \t]*(?:[:\-]|$)`,
  "gim",
);

export function findSections(text: string): Section[] {
  const headers: Array<{ name: SectionName; start: number; end: number }> = [];
  for (const match of text.matchAll(HEADER)) {
    const group = match.slice(1).findIndex((part) => part !== undefined);
    headers.push({ name: HEADERS[group][0], start: match.index ?? 0, end: (match.index ?? 0) + match[0].length });
  }
  if (headers.length === 0) return [{ name: "unknown", start: 0, end: text.length, content: text }];
  return headers.map((header, index) => {
    const end = headers[index + 1]?.start ?? text.length;
    return { name: header.name, start: header.end, end, content: text.slice(header.end, end).trim() };
  });
}

export function sectionAt(sections: readonly Section[], position: number): SectionName {
  return sections.find((section) => position >= section.start && position < section.end)?.name ?? "unknown";
}

const BOILERPLATE =
  /should not be used (?:on|in|for) patients?|emergency use authorization|this (?:test|system|device|assay|product) (?:does not|should not|is only|is not|is intended for|has not been)|follow[- ]up testing by a (?:pcr|molecular|confirmatory)|does not (?:differentiate|distinguish) between|authorized[\s\S]{0,40}food and drug administration|for use under the[\s\S]{0,40}food and drug administration|package insert|manufacturer(?:'s)? (?:instructions|insert)|negative result does not (?:rule out|exclude|preclude)|for in[- ]vitro diagnostic use|(?:ha(?:s|ve) )?not been (?:cleared|approved) by (?:the )?fda|intended use[:\s]/gi;
const BEFORE_CUE = 250;
const AFTER_CUE = 450;

export type Region = { start: number; end: number };

// Lab reports print this footer right after their results: what stands
// before it is no boilerplate.
const FOOTER_CUE = /^for in[- ]vitro/i;

export function boilerplateRegions(text: string): Region[] {
  return [...text.matchAll(BOILERPLATE)].map((match) => {
    const at = match.index ?? 0;
    return { start: FOOTER_CUE.test(match[0]) ? at : Math.max(0, at - BEFORE_CUE), end: at + AFTER_CUE };
  });
}
