// The lab rows of the review: tick the real ones, fix a name, value, unit,
// reference range or flag, and set each file's collection date. Rows the
// parser could not read with confidence start unticked and say why.
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { noResultList } from "@/lib/import/readDocument";
import { canStore, type ReviewLab } from "@/lib/import/saveGate";
import { plural } from "@/lib/import/saveImported";
import { typedLabChange, type TypedLabBox } from "@/lib/import/typedLab";
import type { DocumentImporterState } from "./useDocumentImporter";

const CELL = "min-w-0 rounded border border-input bg-background px-2 py-1 text-sm";
const FLAG_CHOICES = [
  ["", "No flag"],
  ["L", "L"],
  ["H", "H"],
  ["LL", "LL"],
  ["HH", "HH"],
  ["CRITICAL", "Critical"],
  ["ABNORMAL", "Abnormal"],
] as const;
const TYPO_FALLBACK = "value looks unusually far from expected — please double-check it came through correctly";

const REFUSABLE: readonly TypedLabBox[] = ["value", "reference"];

const refusedBox = (row: ReviewLab) => REFUSABLE.find((box) => row._refused?.[box]);
const refusedId = (row: ReviewLab, box: TypedLabBox) => `${row._id}-${box}-refused`;

/** The id of the line saying why a row cannot be ticked. */
function whyNotStored(row: ReviewLab): string {
  const box = refusedBox(row);
  return box ? refusedId(row, box) : row._id + (row._held ? "-held" : "-no-value");
}

type TypedBoxProps = { row: ReviewLab; box: TypedLabBox; label: string; placeholder?: string; width: string; importer: DocumentImporterState };

/** A box whose text is read as numbers when typed (see `typedLabChange`); what was typed stays in it. */
function TypedBox({ row, box, label, placeholder, width, importer }: TypedBoxProps) {
  const refused = row._refused?.[box];
  return (
    <input
      aria-label={label}
      placeholder={placeholder}
      className={`${CELL} ${width}`}
      value={box === "value" ? row.value_text : row.reference_text}
      aria-invalid={refused ? true : undefined}
      aria-describedby={refused ? refusedId(row, box) : undefined}
      onChange={(e) => importer.editLab(row._id, typedLabChange(row, box, e.target.value))}
    />
  );
}

export function LabRows({ importer }: { importer: DocumentImporterState }) {
  const { labs, collectionDates, dateProblems, unreadCounts, reportNotes } = importer;
  if (labs.length === 0) return null;
  const included = labs.filter((lab) => lab._included).length;
  const byFile = new Map<string, ReviewLab[]>();
  for (const lab of labs) byFile.set(lab._filename, [...(byFile.get(lab._filename) ?? []), lab]);
  return (
    <section className="space-y-3" aria-label="Lab results to save">
      <div className="flex flex-wrap items-center gap-2">
        <h3 className="font-semibold">
          🧪 Lab Results ({included}/{labs.length})
        </h3>
        <button type="button" className={buttonStyles.outline} onClick={() => importer.includeAll(true)}>
          All
        </button>
        <button type="button" className={buttonStyles.outline} onClick={() => importer.includeAll(false)}>
          None
        </button>
      </div>
      <p className="text-sm text-muted-foreground">
        Uncheck any rows that aren't real labs (e.g. a panel name the medical parser confused for a test). Click a test name,
        value, unit, reference range or flag to edit it. Each file's collection date is the one the document prints — check it, or
        enter it where none was found, before approving.
      </p>
      {[...byFile].map(([filename, rows]) => {
        const undated = !collectionDates[filename] && dateProblems[filename];
        const problemId = `${rows[0]._id}-date-problem`;
        return (
          <div key={filename} className="space-y-2 rounded-md border p-3">
            <div className="flex flex-wrap items-center gap-3">
              <span className="font-medium">📄 {filename}</span>
              <span className="text-sm text-muted-foreground">
                {rows.filter((row) => row._included).length}/{rows.length} included
                {unreadCounts[filename] ? ` · ${plural(unreadCounts[filename], "more row")} that read like results could not be read` : ""}
                {reportNotes[filename] ? ` · no result for ${noResultList(reportNotes[filename])}` : ""}
              </span>
              <label className="ml-auto text-sm">
                Collection date:{" "}
                <input
                  type="date"
                  className={CELL}
                  value={collectionDates[filename] ?? ""}
                  aria-invalid={undated ? true : undefined}
                  aria-describedby={undated ? problemId : undefined}
                  onChange={(event) => importer.setCollectionDate(filename, event.target.value)}
                />
              </label>
              {undated && (
                <p id={problemId} className="basis-full text-sm font-medium text-destructive">
                  {undated}
                </p>
              )}
            </div>
            {rows.map((row) => (
              <div key={row._id} className="flex flex-wrap items-center gap-2">
                <input
                  type="checkbox"
                  className="h-5 w-5"
                  aria-label={"Include " + row.test_name}
                  aria-describedby={canStore(row) ? undefined : whyNotStored(row)}
                  disabled={!canStore(row)}
                  checked={row._included}
                  onChange={(event) => importer.editLab(row._id, { _included: event.target.checked })}
                />
                <input aria-label="Test name" className={CELL} value={row.test_name} onChange={(e) => importer.editLab(row._id, { test_name: e.target.value })} />
                <TypedBox row={row} box="value" label="Value" width="w-24" importer={importer} />
                <input aria-label="Unit" placeholder="unit" className={`${CELL} w-24`} value={row.unit} onChange={(e) => importer.editLab(row._id, { unit: e.target.value })} />
                <TypedBox row={row} box="reference" label="Reference range" placeholder="reference" width="w-28" importer={importer} />
                <select
                  aria-label="Flag"
                  className={`${CELL} ${row.is_abnormal ? "bg-red-100 font-semibold text-red-900" : ""}`}
                  value={row.flag}
                  onChange={(e) => importer.editLab(row._id, { flag: e.target.value, is_abnormal: e.target.value !== "" })}
                >
                  {FLAG_CHOICES.map(([value, label]) => (
                    <option key={value} value={value}>
                      {label}
                    </option>
                  ))}
                </select>
                {/* A held row says why it was held, which is also why it cannot be ticked yet. */}
                {REFUSABLE.map(
                  (box) =>
                    row._refused?.[box] && (
                      <p key={box} id={refusedId(row, box)} className="basis-full text-sm text-destructive">
                        {row._refused[box]}
                      </p>
                    ),
                )}
                {!canStore(row) && !refusedBox(row) && !row._held && (
                  <p id={row._id + "-no-value"} className="basis-full text-sm text-amber-800">
                    {row.test_name.trim()
                      ? "No value was read for this row: type it as printed to keep the row."
                      : "This row has no test name: type it to keep the row."}
                  </p>
                )}
                {row._held && (
                  <p id={row._id + "-held"} className="basis-full text-sm text-amber-800">
                    Held back: {row._held}.{" "}
                  {row._undatable
                    ? "The day it was drawn cannot be told from the document, so it is not saved from here: add it by hand on the Labs dashboard once you know the day."
                    : "Check it against your document, fix it and tick it to keep it."}
                    <span className="block text-muted-foreground">From the document: “{row.context}”</span>
                  </p>
                )}
                {row._drawn && (
                  <p className="basis-full text-sm text-muted-foreground">
                    Collected {row._drawn}, as its own column or collection line prints: saved as a report of that day.
                  </p>
                )}
                {row._included && row.needs_typo_check && (
                  <p className={`basis-full text-sm ${row.typo_check_severity === "critical" ? "text-red-700" : "text-amber-700"}`}>
                    Verify reading: {row.typo_check_reason || TYPO_FALLBACK}
                  </p>
                )}
              </div>
            ))}
          </div>
        );
      })}
    </section>
  );
}
