// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from "vitest";
import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { LabReportCard } from "./LabReportCard";

afterEach(cleanup);

const report = { id: "r1", date: "2026-03-01", filename: "labs.pdf", results: [], addedDate: "" };

function renderCard(onMove: (date: string) => Promise<boolean>) {
  const none = () => {};
  render(
    <LabReportCard
      shown={{ report, subcategory: "lab-report-r1" }}
      allReports={[report]}
      abnormalOnly={false}
      expanded={false}
      onToggle={none}
      onPromote={none}
      onDelete={none}
      onMove={onMove}
      onEditValue={async () => true}
      onDeleteValue={none}
    />,
  );
  fireEvent.click(screen.getByRole("button", { name: "Edit report date" }));
  fireEvent.change(screen.getByLabelText("Report date"), { target: { value: "2026-02-20" } });
  fireEvent.click(screen.getByRole("button", { name: "Save date" }));
}

describe("a lab report's date", () => {
  it("keeps the typed date open when the move is not saved", async () => {
    const onMove = vi.fn(async () => false);
    renderCard(onMove);
    await waitFor(() => expect(onMove).toHaveBeenCalledWith("2026-02-20"));
    expect((screen.getByLabelText("Report date") as HTMLInputElement).value).toBe("2026-02-20");
  });

  it("closes the date box once the move is saved", async () => {
    renderCard(async () => true);
    await waitFor(() => expect(screen.queryByLabelText("Report date")).toBeNull());
  });
});

describe("a lab report's summary badge", () => {
  const result = (test_name: string, value: number | null, value_text: string, is_abnormal = false) => ({
    test_name,
    value,
    value_text,
    unit: "",
    reference_low: null,
    reference_high: null,
    reference_text: "",
    flag: is_abnormal ? "H" : "",
    is_abnormal,
    context: "",
    confidence: 1,
  });
  it.each([
    ["every row read and in range", [result("Sodium", 139, "139")], undefined, ["Normal"]],
    ["a word result", [result("HCV Antibody", null, "Non-Reactive")], undefined, ["Normal"]],
    ["a note stored where its result should be", [result("HCV Antibody", null, "See Note"), result("Lead", null, "Pending")], undefined, ["2 not read"]],
    ["rows stored without a value", [result("Sodium", null, "—"), result("Potassium", null, "")], undefined, ["2 not read"]],
    ["rows held back from the report", [result("Sodium", 139, "139")], 3, ["3 not read"]],
    ["abnormal and unread rows", [result("Glucose", 212, "212", true), result("Sodium", null, "")], 1, ["1 abnl", "2 not read"]],
  ])("%s", (_, results, notReadCount, badges) => {
    const shown = { report: { ...report, results, ...(notReadCount ? { notReadCount } : {}) }, subcategory: "lab-results-r1" };
    const none = () => {};
    render(
      <LabReportCard
        {...{ shown, allReports: [shown.report], abnormalOnly: false, expanded: false }}
        {...{ onToggle: none, onPromote: none, onDelete: none, onDeleteValue: none }}
        onMove={async () => true}
        onEditValue={async () => true}
      />,
    );
    const texts = screen.getAllByText(/^(?:Normal|\d+ abnl|\d+ not read)$/).map((badge) => badge.textContent);
    expect(texts).toEqual(badges);
  });
});
