// Lets the model shorten test-name cells that carry provider names, dates
// and order notes, but only by cutting them down to a part of themselves.
// It is asked only when it is already resident: a name clean-up never
// loads a model of gigabytes by itself.
import { isLlmRunnerReady, runImpressionLLMRaw } from "@/lib/llm/runner";
import type { ParsedLabResult } from "./labResult";

const BATCH = 25;
const ANSWER_TOKENS = 600;
const ANSWER_LINE = /^\s*(\d+)\s*[:.-]\s*(.*?)\s*$/;

function promptFor(lines: readonly string[]): string {
  return (
    "Each line below is a messy cell from a lab report's test-name column. It contains ONE lab test name buried in metadata (provider names, dates, locations, order info)." +
    "\n\n" +
    "For each line, answer with the line's number and the lab test name COPIED EXACTLY from that line — the exact characters, nothing reworded. If a line contains no lab test name, answer NONE for it." +
    "\n\n" +
    lines.join("\n") +
    "\n\n" +
    'Answer with one "number: name" per line. No other text.'
  );
}

export async function cleanLabNamesWithLlm(results: readonly ParsedLabResult[]): Promise<ParsedLabResult[]> {
  const cleaned = [...results];
  const candidates = results.flatMap((result, position) => {
    const collapsed = result.testName.trim().replace(/\s+/g, " ");
    return /\s/.test(result.testName.trim()) ? [{ position, collapsed }] : [];
  });
  if (candidates.length === 0 || !isLlmRunnerReady()) return cleaned;
  for (let start = 0; start < candidates.length; start += BATCH) {
    const batch = candidates.slice(start, start + BATCH);
    const answer = await runImpressionLLMRaw("", promptFor(batch.map((c) => `${c.position}: ${c.collapsed}`)), {
      maxTokens: ANSWER_TOKENS,
    });
    if (!answer) return cleaned;
    const sent = new Map(batch.map((c) => [c.position, c.collapsed]));
    for (const line of answer.split("\n")) {
      const found = ANSWER_LINE.exec(line);
      if (!found) continue;
      const position = Number(found[1]);
      const name = found[2];
      const original = sent.get(position);
      if (original === undefined || !name || name.toUpperCase() === "NONE") continue;
      const isPart = original.toLowerCase().includes(name.toLowerCase());
      if (name.length >= 2 && name.length < original.length && /\p{L}/u.test(name) && isPart) {
        cleaned[position] = { ...cleaned[position], testName: name };
      }
    }
  }
  return cleaned;
}
