// The three ways of reading one document that the prompt comparison page
// times against each other: two two-step model routes and the lab parser.
import { routeDocumentPrompt } from "@/lib/documents/scanPrompts";
import { parseLabText } from "@/lib/labs/parseLabReport";
import type { ParsedLabResult } from "@/lib/labs/labResult";

export type StepResult = { label: string; ms: number; text: string };
export type Generate = (userPrompt: string, maxTokens: number) => Promise<string>;

export const CLEANUP_PROMPT = [
  "Below is a list of findings extracted from ONE medical report. Clean it up. RULES:",
  '- When a vague summary ("Pulmonary nodules") and specific versions ("5 mm nodule in lingula") both appear, KEEP THE SPECIFIC ONES and drop the vague summary — NEVER lose a size, location, or number.',
  "- When unsure whether two lines are the same finding, KEEP BOTH. A duplicate is harmless; a lost finding is not.",
  "- Do not invent anything; reuse the exact text given.",
  '- FLAG NONSENSE: if any line is medically contradictory — a critically LOW value labeled "high"/"elevated"/"hyperglycemia", a critically HIGH value labeled "low", or a value whose stated direction the NUMBER does not support — call it out and give the correct reading. Example: "⚠️ \'Elevated Glucose (19 mg/dL)\' — 19 mg/dL is CRITICALLY LOW (hypoglycemia), not elevated. Likely a documentation error." A patient should see "wait, I was at 19?!" not a laundered "hyperglycemia."',
  "Output three sections — DIAGNOSES, FINDINGS, INCIDENTAL — each item verbatim one per line, then a final section FLAGS listing any contradictions found.",
].join("\n");

export const LAB_LISTING_PROMPT = [
  "Read this medical document and list EVERY laboratory value you find. For each value output ONE line in exactly this format:",
  '  <analyte> | <value with units> | <reference range EXACTLY as printed, or "none"> | <flag the report itself prints, e.g. High/Low/Critical, or "none">',
  "Copy numbers and ranges character-for-character. DO NOT decide or add high/low/normal yourself — only copy the flag if the report already printed one. Do not editorialize, do not diagnose. One lab per line, nothing else.",
].join("\n");

export const MARKING_PROMPT = [
  "Below are lab lines in the format: analyte | value | reference range | printed-flag.",
  'For each line, decide HIGH, LOW, or NORMAL using ONLY the number compared to its reference range (if the range is "none", use the printed flag; if both are absent, output UNKNOWN). Then remove exact duplicate lines (same analyte AND same value).',
  "Output one line per kept lab: <analyte> — <value> — <HIGH|LOW|NORMAL|UNKNOWN>. Change no numbers.",
].join("\n");

async function timed(label: string, run: () => Promise<string>): Promise<StepResult> {
  const started = performance.now();
  const text = await run();
  return { label, ms: performance.now() - started, text };
}

export type RouteNumber = 1 | 2 | 3;

/** Runs one route, reporting each finished step; a failure stops the route. */
export async function runRoute(route: RouteNumber, text: string, generate: Generate, onStep: (step: StepResult) => void): Promise<void> {
  if (route === 1) {
    const scan = routeDocumentPrompt(text);
    const first = await timed(`1a · findings scan (${scan.route} route)`, () => generate(scan.prompt + "\n\n" + text, 2_048));
    onStep(first);
    onStep(await timed("1b · dedupe/rank pass", () => generate(CLEANUP_PROMPT + "\n\nLIST:\n" + first.text, 1_500)));
  } else if (route === 2) {
    const first = await timed("2a · labs (value + range, no direction)", () => generate(LAB_LISTING_PROMPT + "\n\nDOCUMENT:\n" + text, 2_048));
    onStep(first);
    onStep(await timed("2b · mark H/L/normal + dedupe", () => generate(MARKING_PROMPT + "\n\n" + first.text, 1_500)));
  } else {
    onStep(await timed("3 · deterministic lab parser", async () => labLines(parseLabText(text))));
  }
}

export function labLines(results: readonly ParsedLabResult[]): string {
  if (results.length === 0) return "(no lab results parsed)";
  return results
    .map((r) => {
      const verdict = r.flag || (r.isAbnormal ? "ABNORMAL" : "normal");
      const ref = r.referenceText ? `  (ref ${r.referenceText})` : "";
      return `${r.testName} — ${r.valueText}${r.unit ? " " + r.unit : ""} — ${verdict}${ref}`;
    })
    .join("\n");
}
