// Takes documents in (picked, dropped or pasted), reads them on this device
// and holds what it found for review until the user approves it.
import { useRef, useState, type DragEvent } from "react";
import { Link } from "react-router";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { Card } from "@/components/ui/Card";
import type { ImportMode } from "@/lib/import/readDocument";
import type { EventDraft, LabHandover } from "@/lib/import/saveImported";
import { FileList } from "./FileList";
import { PasteDialog } from "./PasteDialog";
import { ReviewPanel } from "./ReviewPanel";
import { useDocumentImporter } from "./useDocumentImporter";

const PICKER_TYPES = ".pdf,.jpg,.jpeg,.png,.gif,.txt,.csv,.tsv,.html,.htm,.mhtml,.mht";

type Props = {
  mode?: ImportMode;
  aiEnabled?: boolean;
  onEventsExtracted: (events: EventDraft[]) => Promise<void> | void;
  onLabsExtracted: (labs: LabHandover) => Promise<void> | void;
  className?: string;
};

export function DocumentImporter({ mode = "auto", aiEnabled = false, onEventsExtracted, onLabsExtracted, className = "" }: Props) {
  const importer = useDocumentImporter({ mode, aiEnabled, onEventsExtracted, onLabsExtracted });
  const picker = useRef<HTMLInputElement>(null);
  const [dragging, setDragging] = useState(false);
  const [pasting, setPasting] = useState(false);
  const labMode = mode === "lab";

  const drop = (event: DragEvent) => {
    event.preventDefault();
    setDragging(false);
    void importer.addFiles([...event.dataTransfer.files]);
  };

  return (
    <div className={className}>
      <Card
        className={`space-y-3 p-6 text-center ${dragging ? "border-primary bg-primary/5" : ""}`}
        onDragOver={(event) => {
          event.preventDefault();
          setDragging(true);
        }}
        onDragLeave={() => setDragging(false)}
        onDrop={drop}
      >
        <h3 className="text-lg font-semibold">{labMode ? "🧪 Lab Result Parser" : "📄 Medical Document Parser"}</h3>
        <p className="text-sm text-muted-foreground">
          {labMode
            ? "Lab panels are read from the table itself and stored in your Lab Results at once — you can edit or delete them there."
            : "Visit notes, imaging and lab reports are read on this device; what is found waits on a review screen for your approval."}
        </p>
        <p className="text-sm">
          💡 <Link to="/demographics" className="text-primary underline">Fill out Demographics first</Link> — we use your name and birthday to filter personal info from results.
        </p>
        <div className="flex flex-wrap justify-center gap-2">
          <button type="button" className={buttonStyles.default} onClick={() => picker.current?.click()}>
            Choose Files
          </button>
          {!labMode && (
            <button type="button" className={buttonStyles.outline} onClick={() => setPasting(true)}>
              Paste Text
            </button>
          )}
        </div>
        <input
          ref={picker}
          type="file"
          multiple
          accept={PICKER_TYPES}
          className="sr-only"
          // Opened by the buttons above; not a Tab stop of its own, as it cannot be seen.
          tabIndex={-1}
          aria-label="Choose files to import"
          onChange={(event) => {
            const files = [...(event.target.files ?? [])];
            event.target.value = "";
            void importer.addFiles(files);
          }}
        />
        <p className="text-sm text-muted-foreground">or drag and drop files here</p>
        <p className="text-xs text-muted-foreground">Supports: PDF, Images (JPG, PNG), Text files • Max 50MB per file</p>
      </Card>
      <FileList files={importer.files} labMode={labMode} onRemove={importer.removeFile} />
      {/* In lab mode only the rows held for a look wait here. */}
      <ReviewPanel importer={importer} />
      {!labMode && <PasteDialog open={pasting} onOpenChange={setPasting} onParse={importer.parsePasted} />}
    </div>
  );
}
