// Reading finished reports back in tests, through poppler and qpdf.
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

export function savedPdf(bytes: Uint8Array): string {
  const path = join(mkdtempSync(join(tmpdir(), "report-")), "report.pdf");
  writeFileSync(path, bytes);
  return path;
}

export function pdfText(bytes: Uint8Array, password?: string): string {
  return execFileSync("pdftotext", [...(password ? ["-upw", password] : []), "-layout", savedPdf(bytes), "-"], { encoding: "utf8" });
}

export const qpdf = (...args: string[]) => spawnSync("qpdf", args, { encoding: "utf8" });
