// What a report section produces: a list of plain blocks that the PDF writer
// draws in order. Sections never touch the PDF library.
import type { ReportColor } from "./labels";

export type TableBlock = {
  kind: "table";
  headers: string[];
  rows: string[][];
  widths: number[];
  headerColor?: ReportColor;
};

export type Block =
  | { kind: "title" | "subtitle" | "sectionHeader" | "subSection" | "body" | "finding" | "note"; text: string }
  | { kind: "bulletBody"; label: string; text: string }
  | { kind: "hr" }
  | { kind: "spacer"; amount: number }
  | TableBlock;

// Collects a section's blocks with the writer's own vocabulary.
export class Blocks {
  readonly list: Block[] = [];

  private push(block: Block): this {
    this.list.push(block);
    return this;
  }

  title = (text: string) => this.push({ kind: "title", text });
  subtitle = (text: string) => this.push({ kind: "subtitle", text });
  hr = () => this.push({ kind: "hr" });
  sectionHeader = (text: string) => this.push({ kind: "sectionHeader", text });
  subSection = (text: string) => this.push({ kind: "subSection", text });
  body = (text: string) => this.push({ kind: "body", text });
  bulletBody = (label: string, text: string) => this.push({ kind: "bulletBody", label, text });
  finding = (text: string) => this.push({ kind: "finding", text });
  note = (text: string) => this.push({ kind: "note", text });
  spacer = (amount = 6) => this.push({ kind: "spacer", amount });
  table = (headers: string[], rows: string[][], widths: number[], headerColor?: ReportColor) =>
    this.push({ kind: "table", headers, rows, widths, headerColor });
}
