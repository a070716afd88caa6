// The journal's own rules: its kinds, the image markers inside a page's text,
// the names of pasted pictures, and the Markdown export of every page.
import { format } from "date-fns";
import type { DailyDataRecord } from "@/lib/store";
import { longDate } from "./when";

export type JournalKindId = "main" | "brain-dump" | "therapy" | "gratitude-wins" | "creative";

export type JournalKind = {
  id: JournalKindId;
  label: string;
  /** The heading of the kind's pages in the export. */
  exportLabel: string;
  description: string;
  placeholder: string;
  /** Only shown kinds get a tab; the export names every kind. */
  shown: boolean;
};

export const JOURNAL_KINDS: readonly JournalKind[] = [
  {
    id: "main",
    label: "Main",
    exportLabel: "Main Journal",
    description: "General journal entries and photo documentation",
    placeholder: "What's on your mind today? How are you feeling? What happened?",
    shown: true,
  },
  {
    id: "brain-dump",
    label: "Brain Dump",
    exportLabel: "Brain Dump",
    description: "Unstructured thought capture for overwhelmed minds",
    placeholder: "Just dump everything out of your brain here. No structure needed - get it all out...",
    shown: true,
  },
  {
    id: "therapy",
    label: "Therapy",
    exportLabel: "Therapy Notes",
    description: "Session notes, insights, and therapeutic work",
    placeholder: "Therapy session notes, insights, homework, or things to discuss next time...",
    shown: true,
  },
  {
    id: "gratitude-wins",
    label: "Gratitude & Wins",
    exportLabel: "Gratitude & Wins",
    description: "Daily appreciation and celebrating victories big and small",
    placeholder: "What went well today? What are you grateful for? Even tiny wins count...",
    shown: true,
  },
  {
    id: "creative",
    label: "Creative Writing",
    exportLabel: "Creative Writing",
    description: "Stories, poems, creative projects, and artistic expression",
    placeholder: "Let your creativity flow... stories, poems, ideas, or whatever wants to come out...",
    shown: false,
  },
];

export const journalKind = (id: string): JournalKind | undefined => JOURNAL_KINDS.find((kind) => kind.id === id);

// A blob key never holds "]", so a marker ends at the first one.
const MARKER = /\[IMAGE:([^\]]*)\]/g;

export const imageMarker = (blobKey: string) => `[IMAGE:${blobKey}]`;

export type PagePiece = { text: string } | { blobKey: string };

/** A page's text cut at its image markers, in order; empty text pieces are left out. */
export function pagePieces(text: string): PagePiece[] {
  const pieces: PagePiece[] = [];
  let last = 0;
  for (const match of text.matchAll(MARKER)) {
    if (match.index > last) pieces.push({ text: text.slice(last, match.index) });
    pieces.push({ blobKey: match[1] });
    last = match.index + match[0].length;
  }
  if (last < text.length) pieces.push({ text: text.slice(last) });
  return pieces;
}

/** A stored page as text: text unchanged, a structured value as JSON, nothing as "". */
export function pageText(content: unknown): string {
  if (typeof content === "string") return content;
  if (content === null || content === undefined) return "";
  if (typeof content === "object") return JSON.stringify(content);
  return String(content);
}

/** The blob key of a picture pasted at `ms` into the page of `date` and `kind`. */
export const imageBlobKey = (date: string, kind: string, ms: number) => `journal-${date}-${kind}-${ms}`;

/** What a pasted picture's blob names as its record. */
export const imageLinkedRecord = (date: string, kind: string) => `${date}-journal-${kind}`;

const exportLabel = (kind: string) => journalKind(kind)?.exportLabel ?? kind;

/** Pages worth exporting: not blank and not a lone picture. */
function isExported(text: string): boolean {
  const trimmed = text.trim();
  if (trimmed === "") return false;
  const pieces = pagePieces(trimmed);
  return !(pieces.length === 1 && "blobKey" in pieces[0]);
}

/** Each date's pages, newest date first; a later row of the same page replaces the text and keeps its place. */
export function exportedPages(rows: readonly DailyDataRecord[]): [string, Map<string, string>][] {
  const byDate = new Map<string, Map<string, string>>();
  for (const row of rows) {
    const text = pageText(row.content);
    if (!isExported(text)) continue;
    const pages = byDate.get(row.date) ?? new Map<string, string>();
    pages.set(row.subcategory || "main", text);
    byDate.set(row.date, pages);
  }
  return [...byDate].sort(([a], [b]) => (a < b ? 1 : a > b ? -1 : 0));
}

/** The whole journal as one Markdown text, pictures as "[Image]". */
export function journalMarkdown(rows: readonly DailyDataRecord[], now: Date): string {
  const lines = ["# Journal Export", `# Exported: ${format(now, "MMMM d, yyyy h:mm a")}`, "", "---", ""];
  for (const [date, pages] of exportedPages(rows)) {
    lines.push(`## ${longDate(date)}`, "");
    for (const [kind, text] of pages) lines.push(`### ${exportLabel(kind)}`, "", text.replace(MARKER, "[Image]"), "");
    lines.push("---", "");
  }
  return lines.join("\n");
}

export const exportFileName = (now: Date) => `journal-export-${format(now, "yyyy-MM-dd")}.md`;
