import { describe, expect, it } from "vitest";
import type { DailyDataRecord } from "@/lib/store";
import { exportFileName, imageBlobKey, imageLinkedRecord, journalMarkdown, pagePieces, pageText } from "./journal-log";

const row = (id: number, date: string, subcategory: string, content: unknown): DailyDataRecord =>
  ({ id, date, category: "journal", subcategory, content, tags: [] }) as unknown as DailyDataRecord;

const NOW = new Date(2026, 2, 5, 14, 7);
const HEADER = "# Journal Export\n# Exported: March 5, 2026 2:07 PM\n\n---\n";

describe("a page's text", () => {
  it.each([
    ["plain text", "first\nsecond", [{ text: "first\nsecond" }]],
    ["a marker between texts", "a[IMAGE:journal-2026-03-05-main-1]b", [{ text: "a" }, { blobKey: "journal-2026-03-05-main-1" }, { text: "b" }]],
    ["markers side by side", "[IMAGE:k1][IMAGE:k2]", [{ blobKey: "k1" }, { blobKey: "k2" }]],
    ["an unclosed marker", "[IMAGE:k1", [{ text: "[IMAGE:k1" }]],
    ["nothing", "", []],
  ])("%s is cut at its markers", (_, text, pieces) => {
    expect(pagePieces(text)).toEqual(pieces);
  });

  it.each([
    ["text", "two\nlines", "two\nlines"],
    ["a structured value", { text: "hi" }, '{"text":"hi"}'],
    ["a number", 42, "42"],
    ["nothing", null, ""],
    ["no content", undefined, ""],
  ])("stored %s reads as text", (_, content, text) => {
    expect(pageText(content)).toBe(text);
  });

  it("names pasted pictures by page and moment", () => {
    expect(imageBlobKey("2026-03-05", "brain-dump", 1772719620000)).toBe("journal-2026-03-05-brain-dump-1772719620000");
    expect(imageLinkedRecord("2026-03-05", "brain-dump")).toBe("2026-03-05-journal-brain-dump");
  });
});

describe("the Markdown export", () => {
  it("files pages newest date first, kinds in the order met, skips blank pages and lone pictures, and replaces markers", () => {
    const rows = [
      row(1, "2026-03-01", "main", "Older day\nsecond line"),
      row(2, "2026-03-03", "therapy", "Homework [IMAGE:journal-2026-03-03-therapy-9] done"),
      row(3, "2026-03-03", "main", "   "),
      row(4, "2026-03-02", "main", " [IMAGE:journal-2026-03-02-main-5] "),
      row(5, "2026-03-03", "", "No kind is the main journal"),
      row(6, "2026-03-03", "therapy", "Rewritten later"),
      row(7, "2026-03-02", "creative", { mood: "ok" }),
      row(8, "2026-03-01", "mood-notes", "An unknown kind keeps its own name"),
    ];
    expect(journalMarkdown(rows, NOW)).toBe(
      HEADER +
        "\n## Tuesday, March 3, 2026\n\n### Therapy Notes\n\nRewritten later\n\n### Main Journal\n\nNo kind is the main journal\n\n---\n" +
        "\n## Monday, March 2, 2026\n\n### Creative Writing\n\n{\"mood\":\"ok\"}\n\n---\n" +
        "\n## Sunday, March 1, 2026\n\n### Main Journal\n\nOlder day\nsecond line\n\n### mood-notes\n\nAn unknown kind keeps its own name\n\n---\n",
    );
  });

  it("replaces every marker of a page with [Image]", () => {
    expect(journalMarkdown([row(1, "2026-03-05", "gratitude-wins", "[IMAGE:a] and [IMAGE:b]")], NOW)).toContain("### Gratitude & Wins\n\n[Image] and [Image]\n");
  });

  it("holds only the header lines when every page is empty", () => {
    expect(journalMarkdown([row(1, "2026-03-05", "main", ""), row(2, "2026-03-05", "therapy", "\n ")], NOW)).toBe(HEADER);
  });

  it("is named after today", () => {
    expect(exportFileName(NOW)).toBe("journal-export-2026-03-05.md");
  });
});
