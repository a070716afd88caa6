// Has the on-device model read a whole document, chunk by chunk, and list its
// abnormal findings and impression items. Every line is grounded in the
// source; lab values are judged by the page's own rules, not by the model.
import { runImpressionLLMRaw } from "@/lib/llm/runner";
import { splitAnswerLists } from "./answerLists";
import { groundLine } from "./grounding";
import { confirmLab, readLabCandidate, type ScanLab } from "./labLine";
import { sourceRows, type SourceRows } from "./labRow";
import { routeDocumentPrompt, type DocumentRoute } from "./scanPrompts";

export type ScanFinding = {
  text: string;
  start: number;
  end: number;
  route: DocumentRoute;
  lab?: ScanLab;
};

export type ImpressionItem = { number: string; text: string };

export type ScanResult = { findings: ScanFinding[]; impressionItems: ImpressionItem[]; droppedUngrounded: string[] };

export type ScanProgress = { status: string; progress: number };

const READ_LIMIT = 100_000;
const CHUNK_LIMIT = 24_000;
// A chunk boundary is sought only after this much of the chunk.
const BOUNDARY_SEARCH_FROM = 16_800;
const ANSWER_TOKENS = 2_048;

export function chunkDocument(source: string): string[] {
  const text = source.slice(0, READ_LIMIT);
  if (text.length <= CHUNK_LIMIT) return [text];
  const chunks: string[] = [];
  for (let start = 0; start < text.length; ) {
    let end = Math.min(start + CHUNK_LIMIT, text.length);
    if (end < text.length) {
      const stretch = text.slice(start + BOUNDARY_SEARCH_FROM, end);
      let breakAt = stretch.lastIndexOf("\n\n");
      if (breakAt < 0) breakAt = stretch.lastIndexOf("\n");
      // The chunk ends just after the break's first character.
      if (breakAt > 0) end = start + BOUNDARY_SEARCH_FROM + breakAt + 1;
    }
    chunks.push(text.slice(start, end));
    start = end;
  }
  return chunks;
}

export async function scanDocumentWithLlm(
  source: string,
  onProgress?: (progress: ScanProgress) => void,
): Promise<ScanResult | null> {
  const lowerSource = source.toLowerCase();
  const chunks = chunkDocument(source);
  const count = chunks.length;
  const result: ScanResult = { findings: [], impressionItems: [], droppedUngrounded: [] };
  const seenFindings = new Set<string>();
  // The value cells lab findings stand on: another line on the same value is
  // the same finding in other words ("Elevated glucose of 212 mg/dL").
  const seenLabValues = new Set<number>();
  const seenImpressions = new Set<string>();
  // The source cut into rows, once, when the first lab line needs it.
  let rows: SourceRows | undefined;

  for (let k = 1; k <= count; k++) {
    const chunk = chunks[k - 1];
    const { prompt, route } = routeDocumentPrompt(chunk);
    onProgress?.({
      status: "AI reading document" + (count > 1 ? ` (part ${k}/${count})` : "") + "...",
      progress: Math.round(((k - 1) / count) * 100),
    });
    const answer = await runImpressionLLMRaw("", prompt + "\n\n" + chunk, { maxTokens: ANSWER_TOKENS });
    if (!answer) {
      if (k === 1) return null;
      console.warn(`🧠 doc-scan: model unavailable on chunk ${k}/${count} — returning partial scan`);
      break;
    }
    const lists = splitAnswerLists(answer);

    for (const line of lists.first) {
      const candidate = readLabCandidate(line);
      const key = candidate ? "lab:" + candidate.analyte.toLowerCase() + "|" + candidate.value : line.toLowerCase();
      if (seenFindings.has(key)) continue;
      // A lab line grounds on the row that prints its name, value and unit;
      // any other line on its words.
      const grounded = candidate
        ? confirmLab(candidate, (rows ??= sourceRows(source)))
        : groundLine(line, source, lowerSource);
      if (!grounded) {
        result.droppedUngrounded.push(line);
        console.warn("🧠 doc-scan: DROPPED ungrounded finding line (not in source)");
        continue;
      }
      seenFindings.add(key);
      if ("lab" in grounded) {
        if (seenLabValues.has(grounded.valueAt)) continue;
        seenLabValues.add(grounded.valueAt);
      }
      const finding: ScanFinding =
        "lab" in grounded ? { text: line, ...grounded.span, route, lab: grounded.lab } : { text: line, ...grounded, route };
      result.findings.push(finding);
    }

    for (const line of lists.second) {
      const key = line.toLowerCase();
      if (seenImpressions.has(key)) continue;
      if (!groundLine(line, source, lowerSource)) {
        result.droppedUngrounded.push(line);
        console.warn("🧠 doc-scan: DROPPED ungrounded impression line");
        continue;
      }
      seenImpressions.add(key);
      result.impressionItems.push({ number: String(result.impressionItems.length + 1), text: line });
    }
  }

  onProgress?.({ status: "AI scan complete", progress: 100 });
  console.info(
    `🧠 doc-scan: ${result.findings.length} grounded findings, ${result.impressionItems.length} impression items, ${result.droppedUngrounded.length} dropped ungrounded`,
  );
  return result;
}
