// The "Processing Files" list: each file's size, state and elapsed time.
import { useEffect, useState } from "react";
import { X } from "lucide-react";
import { noResultList } from "@/lib/import/readDocument";
import { plural } from "@/lib/import/saveImported";
import type { FileEntry } from "./useDocumentImporter";

function elapsedLine(startedAt: number, now: number): string {
  const seconds = Math.max(0, Math.floor((now - startedAt) / 1000));
  const clock = `${Math.floor(seconds / 60)}:${String(seconds % 60).padStart(2, "0")} elapsed — `;
  if (seconds > 240) return clock + "Still working. Very long documents can take five minutes or more on CPU. Nothing is stuck.";
  if (seconds > 120) return clock + "Still working — this is a long document. It has not stalled.";
  if (seconds > 45) return clock + "Still working. Local parsing is slower than a cloud service, and nothing leaves this device.";
  return clock + "MedGemma reads the whole document on your machine, so this takes a moment.";
}

function useClock(running: boolean): number {
  const [now, setNow] = useState(() => Date.now());
  useEffect(() => {
    if (!running) return;
    const timer = setInterval(() => setNow(Date.now()), 1_000);
    return () => clearInterval(timer);
  }, [running]);
  return now;
}

/** What a file's rows that could not be read at all say, or nothing. */
function unreadLine(unread: FileEntry["unread"]): string {
  if (!unread) return "";
  const flagged = unread.flagged > 0 ? ` (${unread.flagged} of them flagged)` : "";
  const rows = unread.count === 1 ? "1 more row that looks like a result" : `${unread.count} more rows that look like results`;
  return ` ${rows}${flagged} could not be read: check ${unread.count === 1 ? "it" : "them"} against the document.`;
}

/** The tests the report lists without a result, and what it prints instead, or nothing. */
function notesLine(notes: FileEntry["notes"]): string {
  if (!notes?.length) return "";
  return ` The report gives no result for ${noResultList(notes)}.`;
}

function parsedLine(entry: FileEntry, labMode: boolean): string {
  return foundLine(entry, labMode) + unreadLine(entry.unread) + notesLine(entry.notes) + (entry.unsaved ? ` ${entry.unsaved}` : "");
}

function foundLine(entry: FileEntry, labMode: boolean): string {
  if (labMode) {
    const found = "✅ Found " + plural(entry.parsedLabCount, "lab result");
    if (entry.heldForDate) return found + " — not saved yet: no collection date was found in it. Enter the date in the review to save them.";
    return entry.keptOut ? found + " — not saved again, as they are already in your records." : found;
  }
  return (
    "✅ Found " +
    plural(entry.parsedEvents, "medical event") +
    (entry.parsedLabCount > 0 ? " + " + plural(entry.parsedLabCount, "lab result") : "") +
    (entry.heldForDate ? " — no collection date was found in it: enter the date in the review." : "")
  );
}

const Badge = ({ children, title }: { children: string; title?: string }) => (
  <span title={title} className="rounded-full border px-2 py-0.5 text-xs font-medium">
    {children}
  </span>
);

type Props = { files: readonly FileEntry[]; labMode: boolean; onRemove: (id: string) => void };

export function FileList({ files, labMode, onRemove }: Props) {
  const now = useClock(files.some((entry) => entry.status === "processing"));
  if (files.length === 0) return null;
  return (
    <section className="mt-4 space-y-2" aria-label="Processing files">
      <h3 className="font-semibold">Processing Files ({files.length})</h3>
      <ul className="space-y-2">
        {files.map((entry) => (
          <li key={entry.id} className="rounded-md border p-3">
            <div className="flex flex-wrap items-center gap-2">
              <span className="font-medium">{entry.file.name}</span>
              <span className="text-sm text-muted-foreground">{(entry.file.size / 1024 / 1024).toFixed(2)} MB</span>
              {entry.status === "parsed" && <Badge>Parsed</Badge>}
              {entry.nameMismatch && <Badge title="Your name wasn't found on this document">Name?</Badge>}
              {entry.status === "error" && <Badge>Error</Badge>}
              <button type="button" className="ml-auto p-2" aria-label={"Remove " + entry.file.name} onClick={() => onRemove(entry.id)}>
                <X className="h-4 w-4" />
              </button>
            </div>
            {entry.status !== "error" && <progress className="w-full" max={100} value={entry.progress} aria-label={entry.file.name + " progress"} />}
            <p className="text-sm" role={entry.status === "error" ? "alert" : undefined}>
              {entry.status === "processing" && (
                <>
                  🧠 Analyzing document with NER + section parsing...
                  <br />
                  {entry.startedAt !== undefined && elapsedLine(entry.startedAt, now)}
                </>
              )}
              {entry.status === "parsed" && parsedLine(entry, labMode)}
              {entry.status === "error" && "❌ " + entry.error}
            </p>
          </li>
        ))}
      </ul>
    </section>
  );
}
