// One value of a lab report's table, with its trend, and its edit row.
import { useState } from "react";
import { Pencil, Trash2 } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { NumberInput } from "@/components/trackers/FormControls";
import { startingEdit, type Trend, type ValueEdit } from "@/lib/labs/labDashboard";
import type { LabResult } from "@/lib/records/labs/labReport";

const ARROWS = { up: "↑", down: "↓", stable: "→" } as const;
// On a narrow screen each result stands as a block of labelled lines, so no
// column is cut off; the labels come from the cells' data-label.
const CELL =
  "px-2 py-1 align-top max-sm:flex max-sm:items-start max-sm:gap-2 max-sm:py-0.5 max-sm:before:w-20 max-sm:before:shrink-0 max-sm:before:font-medium max-sm:before:content-[attr(data-label)]";
const ROW = "max-sm:block max-sm:border-b max-sm:py-2";

export const COLUMNS = ["Test", "Result", "Unit", "Reference", "Date", "Flag", "Trend"] as const;
const INPUT = "w-full min-w-16 rounded border border-input bg-background px-1 py-0.5 text-sm";
const dash = (text: string | number | null | undefined) => (text === null || text === undefined || text === "" ? "—" : text);

function flagColor(flag: string): string {
  const upper = flag.toUpperCase();
  if (upper.includes("H") || upper === "CRITICAL") return "bg-red-100 text-red-900";
  if (upper.includes("L")) return "bg-blue-100 text-blue-900";
  return "bg-amber-100 text-amber-900";
}

type EditProps = { result: LabResult; date: string; onSave: (edit: ValueEdit) => void; onCancel: () => void };

function EditRow({ result, date, onSave, onCancel }: EditProps) {
  const [edit, setEdit] = useState<ValueEdit>(() => startingEdit(result, date));
  const field = (key: keyof ValueEdit, label: string, props: Record<string, string> = {}) => (
    <input aria-label={label} className={INPUT} value={edit[key]} onChange={(e) => setEdit({ ...edit, [key]: e.target.value })} {...props} />
  );
  // Typed numbers are read when saving (see `valueEditProblem`); the box says at once what it cannot read.
  const number = (key: "value" | "low" | "high", label: string, placeholder?: string) => (
    <div className="min-w-0 flex-1">
      <NumberInput aria-label={label} placeholder={placeholder} value={edit[key]} onChange={(text) => setEdit({ ...edit, [key]: text })} />
    </div>
  );
  return (
    <tr role="row" className={`${ROW} bg-muted/40`}>
      <td role="cell" data-label="Test" className={CELL}>{field("testName", "Test name")}</td>
      <td role="cell" data-label="Result" className={CELL}>{number("value", "Value")}</td>
      <td role="cell" data-label="Unit" className={CELL}>{field("unit", "Unit")}</td>
      <td role="cell" data-label="Reference" className={CELL}>
        <div className="flex gap-1">
          {number("low", "Reference low", "Low")}
          {number("high", "Reference high", "High")}
        </div>
      </td>
      <td role="cell" data-label="Date" className={CELL}>{field("date", "Date", { type: "date" })}</td>
      <td role="cell" data-label="Flag" className={CELL}>{field("flag", "Flag", { placeholder: "L/H/LL" })}</td>
      <td role="cell" data-label="" className={CELL} colSpan={2}>
        <div className="flex gap-1">
          <button type="button" className={buttonStyles.default} onClick={() => onSave(edit)}>
            Save
          </button>
          <button type="button" className={buttonStyles.outline} onClick={onCancel}>
            Cancel
          </button>
        </div>
      </td>
    </tr>
  );
}

type Props = {
  result: LabResult;
  reportDate: string;
  trend: Trend | null;
  editing: boolean;
  onEdit: () => void;
  onSave: (edit: ValueEdit) => void;
  onCancel: () => void;
  onDelete: () => void;
};

export function ResultRow({ result, reportDate, trend, editing, onEdit, onSave, onCancel, onDelete }: Props) {
  if (editing) return <EditRow result={result} date={reportDate} onSave={onSave} onCancel={onCancel} />;
  return (
    <tr role="row" className={`${ROW} ${result.is_abnormal ? "bg-red-50" : ""}`}>
      <td role="cell" data-label="Test" className={CELL}>{dash(result.test_name)}</td>
      <td role="cell" data-label="Result" className={`${CELL} ${result.is_abnormal ? "font-bold text-red-700" : ""}`}>{dash(result.value_text || result.value)}</td>
      <td role="cell" data-label="Unit" className={CELL}>{dash(result.unit)}</td>
      <td role="cell" data-label="Reference" className={CELL}>{dash(result.reference_text)}</td>
      <td role="cell" data-label="Date" className={CELL}>{result.date ?? reportDate}</td>
      <td role="cell" data-label="Flag" className={CELL}>
        {result.flag ? <span className={`rounded px-1.5 py-0.5 text-xs font-semibold ${flagColor(result.flag)}`}>{result.flag}</span> : "—"}
      </td>
      <td role="cell" data-label="Trend" className={CELL}>{trend ? `${ARROWS[trend.direction]} ${trend.values.join(" → ")}` : "—"}</td>
      <td role="cell" data-label="" className={CELL}>
        <div className="flex">
          <button type="button" className="p-2" title="Edit" aria-label={"Edit " + result.test_name} onClick={onEdit}>
            <Pencil className="h-4 w-4" />
          </button>
          <button type="button" className="p-2" title="Delete test" aria-label={"Delete test " + result.test_name} onClick={onDelete}>
            <Trash2 className="h-4 w-4" />
          </button>
        </div>
      </td>
    </tr>
  );
}
