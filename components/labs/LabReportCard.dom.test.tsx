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
