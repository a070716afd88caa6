import { DataManagementDialog } from "@/components/backup/DataManagementDialog";
import type { PanelProps } from "./panels";

export default function DataPanel({ onClose }: PanelProps) {
  return <DataManagementDialog onClose={onClose} />;
}
