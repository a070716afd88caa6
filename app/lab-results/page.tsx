import { useCallback, useEffect, useMemo, useState } from "react";
import { Link } from "react-router";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { BackLink } from "@/components/hubs/BackLink";
import { LabReportCard } from "@/components/labs/LabReportCard";
import { PageContainer } from "@/components/shell/PageContainer";
import { Card } from "@/components/ui/Card";
import { ToggleSwitch } from "@/components/ui/ToggleSwitch";
import { UnreadableRowsNote } from "@/components/ui/UnreadableRowsNote";
import { confirmDialog } from "@/lib/feedback/confirm";
import {
  applyEdit,
  valueEditProblem,
  deleteShownReport,
  filterReports,
  loadShownReports,
  promoteReport,
  promotionMessage,
  writeShownReport,
  type ShownReport,
  type ValueEdit,
} from "@/lib/labs/labDashboard";
import { errorText } from "@/lib/feedback/errorText";

export default function LabResultsPage() {
  const [reports, setReports] = useState<ShownReport[]>([]);
  const [unreadable, setUnreadable] = useState(0);
  const [loaded, setLoaded] = useState<"no" | "yes" | "failed">("no");
  const [search, setSearch] = useState("");
  const [abnormalOnly, setAbnormalOnly] = useState(false);
  const [expanded, setExpanded] = useState<string | null>(null);

  const reload = useCallback(async () => {
    try {
      const read = await loadShownReports();
      setReports(read.records);
      setUnreadable(read.unreadable);
      setLoaded("yes");
    } catch (error) {
      console.error("Failed to load lab reports:", error);
      setLoaded("failed");
    }
  }, []);
  useEffect(() => void reload(), [reload]);

  const all = useMemo(() => reports.map((shown) => shown.report), [reports]);
  const shownList = filterReports(reports, search, abnormalOnly);

  const removeReport = async (shown: ShownReport) => {
    const ok = await confirmDialog({
      title: `Delete lab report "${shown.report.filename}"?`,
      description: `From ${shown.report.date}. This cannot be undone.`,
      confirmText: "Delete",
      destructive: true,
    });
    if (!ok) return;
    try {
      await deleteShownReport(shown);
      await reload();
    } catch (error) {
      console.error("Failed to delete lab report:", error);
      window.alert("Failed to delete report");
    }
  };

  const editValue = async (shown: ShownReport, index: number, edit: ValueEdit) => {
    const problem = valueEditProblem(edit);
    if (problem) {
      window.alert(problem);
      return false;
    }
    try {
      const results = shown.report.results.map((result, at) => (at === index ? applyEdit(result, edit) : result));
      await writeShownReport(shown, { ...shown.report, results });
      await reload();
      return true;
    } catch (error) {
      console.error("Failed to save edit:", error);
      window.alert("Failed to save edit: " + errorText(error));
      return false;
    }
  };

  const deleteValue = async (shown: ShownReport, index: number) => {
    const results = shown.report.results.filter((_, at) => at !== index);
    if (results.length === 0) return removeReport(shown);
    try {
      await writeShownReport(shown, { ...shown.report, results });
      await reload();
    } catch (error) {
      console.error("Failed to delete test:", error);
    }
  };

  const moveReport = async (shown: ShownReport, date: string) => {
    try {
      await writeShownReport(shown, { ...shown.report, date });
      await reload();
      return true;
    } catch (error) {
      console.error("Failed to move lab report:", error);
      window.alert("Failed to move lab report: " + errorText(error));
      return false;
    }
  };

  const promote = async (shown: ShownReport, onlyAbnormal: boolean) => {
    const outcome = await promoteReport(shown, onlyAbnormal);
    window.alert(promotionMessage(outcome));
    if (outcome.ok) await reload();
  };

  return (
    <PageContainer currentPage="manage">
      <div className="mx-auto max-w-5xl space-y-4">
        <header className="space-y-2">
          <h1 className="text-2xl font-bold">Lab Results</h1>
          <p className="text-muted-foreground">Upload lab reports, track trends, catch what "normal" is hiding</p>
          <div className="flex flex-wrap gap-2">
            <Link to="/add" className={buttonStyles.outline}>
              Add Result Manually
            </Link>
            <Link to="/import?mode=lab" className={buttonStyles.default}>
              Import from PDF (desktop)
            </Link>
          </div>
          <p className="text-sm">
            💡 <Link to="/demographics" className="text-primary underline">Fill out Demographics first</Link> — we filter your name and personal info from imported results.
          </p>
        </header>
        {reports.length > 0 && (
          <div className="flex flex-wrap items-center gap-4">
            <input
              type="search"
              aria-label="Search tests"
              placeholder="Search tests..."
              className="min-h-11 flex-1 rounded-md border border-input bg-background px-3 text-sm"
              value={search}
              onChange={(event) => setSearch(event.target.value)}
            />
            <span className="flex items-center gap-2">
              <ToggleSwitch id="abnormal-only" checked={abnormalOnly} onCheckedChange={setAbnormalOnly} label="Abnormal Only" />
              <label htmlFor="abnormal-only">Abnormal Only</label>
            </span>
          </div>
        )}
        <UnreadableRowsNote count={unreadable} noun={{ one: "lab report", many: "lab reports" }} />
        {loaded === "failed" && (
          <p role="alert" className="rounded-md border border-destructive px-3 py-2 text-sm">
            Your lab reports could not be read. Reload the page to try again.
          </p>
        )}
        {loaded === "yes" && reports.length === 0 && unreadable === 0 && (
          <Card className="p-6 text-center">
            <p className="font-semibold">No lab results yet</p>
            <p className="text-muted-foreground">Upload a lab report PDF to get started. Values, reference ranges, and trends tracked automatically.</p>
          </Card>
        )}
        {shownList.map((shown) => (
          <LabReportCard
            key={shown.report.id + shown.subcategory}
            shown={shown}
            allReports={all}
            abnormalOnly={abnormalOnly}
            expanded={expanded === shown.report.id}
            onToggle={() => setExpanded((id) => (id === shown.report.id ? null : shown.report.id))}
            onPromote={(only) => void promote(shown, only)}
            onDelete={() => void removeReport(shown)}
            onMove={(date) => moveReport(shown, date)}
            onEditValue={(index, edit) => editValue(shown, index, edit)}
            onDeleteValue={(index) => void deleteValue(shown, index)}
          />
        ))}
        <BackLink text="← Back to Manage" to="/manage" />
      </div>
    </PageContainer>
  );
}
