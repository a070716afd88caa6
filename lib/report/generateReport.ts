// "Generate PDF": gather the profile's rows, build the report and save it
// where the user chooses, with the result as a toast.
import { errorText } from "@/lib/feedback/errorText";
import { toast } from "@/lib/feedback/toast";
import { saveFileWithDialog, type SaveResult } from "@/lib/platform";
import { assembleReportOptions } from "./gather/assemble";
import { loadReportSource } from "./gather/load";
import { reportFileName, type WizardChoices } from "./wizard/choices";

export type GenerateResult = "saved" | "cancelled" | "failed";

/** Where the saved report went, as the toast says it: only a place picked in the dialog is "the location you chose". */
function savedDescription(result: SaveResult): string {
  const name = result.location ?? "the report";
  if (result.place === "chosen") return "Saved to the location you chose.";
  if (result.place === "shared") return `Handed to the share sheet as ${name}.`;
  return `Downloaded by your browser as ${name}, into its downloads folder.`;
}

export async function generateReport(choices: WizardChoices): Promise<GenerateResult> {
  try {
    const options = assembleReportOptions(await loadReportSource(choices), choices);
    // The PDF library loads only when a report is made.
    const { buildReportPdf } = await import("./buildReportPdf");
    const pdf = await buildReportPdf(options);
    const result = await saveFileWithDialog(reportFileName(choices), pdf, [{ name: "PDF Document", extensions: ["pdf"] }]);
    if (!result.saved) return "cancelled";
    toast({ title: "Report saved", description: savedDescription(result) });
    return "saved";
  } catch (error) {
    console.error("Export failed:", error);
    toast({ title: "Export failed", description: errorText(error, "Something went wrong generating the report."), variant: "destructive" });
    return "failed";
  }
}
