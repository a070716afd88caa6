// The review screen: what was found, held until the user approves it, with
// the gut-check dialog before anything is saved.
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { SimpleDialog } from "@/components/ui/SimpleDialog";
import { plural } from "@/lib/import/saveImported";
import { EventCard } from "./EventCard";
import { LabRows } from "./LabRows";
import type { DocumentImporterState } from "./useDocumentImporter";

function counts(events: number, labs: number, eventWord: string, labWord: string, join: string): string {
  const parts = [events > 0 ? plural(events, eventWord) : "", labs > 0 ? plural(labs, labWord) : ""].filter(Boolean);
  return parts.join(join);
}

function GateDialog({ importer }: { importer: DocumentImporterState }) {
  const gate = importer.gate;
  if (!gate) return null;
  const files = gate.nameFiles;
  return (
    <SimpleDialog
      open
      onOpenChange={(open) => !open && importer.closeGate()}
      title="Quick gut-check before saving"
      description="Nothing's saved yet — a couple of things looked off. Your call."
    >
      {gate.dupCount > 0 && (
        <div className="rounded-md border border-amber-400 bg-amber-50 p-3 text-sm text-amber-900">
          <p className="font-semibold">⚠️ Possible duplicate{gate.dupCount > 1 ? "s" : ""}</p>
          <p>
            {gate.dupCount} of these result{gate.dupCount === 1 ? " is" : "s are"} already in your records
            {gate.dupExamples.length > 0 ? " — e.g. " + gate.dupExamples.join("; ") : ""}. Saving again would double-count them on
            your trends.
          </p>
        </div>
      )}
      {files.length > 0 && (
        <div className="rounded-md border border-amber-400 bg-amber-50 p-3 text-sm text-amber-900">
          <p className="font-semibold">⚠️ A name doesn't match your demographics</p>
          <p>
            A name on {files.length === 1 ? <strong>{files[0]}</strong> : `${files.length} of these files`} doesn't match your
            demographics — sure {files.length === 1 ? "it's" : "they're"} yours and not a family member's?
          </p>
        </div>
      )}
      <div className="flex justify-end gap-2">
        <button type="button" className={buttonStyles.outline} onClick={importer.closeGate}>
          Go back
        </button>
        <button type="button" className={buttonStyles.default} onClick={importer.saveAnyway}>
          Save anyway
        </button>
      </div>
    </SimpleDialog>
  );
}

export function ReviewPanel({ importer }: { importer: DocumentImporterState }) {
  const { reviewOpen: open, setReviewOpen: setOpen } = importer;
  const { events, labs } = importer;
  const included = labs.filter((lab) => lab._included).length;
  return (
    <>
      {!open && (events.length > 0 || labs.length > 0) && (
        <section className="mt-4 space-y-2 rounded-lg border border-primary p-4" aria-label="Found in your documents">
          <h3 className="text-lg font-semibold">🎉 Found {counts(events.length, labs.length, "medical event", "lab result", " + ")}!</h3>
          <p>Review and approve before they're saved to your timeline + Lab Results. Anything you uncheck won't be saved.</p>
          <div className="flex gap-2">
            <button type="button" className={buttonStyles.default} onClick={() => setOpen(true)}>
              Review
            </button>
            <button type="button" className={buttonStyles.outline} onClick={importer.clearAll}>
              Clear All
            </button>
          </div>
        </section>
      )}
      <SimpleDialog
        open={open && !importer.gate}
        onOpenChange={setOpen}
        widthClass="max-w-4xl"
        title={["Review & Approve", counts(events.length, 0, "event", "lab", ""), counts(0, labs.length, "event", "lab", "")].filter(Boolean).join(" · ")}
      >
        <div role="note" className="rounded-md border border-amber-400 bg-amber-50 p-3 text-sm text-amber-900">
          {importer.modelRead ? (
            <>
              <p className="font-semibold">AI analysis — verify before you trust it</p>
              <p>
                The on-device model can miss findings or misread the document. Dates, values and diagnoses may be wrong: check
                each one against your original document.
              </p>
            </>
          ) : (
            <>
              <p className="font-semibold">Read by fixed rules, not AI — verify before you trust it</p>
              <p>
                AI parsing was off, so the importer's own rules for lab tables and notes read these. They can misread an unusual
                layout: dates, values, units and ranges may be wrong. Check each one against your original document.
              </p>
            </>
          )}
        </div>
        {events.map((event) => (
          <EventCard
            key={event.id}
            event={event}
            onChange={(change) => importer.editEvent(event.id, change)}
            onAdd={() => void importer.addOne(event)}
            onSkip={() => importer.removeEvent(event.id)}
          />
        ))}
        <LabRows importer={importer} />
        <p className="text-sm">
          ⚠️ Please check these against your original document before saving. The {importer.modelRead ? "AI reader" : "reader"} is
          helpful but not perfect — verify anything you’ll rely on or share with your doctors.
        </p>
        {importer.saveProblem && (
          <p role="alert" className="text-sm font-medium text-destructive">
            {importer.saveProblem}
          </p>
        )}
        <div className="flex flex-wrap justify-end gap-2">
          <button type="button" className={buttonStyles.outline} onClick={() => setOpen(false)}>
            Continue Editing
          </button>
          <button type="button" className={buttonStyles.default} onClick={() => void importer.approve()}>
            Save Approved {counts(events.length, included, "event", "lab", " · ")}
          </button>
        </div>
      </SimpleDialog>
      <GateDialog importer={importer} />
      {importer.success && (
        <div role="status" className="fixed inset-x-0 top-1/3 z-50 mx-auto w-fit rounded-lg bg-green-600 p-6 text-center text-white shadow-lg">
          <p className="text-2xl font-bold">🎉 SUCCESS! 🎉</p>
          <p>{importer.success}</p>
        </div>
      )}
    </>
  );
}
