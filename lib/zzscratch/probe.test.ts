import "@/tests/support/promiseResolvers";
import { it, vi } from "vitest";
import { readFileSync } from "node:fs";
import { readDocument } from "@/lib/import/readDocument";
import { quietModelTests } from "@/tests/support/quietModel";
vi.mock("@/lib/documents/pdfReader", () => ({ loadPdfReader: () => import("pdfjs-dist/legacy/build/pdf.mjs") }));
quietModelTests();
const texts = readFileSync(process.env.PROBE || "scratch/probe.txt", "utf8").split("\n=====\n");
it("probe", async () => {
  for (const text of texts) {
    const r = await readDocument(Buffer.from(text).toString("base64"), "text/plain", "x.txt", { mode: "auto", aiEnabled: false, dateOrder: (process.env.ORDER as any) || undefined });
    const out = [text.split("\n").slice(0,2).join(" / ")];
    for (const l of r.labs) out.push(`  OK  ${l.test_name} | ${l.value_text} (${l.value}) | ${l.unit} | ${l.reference_text} [${l.reference_low},${l.reference_high}] | ${l.flag} | ${l.collection_date ?? "-"}`);
    for (const h of r.held) out.push(`  HELD ${h.lab.test_name} | ${h.lab.value_text} | ${h.lab.unit} | ${h.lab.reference_text} | ${h.lab.flag} :: ${h.reason}`);
    if (r.dateProblem) out.push("  DATE " + r.dateProblem);
    if (r.unread) out.push("  UNREAD " + JSON.stringify(r.unread));
    console.log(out.join("\n"));
  }
});
