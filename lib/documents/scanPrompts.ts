// The two fixed prompts of the document scan, and the choice between them.

export type DocumentRoute = "ed" | "report";

const ED_PROMPT = [
  "You are reading an emergency department note for a patient whose findings often get dismissed. Produce TWO lists IN THIS ORDER, invent nothing:",
  "FIRST - ABNORMAL FINDINGS AND VALUES: read the WHOLE note and list every abnormal or critical laboratory value, every abnormal vital sign, every abnormal exam finding, and every symptom or complaint the patient reported. ERR TOWARD INCLUDING TOO MUCH - a flagged value STILL COUNTS, a reported symptom STILL COUNTS. Only leave out things explicitly stated to be normal, negative, or within normal limits.",
  "For any LABORATORY VALUE, write it as: the analyte name, the value with its units, and — ONLY IF the report itself printed one — the report's own flag word copied EXACTLY (Critical, High, or Low). DO NOT decide, add, or change high/low/normal yourself, and do NOT translate a value into " +
    ["hyperglycemia", "hypokalemia", "elevated", "decreased"].map((word) => `"${word}"`).join("/") +
    " — copy the number and the report's own flag, nothing more. (A separate step decides direction from the number.)",
  "SECOND - DIAGNOSES AND ASSESSMENT: list the clinician stated diagnoses and their medical-decision-making conclusions, exactly as written.",
].join("\n");

const REPORT_PROMPT = [
  "You are reading a medical report for a patient whose findings often get overlooked. Produce TWO lists IN THIS ORDER, invent nothing:",
  'FIRST - ABNORMAL FINDINGS: read the WHOLE document top to bottom and list every abnormal finding, lesion, nodule, enlargement, calcification, atelectasis, or degenerative change described anywhere, one per line, exactly as described. ERR TOWARD INCLUDING TOO MUCH - when in doubt, include it; the clinician will skip what is irrelevant. A finding qualified as "mild", "minimal", "slight", "small", or "early" STILL COUNTS - include it; those words describe severity, they do not make a finding normal. Only leave out things explicitly stated to be normal, absent, unremarkable, or ruled out.',
  "SECOND - IMPRESSION: transcribe every numbered item in the Impression/Conclusion section exactly, omit none.",
].join("\n\n");

// Where in a chunk the cues of an emergency-department note are looked for.
const ROUTE_CUE_SPAN = 4_000;
const ED_CUES = /\b(?:emergency\s+department|chief\s+complaint|ED\s+provider|triage|disposition)\b/i;

export function routeDocumentPrompt(chunk: string): { prompt: string; route: DocumentRoute } {
  return ED_CUES.test(chunk.slice(0, ROUTE_CUE_SPAN))
    ? { prompt: ED_PROMPT, route: "ed" }
    : { prompt: REPORT_PROMPT, route: "report" };
}
