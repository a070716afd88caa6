import { VisualSettings } from "@/components/appearance/VisualSettings";
import { PanelDialog } from "./PanelDialog";
import type { PanelProps } from "./panels";

export default function VisualSettingsDialog({ open, onClose }: PanelProps) {
  return (
    <PanelDialog open={open} onClose={onClose} title="Visual Settings" widthClass="max-w-2xl">
      <VisualSettings />
    </PanelDialog>
  );
}
