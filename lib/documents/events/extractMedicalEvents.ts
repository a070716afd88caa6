// Turns the text of one medical document into candidate timeline events for
// review: the grounded findings and impression items of the model scan,
// judged by the page's own rules (negation, suspicion, boilerplate, the
// user's own details, findings that reports tend to wave off). Nothing is
// saved here.
import { personalInfoTerms, type PersonalDetails } from "@/lib/labs/personalInfo";
import { dayOrderOf, type DayOrder } from "@/lib/labs/printedDates";
import { formatLocalDate } from "@/lib/store/constants";
import { groundLine } from "../grounding";
import { scanDocumentWithLlm, type ImpressionItem, type ScanFinding, type ScanProgress } from "../scan";
import { assertionOfSpan, classifyAssertion, sentenceBounds } from "./assertion";
import { birthDateForms, dateCandidates, findExamDate, type DateCandidate } from "./dates";
import { GENERIC_WORDS } from "./genericWords";
import { cutTitle, parseImpressionSection, shortTitle } from "./impression";
import {
  AI_VALIDATION_UNAVAILABLE,
  dismissalOf,
  HEDGE,
  SPECULATIVE_HINT,
  VERIFY_DATE,
  type ImportedEvent,
  type ImportedEventType,
} from "./importedEvent";
import { boilerplateRegions, findSections, sectionAt, type Region } from "./sections";

const READ_LIMIT = 100_000;
const RAW_SIDE = 150;
const SURGERY = /\bstatus[- ]post\b|\bs\/p\b|\bresection\b|\brepair\b|\bfusion\b|\breplacement\b|\b\w+ectomy\b/i;
const NOT_BODY_TITLE = "Finding in report body but NOT in impression — ask your provider";

export type ExtractOptions = { validateWithLLM?: boolean };

type Context = {
  text: string;
  lower: string;
  personal: Set<string>;
  birth: Set<string>;
  // How the document writes day and month, read once for it and for every stretch of it.
  order: DayOrder | null;
  candidates: DateCandidate[];
  examDate: string | null;
  today: string;
  nextId: () => string;
};

// The date printed in a stretch of text: a known candidate inside it, else
// any readable date form inside it that is no birth date.
function ownDate(context: Context, stretch: string): string | null {
  const known = context.candidates.find((candidate) => stretch.includes(candidate.raw));
  if (known) return known.date;
  return dateCandidates(stretch, context.birth, context.order)[0]?.date ?? null;
}

// A finding is negated when its own words say so, or when the sentence of
// the source it was found in does ("No pneumothorax" read as "Pneumothorax").
function isNegated(context: Context, phrase: string, start: number, end: number): boolean {
  return (
    classifyAssertion(phrase).assertion === "negated" || assertionOfSpan(context.text, start, end).assertion === "negated"
  );
}

function labTitle(finding: ScanFinding): string {
  const lab = finding.lab!;
  const label = lab.verdict.severity === "unknown" ? "" : " — " + lab.verdict.label;
  return (lab.analyte + " " + lab.value + (lab.unit ? " " + lab.unit : "") + label).trim();
}

// The words near a finding, inside its own sentence, that may wave it off:
// "stable" said of the nodule on the line before is not said of this one.
function dismissalWindow(text: string, finding: ScanFinding): string {
  const sentence = sentenceBounds(text, finding.start, finding.end);
  return text.slice(Math.max(finding.start - 70, sentence.start), Math.min(finding.end + 25, sentence.end));
}

function findingEvent(context: Context, finding: ScanFinding, section: string): ImportedEvent {
  const text = finding.text.trim();
  const speculative = classifyAssertion(text).assertion === "speculative" || HEDGE.test(text);
  const around = dismissalWindow(context.text, finding);
  const dismissal = dismissalOf(around);
  const type: ImportedEventType = finding.lab ? "lab" : SURGERY.test(text) ? "surgery" : "finding";
  const raw = context.text.slice(Math.max(0, finding.start - RAW_SIDE), finding.end + RAW_SIDE).trim();
  const own = ownDate(context, raw);
  const tags = [type, "imported", "medgemma"];
  if (section !== "unknown") tags.push("section:" + section);
  if (speculative) tags.push("speculative");
  if (dismissal) tags.push("potential-dismissed-finding", "dismissed:" + dismissal.kind);
  const suggestions: string[] = [];
  const undated = !own && !context.examDate;
  if (undated) suggestions.push(VERIFY_DATE, "Add provider information");
  if (speculative) suggestions.push(SPECULATIVE_HINT);
  if (dismissal) suggestions.push(dismissal.hint);
  const title = cutTitle(finding.lab ? labTitle(finding) : text);
  const verdict = finding.lab?.verdict;
  const critical = verdict?.severity === "critical";
  if (verdict && verdict.direction !== "normal") tags.push("lab-direction:" + verdict.direction);
  if (critical) {
    tags.push("critical-value");
    suggestions.push(
      `This value is in a critical range (${verdict.label}). Confirm it was addressed — critical results are exactly what gets lost.`,
    );
  }
  return {
    id: context.nextId(),
    type,
    title: (critical ? "🚨 " : speculative ? "⚠️ " : "") + title,
    date: own ?? context.examDate ?? context.today,
    end_date: null,
    provider: null,
    location: null,
    description: finding.lab ? labTitle(finding) : text,
    status: "active",
    severity: null,
    tags,
    confidence: speculative ? 72 : 88,
    sources: ["medgemma"],
    needs_review: critical || undated || speculative || Boolean(dismissal),
    suggestions,
    raw_text: raw,
    dosage: null,
    incidental_findings: [],
  };
}

function impressionEvent(context: Context, item: ImpressionItem, title: string): ImportedEvent {
  const lower = item.text.toLowerCase();
  const speculative = classifyAssertion(item.text).assertion === "speculative" || HEDGE.test(item.text);
  const type: ImportedEventType = /status post|post-|s\/p/.test(lower)
    ? "surgery"
    : /recommend|follow-up|follow up/.test(lower)
      ? "finding"
      : "diagnosis";
  const own = ownDate(context, item.text);
  const undated = !own && !context.examDate;
  const tags = [type, "imported", "impression-parser", "section:impression"];
  if (speculative) tags.push("speculative");
  return {
    id: context.nextId(),
    type,
    title: (speculative ? "⚠️ " : "") + title,
    date: own ?? context.examDate ?? context.today,
    end_date: null,
    provider: null,
    location: null,
    description: item.text.slice(0, 300),
    status: "active",
    severity: null,
    tags,
    confidence: speculative ? 70 : 95,
    sources: ["impression-parser"],
    needs_review: undated || speculative,
    suggestions: [...(undated ? [VERIFY_DATE] : []), ...(speculative ? [SPECULATIVE_HINT] : [])],
    raw_text: item.text,
    dosage: null,
    incidental_findings: [],
  };
}

const overlaps = (regions: readonly Region[], start: number, end: number) =>
  regions.some((region) => start < region.end && end > region.start);

export async function extractMedicalEvents(
  source: string,
  // Names the document for the callers; it is not logged, as names can be health words.
  _fileName = "document",
  details?: PersonalDetails | null,
  onProgress?: (progress: ScanProgress) => void,
  options: ExtractOptions = {},
): Promise<ImportedEvent[]> {
  const text = source.slice(0, READ_LIMIT);
  const birth = birthDateForms(details?.dateOfBirth);
  const order = dayOrderOf(text);
  const stamp = Date.now();
  let counter = 0;
  const context: Context = {
    text,
    lower: text.toLowerCase(),
    personal: personalInfoTerms(details),
    birth,
    order,
    candidates: dateCandidates(text, birth, order),
    examDate: findExamDate(text, birth, order),
    today: formatLocalDate(),
    nextId: () => `nlp-${stamp}-${counter++}`,
  };
  const regions = boilerplateRegions(text);
  if (regions.length > 0) {
    console.info(`🧾 ${regions.length} non-clinical boilerplate region(s) detected — entities inside will be skipped`);
  }
  const sections = findSections(text);
  const impressionSection = sections.find((section) => section.name === "impression");
  const hasFindingsSection = sections.some((section) => section.name === "findings");

  const scan = await scanDocumentWithLlm(text, onProgress);
  if (!scan && options.validateWithLLM) throw new Error(AI_VALIDATION_UNAVAILABLE);
  let items = scan?.impressionItems ?? [];
  if (items.length === 0 && impressionSection) items = parseImpressionSection(impressionSection.content);
  const impressionText = items.map((item) => item.text.toLowerCase()).join(" | ");

  const events: ImportedEvent[] = [];
  const added = new Set<string>();
  const impressionTexts: string[] = [];
  for (const finding of scan?.findings ?? []) {
    const key = finding.text.trim().toLowerCase();
    // Lab names need no vowel (MCHC, LDL); other words without one are no finding.
    const wordless = !finding.lab && !/[aeiouy]/.test(key);
    if (key.length < 4 || wordless || context.personal.has(key) || added.has(key) || GENERIC_WORDS.has(key)) continue;
    // The logs say why a finding was left out, never what the document says.
    if (overlaps(regions, finding.start, finding.end)) {
      console.info("🧾 BOILERPLATE: a finding inside a regulatory block — skipping");
      continue;
    }
    if (impressionText.includes(key)) continue;
    if (isNegated(context, finding.text, finding.start, finding.end)) {
      console.info("🚫 NEGATED: a finding the source negates — skipping");
      continue;
    }
    const section = sectionAt(sections, finding.start);
    if (section === "technique") continue;
    events.push(findingEvent(context, finding, section));
    added.add(key);
    if (section === "impression") impressionTexts.push(key);
  }

  for (const item of items) {
    const title = shortTitle(item.text);
    const key = title.toLowerCase();
    if (added.has(key)) continue;
    const span = groundLine(item.text, text, context.lower);
    const negated = span ? isNegated(context, item.text, span.start, span.end) : classifyAssertion(item.text).assertion === "negated";
    if (negated) {
      console.info("🚫 NEGATED impression item — skipping");
      continue;
    }
    added.add(key);
    impressionTexts.push(item.text.toLowerCase());
    events.push(impressionEvent(context, item, title));
  }

  if (hasFindingsSection && impressionSection && impressionTexts.length > 0) {
    for (const event of events) {
      if (!event.tags.includes("section:findings")) continue;
      const title = event.title.replace(/^⚠️ /, "").toLowerCase();
      if (impressionTexts.some((known) => known.includes(title) || title.includes(known))) continue;
      event.tags.push("potentially-dismissed");
      event.suggestions.push(NOT_BODY_TITLE);
    }
  }
  if (context.examDate) {
    for (const event of events) if (!event.date || event.date === context.today) event.date = context.examDate;
  }
  events.sort((a, b) => b.confidence - a.confidence);
  console.info(`🧠 TOTAL: ${events.length} events`);
  return events;
}
