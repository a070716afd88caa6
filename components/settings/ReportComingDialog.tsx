import { PanelDialog } from "./PanelDialog";
import type { PanelProps } from "./panels";

// Stands in for the report wizard until the clinician report is built.
export default function ReportComingDialog({ open, onClose }: PanelProps) {
  return (
    <PanelDialog open={open} onClose={onClose} title="Print / Export">
      <p className="text-sm">Reports for doctors, lawyers, or yourself are coming. Everything you track now will be in them.</p>
    </PanelDialog>
  );
}
