// Colours and icons of the timeline's event types and statuses.
import { Activity, AlertTriangle, Bed, FlaskConical, HeartPulse, Pill, Scissors, Stethoscope, type LucideIcon } from "lucide-react";
import { STATUS_COLORS, labelsOf } from "@/lib/records/timeline/medicalEvent";

const COLOR_CLASSES: Record<string, string> = {
  red: "bg-red-100 text-red-900 border-red-300",
  purple: "bg-purple-100 text-purple-900 border-purple-300",
  amber: "bg-amber-100 text-amber-900 border-amber-300",
  blue: "bg-blue-100 text-blue-900 border-blue-300",
  green: "bg-green-100 text-green-900 border-green-300",
  yellow: "bg-yellow-100 text-yellow-900 border-yellow-300",
  slate: "bg-slate-200 text-slate-900 border-slate-400",
  grey: "bg-gray-100 text-gray-900 border-gray-300",
};

const ICONS: Record<string, LucideIcon> = {
  diagnosis: Stethoscope,
  surgery: Scissors,
  hospitalization: Bed,
  treatment: HeartPulse,
  test: FlaskConical,
  medication: Pill,
  dismissed_findings: AlertTriangle,
};

export const typeClasses = (type: string) => COLOR_CLASSES[labelsOf(type).color] ?? COLOR_CLASSES.grey;
export const statusClasses = (status: string) => COLOR_CLASSES[STATUS_COLORS[status] ?? "grey"];

export function TypeIcon({ type, className = "h-5 w-5" }: { type: string; className?: string }) {
  const Icon = ICONS[type] ?? Activity;
  return <Icon aria-hidden className={className} />;
}
