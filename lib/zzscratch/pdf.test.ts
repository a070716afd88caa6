import "@/tests/support/promiseResolvers";
import { it, vi } from "vitest";
import { extractDocumentText } from "@/lib/documents/extract";
import { LAB_CORPUS, fixtureFile } from "@/tests/support/labCorpus";
vi.mock("@/lib/documents/pdfReader", () => ({ loadPdfReader: () => import("pdfjs-dist/legacy/build/pdf.mjs") }));
it("tokens", async () => {
  const f = LAB_CORPUS.find((x) => x.name.includes(process.env.FIX ?? "Greek"))!;
  const file = fixtureFile(f);
  const d = await extractDocumentText(Buffer.from(file.bytes).toString("base64"), file.type, file.name);
  console.log(d.text);
  console.log(JSON.stringify(d.tokens[0]?.map((t: any) => [t.str, Math.round(t.x), Math.round(t.y)])));
});
