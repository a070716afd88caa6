// One lab report on the lab results page: its header with the timeline
// state and actions, and when expanded its table of values.
import { useState } from "react";
import { CalendarDays, ChevronDown, ChevronUp, ListPlus, AlertTriangle, Trash2 } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { Card } from "@/components/ui/Card";
import { notReadCount, shownRows, trendOf, type ShownReport, type ValueEdit } from "@/lib/labs/labDashboard";
import type { LabReport, LabResult } from "@/lib/records/labs/labReport";
import { COLUMNS, ResultRow } from "./ResultRow";

type Props = {
  shown: ShownReport;
  allReports: readonly LabReport[];
  abnormalOnly: boolean;
  expanded: boolean;
  onToggle: () => void;
  onPromote: (abnormalOnly: boolean) => void;
  onDelete: () => void;
  /** Resolves true once the report is moved; the typed date stays open otherwise. */
  onMove: (date: string) => Promise<boolean>;
  onEditValue: (index: number, edit: ValueEdit) => Promise<boolean>;
  onDeleteValue: (index: number) => void;
};


export function LabReportCard(props: Props) {
  const { shown, allReports, abnormalOnly, expanded } = props;
  const { report } = shown;
  const [editingIndex, setEditingIndex] = useState<number | null>(null);
  const [newDate, setNewDate] = useState<string | null>(null);
  const abnormal = report.results.filter((r) => r.is_abnormal).length;
  const notRead = notReadCount(report);
  const entries = report.addedToTimelineEntries ?? [];
  const last = entries[entries.length - 1];
  const moveTitle = `Promoted to timeline ${entries.length}× (most recent: ${last ? new Date(last.addedAt).toLocaleDateString() : ""})`;
  const saveDate = async () => {
    if (newDate && newDate !== report.date && !(await props.onMove(newDate))) return;
    setNewDate(null);
  };
  return (
    <Card className="p-3">
      <div className="flex flex-wrap items-center gap-2">
        <button type="button" className="min-w-0 flex-1 text-left font-semibold max-sm:basis-full" aria-expanded={expanded} onClick={props.onToggle}>
          {report.filename || "Lab report"}
        </button>
        {newDate === null ? (
          <span className="flex items-center gap-1 text-sm">
            {report.date}
            <button type="button" className="p-2" title="Edit report date" aria-label="Edit report date" onClick={() => setNewDate(report.date)}>
              <CalendarDays className="h-4 w-4" />
            </button>
          </span>
        ) : (
          <span className="flex items-center gap-1">
            <input type="date" aria-label="Report date" className="rounded border px-1" value={newDate} onChange={(e) => setNewDate(e.target.value)} />
            <button type="button" className={buttonStyles.default} onClick={() => void saveDate()}>
              Save date
            </button>
            <button type="button" className={buttonStyles.outline} onClick={() => setNewDate(null)}>
              Cancel
            </button>
          </span>
        )}
        <span className="text-sm">{report.results.length} tests</span>
        {abnormal > 0 && <span className="rounded-full bg-red-100 px-2 py-0.5 text-xs text-red-900">{abnormal} abnl</span>}
        {/* Rows nobody has read may hide abnormal results: such a report is never "Normal". */}
        {notRead > 0 && (
          <span title="Rows of this report printed without a value that could be read, or held back for a look" className="rounded-full bg-amber-100 px-2 py-0.5 text-xs text-amber-900">
            {notRead} not read
          </span>
        )}
        {abnormal === 0 && notRead === 0 && <span className="rounded-full bg-green-100 px-2 py-0.5 text-xs text-green-900">Normal</span>}
        {entries.length > 0 ? (
          <span title={moveTitle} className="rounded-full bg-green-100 px-2 py-0.5 text-xs text-green-900">
            ✓ on timeline
          </span>
        ) : (
          <span className="rounded-full bg-muted px-2 py-0.5 text-xs">not on timeline</span>
        )}
        <button type="button" className="p-2" title="Add all results to timeline" aria-label="Add all results to timeline" onClick={() => props.onPromote(false)}>
          <ListPlus className="h-4 w-4" />
        </button>
        {abnormal > 0 && (
          <button type="button" className="p-2" title="Add only abnormal results to timeline" aria-label="Add only abnormal results to timeline" onClick={() => props.onPromote(true)}>
            <AlertTriangle className="h-4 w-4" />
          </button>
        )}
        <button type="button" className="p-2" title="Delete this lab report" aria-label="Delete this lab report" onClick={props.onDelete}>
          <Trash2 className="h-4 w-4" />
        </button>
        <button type="button" className="p-2" aria-label={expanded ? "Collapse report" : "Expand report"} onClick={props.onToggle}>
          {expanded ? <ChevronUp className="h-4 w-4" /> : <ChevronDown className="h-4 w-4" />}
        </button>
      </div>
      {expanded && (
        // Roles kept explicit: a narrow screen draws the rows as blocks.
        <div className="relative mt-2 overflow-x-auto">
          <table role="table" className="w-full text-left text-sm max-sm:block">
            <thead role="rowgroup" className="max-sm:sr-only">
              <tr role="row">
                {COLUMNS.map((head) => (
                  <th role="columnheader" key={head} className="px-2 py-1">
                    {head}
                  </th>
                ))}
                <th role="columnheader" className="px-2 py-1">
                  <span className="sr-only">Actions</span>
                </th>
              </tr>
            </thead>
            <tbody role="rowgroup" className="max-sm:block">
              {shownRows(report, abnormalOnly).map(({ result, index }) => (
                <ResultRowFor
                  key={index}
                  {...{ result, index, report, allReports, editingIndex, setEditingIndex }}
                  onEditValue={props.onEditValue}
                  onDeleteValue={props.onDeleteValue}
                />
              ))}
            </tbody>
          </table>
        </div>
      )}
    </Card>
  );
}

type RowProps = {
  result: LabResult;
  index: number;
  report: LabReport;
  allReports: readonly LabReport[];
  editingIndex: number | null;
  setEditingIndex: (index: number | null) => void;
  onEditValue: (index: number, edit: ValueEdit) => Promise<boolean>;
  onDeleteValue: (index: number) => void;
};

function ResultRowFor({ result, index, report, allReports, editingIndex, setEditingIndex, onEditValue, onDeleteValue }: RowProps) {
  return (
    <ResultRow
      result={result}
      reportDate={report.date}
      trend={trendOf(allReports, result.test_name)}
      editing={editingIndex === index}
      onEdit={() => setEditingIndex(index)}
      onCancel={() => setEditingIndex(null)}
      onSave={(edit) => void onEditValue(index, edit).then((saved) => saved && setEditingIndex(null))}
      onDelete={() => onDeleteValue(index)}
    />
  );
}
