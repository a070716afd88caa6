// Builds the clinician report: header, the sections in report order, footer,
// and optional password protection.
import { pronounForms, readPersonalization } from "@/lib/personalization/personalization";
import { createContext } from "./context";
import { footerBlocks, headerBlocks, type Patient } from "./header";
import type { ReportOptions } from "./options";
import { encryptPdf } from "./pdfEncrypt";
import { REPORT_SECTIONS } from "./sections";
import { ReportPdfWriter } from "./writer";

function aboutYou(): Patient {
  try {
    const personalization = readPersonalization();
    return {
      aboutYouName: personalization.name.trim(),
      pronounLabel: personalization.pronounsInExports ? pronounForms(personalization).label : undefined,
    };
  } catch {
    return { aboutYouName: "" };
  }
}

export async function buildReportPdf(options: ReportOptions, now = new Date(), patient = aboutYou()): Promise<Uint8Array> {
  const writer = new ReportPdfWriter();
  const context = createContext(options, now);
  writer.render(headerBlocks(options, patient, now).list);
  for (const section of REPORT_SECTIONS) {
    const blocks = section(context);
    if (blocks?.length) writer.render(blocks);
  }
  writer.render(footerBlocks(now).list);
  const password = options.encryptionPassword?.trim();
  return password ? encryptPdf(writer.bytes(), password) : writer.bytes();
}
