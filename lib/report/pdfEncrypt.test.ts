import { describe, expect, it } from "vitest";
import { encryptPdf } from "./pdfEncrypt";
import { pdfText, qpdf, savedPdf } from "./testPdf";
import { ReportPdfWriter } from "./writer";

function samplePdf(): Uint8Array {
  const writer = new ReportPdfWriter();
  writer.title("Patient Health Report (private)");
  writer.body("Blood pressure 120/80 \\ steady");
  writer.table(["Date", "Note"], [["2026-01-02", "a (nested (paren)) note"]], [100, 200]);
  writer.doc.addPage();
  writer.body("Second page");
  return writer.bytes();
}

describe("encryptPdf", () => {
  it("seals the document with AES-256 that opens only with the password", async () => {
    const path = savedPdf(await encryptPdf(samplePdf(), "correct horse"));

    const shown = qpdf("--show-encryption", "--password=correct horse", path);
    expect(shown.stdout).toMatch(/R = 6/);
    expect(shown.stdout).toMatch(/stream encryption method: AESv3/);
    expect(shown.stdout).toMatch(/string encryption method: AESv3/);
    expect(shown.stdout).toMatch(/print high resolution: allowed/);
    expect(shown.stdout).toMatch(/extract for any purpose: allowed/);
    expect(shown.stdout).toMatch(/modify document assembly: not allowed/);

    expect(qpdf("--check", "--password=correct horse", path).status).toBe(0);
    expect(qpdf("--check", "--password=wrong", path).stderr).toMatch(/invalid password/);
    expect(qpdf("--check", path).stderr).toMatch(/invalid password/);

    const text = pdfText(await encryptPdf(samplePdf(), "correct horse"), "correct horse");
    expect(text).toContain("Patient Health Report (private)");
    expect(text).toContain("a (nested (paren)) note");
    expect(text).toContain("Second page");
  });

  it("leaves no readable text in the file", async () => {
    const sealed = new TextDecoder("latin1").decode(await encryptPdf(samplePdf(), "pw"));
    expect(sealed).not.toContain("jsPDF");
    expect(sealed).toContain("/Encrypt");
  });

});
