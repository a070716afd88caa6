import { useEffect, useState } from "react";
import { Link, useSearchParams } from "react-router";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { BackLink } from "@/components/hubs/BackLink";
import { useIsMobileDevice } from "@/components/hooks/useIsMobileDevice";
import { AiParsingBlock } from "@/components/import/AiParsingBlock";
import { DocumentImporter } from "@/components/import/DocumentImporter";
import { useModelBringUp } from "@/components/import/useModelBringUp";
import { PageContainer } from "@/components/shell/PageContainer";
import { Card } from "@/components/ui/Card";
import { readAiEnabled, writeAiEnabled } from "@/lib/import/aiSwitch";
import { plural, saveImportedEvents, saveImportedLabReport, type EventDraft, type LabHandover } from "@/lib/import/saveImported";
import { registerNativeRunner } from "@/lib/llm/nativeRunner";

function DesktopOnly() {
  return (
    <PageContainer currentPage="import">
      <Card className="mx-auto max-w-xl space-y-3 p-6">
        <h1 className="text-xl font-semibold">Desktop-only feature</h1>
        <p>Importing medical records from PDFs is desktop-only for now.</p>
        <p>What you can still do on this phone:</p>
        <ul className="list-disc pl-6">
          <li>
            Add events and lab results by hand from <Link to="/add" className="text-primary underline">Add to Timeline</Link>
          </li>
          <li>
            View and filter your full timeline from <Link to="/timeline" className="text-primary underline">Timeline</Link>
          </li>
          <li>
            View lab trends from <Link to="/lab-results" className="text-primary underline">Labs</Link>
          </li>
        </ul>
        <p>Upload PDFs from your desktop when you're ready — everything syncs to the same local database.</p>
      </Card>
    </PageContainer>
  );
}

const NB = "\u00a0";

export default function ImportPage() {
  const mobile = useIsMobileDevice();
  const [params] = useSearchParams();
  const labMode = params.get("mode") === "lab";
  const model = useModelBringUp();
  const [aiEnabled, setAiEnabled] = useState(false);
  const [eventTotal, setEventTotal] = useState(0);
  const [labTotal, setLabTotal] = useState(0);
  const [eventMessage, setEventMessage] = useState("");
  const [labMessage, setLabMessage] = useState("");
  const { bringUp } = model;

  useEffect(() => {
    registerNativeRunner();
    if (readAiEnabled()) {
      setAiEnabled(true);
      void bringUp();
    }
  }, [bringUp]);

  const switchAi = (on: boolean) => {
    writeAiEnabled(on);
    setAiEnabled(on);
    if (on) void bringUp();
  };

  const saveEvents = async (events: EventDraft[]) => {
    const saved = await saveImportedEvents(events);
    setEventTotal((total) => total + saved);
    setEventMessage(`${saved} ${saved === 1 ? "event" : "events"} saved to timeline`);
  };
  const saveLabs = async (labs: LabHandover) => {
    const saved = await saveImportedLabReport(labs);
    if (labs.results.length === 0) return;
    setLabTotal((total) => total + saved);
    // A report some of whose rows could not be read never passes for complete.
    const notRead = saved > 0 && labs.notReadCount ? `; ${plural(labs.notReadCount, "more row")} of ${labs.filename} could not be read — check against the document` : "";
    setLabMessage(`${plural(saved, "lab result")} saved to Labs dashboard${notRead}`);
  };

  if (mobile) return <DesktopOnly />;
  const importerShown = labMode || !aiEnabled || model.state === "ready" || (model.state === "idle" && model.freed);
  return (
    <PageContainer currentPage="import">
      <div className="mx-auto max-w-4xl space-y-4">
        <header className="space-y-2">
          <h1 className="text-2xl font-bold">{labMode ? "Import Lab Results" : "Import Medical Records"}</h1>
          {labMode ? (
            <p className="text-muted-foreground">
              Lab panels are read straight from the PDF's table on this computer — everything runs locally and nothing leaves
              this device.
            </p>
          ) : (
            <p className="text-muted-foreground">
              Visit notes, imaging reports and lab panels are read on this computer — everything runs locally and nothing leaves
              this device. <Link to="/import?mode=lab" className="text-primary underline">Use the lab-only importer</Link>
            </p>
          )}
        </header>
        {eventMessage && (
          <p role="status">
            {eventMessage}
            {eventTotal > 0 && (
              <>
                {" "}
                {eventTotal} total this session — <Link to="/timeline" className="text-primary underline">view timeline</Link>
              </>
            )}
          </p>
        )}
        {labMessage && (
          <div role="status" className="flex flex-wrap items-center gap-2">
            <p>
              {labMessage}
              {labTotal > 0 && ` ${labTotal} total lab${labTotal === 1 ? "" : "s"} this session — review and edit dates on the Labs dashboard.`}
            </p>
            <Link to="/lab-results" className={buttonStyles.outline}>
              Open Lab Results
            </Link>
          </div>
        )}
        <section className="space-y-2">
          <h2 className="text-xl font-semibold">{labMode ? "Upload Lab Panels" : "Upload Medical Records"}</h2>
          <p className="text-muted-foreground">
            {labMode
              ? "Drop lab report PDFs; their values, ranges and flags are stored in your Lab Results as soon as they are read."
              : "Drop PDFs or text files, or paste notes; you review everything that is found before it is saved."}
          </p>
          <p className="text-sm">
            <strong>Large records import best in pieces.</strong> Each file is read up to about the first 50{NB}pages
            (~100,000 characters); split longer records into smaller PDFs.
          </p>
        </section>
        {!labMode && <AiParsingBlock enabled={aiEnabled} onEnabledChange={switchAi} model={model} />}
        {importerShown ? (
          <DocumentImporter
            mode={labMode ? "lab" : "auto"}
            aiEnabled={aiEnabled}
            onEventsExtracted={saveEvents}
            onLabsExtracted={saveLabs}
          />
        ) : (
          <Card className="p-6 text-center text-muted-foreground">
            {model.state === "failed"
              ? "The AI model setup failed. Retry above, switch AI parsing off to import lab panels, or add events by hand from Add to Timeline."
              : "Setting up the AI model — the uploader unlocks automatically once it’s ready. (Prefer not to wait? Switch AI parsing off above to import lab panels now, or add events by hand.)"}
          </Card>
        )}
        <BackLink text="← Back to Manage" to="/manage" />
      </div>
    </PageContainer>
  );
}
