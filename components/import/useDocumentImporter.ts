// The importer's state: files being read, the events and lab rows held for
// review, each file's collection date, and the save gate. Nothing reaches
// the store until the user approves it (lab mode stores its panels at once).
import { useCallback, useRef, useState } from "react";
import type { ImportedEvent } from "@/lib/documents/events/importedEvent";
import { extractMedicalEvents } from "@/lib/documents/events/extractMedicalEvents";
import {
  mainDate,
  messageOf,
  ownDraw,
  type DocumentReading,
  type ImportMode,
  type LabReading,
  type ReportNote,
} from "@/lib/import/readDocument";
import { splitLabTables, type PastedParts } from "@/lib/import/labTableLines";
import { plainLabText } from "@/lib/labs/plainText";
import { readDocumentAway, readPastedAway } from "@/lib/import/readAway";
import { pasteRefusal } from "@/lib/import/readingJobs";
import type { UnreadRows } from "@/lib/import/unreadRows";
import { catchAllEvent, parsePastedNotes, type PastedEvent } from "@/lib/import/pastedNotes";
import {
  abnormalLabEvent,
  canStore,
  findDuplicates,
  gateIsClear,
  gutCheck,
  labsByFile,
  savedMessage,
  undatedFiles,
  type GateResult,
  type ReviewLab,
} from "@/lib/import/saveGate";
import type { EventDraft, LabHandover } from "@/lib/import/saveImported";
import { loadDemographics } from "@/lib/records/demographics/storage";
import { bytesToBase64 } from "@/lib/session/base64";
import type { Demographics } from "@/lib/records/demographics/demographics";
import type { LabResult } from "@/lib/records/labs/labReport";
import { stampedId } from "@/lib/records/recordRows";
import { formatLocalDate } from "@/lib/store/constants";
import { chosenDateOrder } from "@/lib/settings/localization";

export type FileStatus = "uploading" | "processing" | "parsed" | "error";
export type FileEntry = {
  file: File;
  id: string;
  status: FileStatus;
  progress: number;
  startedAt?: number;
  parsedEvents: number;
  parsedLabCount: number;
  nameMismatch: boolean;
  // Lab mode: the results were found already saved, and the user chose not to save them again.
  keptOut?: boolean;
  // No collection date was read: the results wait in the review for one (lab mode stores nothing yet).
  heldForDate?: boolean;
  // Rows that read like results but that could not be read at all.
  unread?: UnreadRows;
  // Tests the report lists with no result ("QNS", "Cancelled").
  notes?: ReportNote[];
  // A saved page whose frame or component was not saved with it: it may show results that were not read.
  unsaved?: string;
  error?: string;
};
export type ReviewEvent = ImportedEvent | PastedEvent;

export const PASTED_NOTES = "Pasted Notes";
const UNREAD_LAB_TABLE =
  "This looks like a lab table, but none of its results could be read. Check that each result stands on one line with its test name, or add the results by hand from Add to Timeline.";
export const MAX_FILE_BYTES = 52_428_800;
const ACCEPTED_TYPES = new Set(["application/pdf", "image/jpeg", "image/png", "image/gif", "text/plain", "text/html", "text/csv", "text/tab-separated-values"]);
// Systems name a spreadsheet export's type differently ("application/vnd.ms-excel" on Windows, none at all on some): its name tells it.
const ACCEPTED_NAME = /\.(?:csv|tsv|txt|html?)$/i;
export const isAccepted = (file: File) => (ACCEPTED_TYPES.has(file.type) || ACCEPTED_NAME.test(file.name)) && file.size <= MAX_FILE_BYTES;

const random36 = (length: number) => Math.random().toString(36).slice(2, 2 + length).padEnd(length, "0");

// The report a file's results of one draw ("" for its main one) went into.
const panelKey = (filename: string, draw: string) => filename + "|" + draw;

const fileBase64 = async (file: File) => bytesToBase64(new Uint8Array(await file.arrayBuffer()));

async function demographicsOrNothing(): Promise<Demographics | null> {
  try {
    return (await loadDemographics()) ?? null;
  } catch (error) {
    console.warn("Could not read demographics, going on without them:", error);
    return null;
  }
}

export const toDraft = (event: ReviewEvent): EventDraft => ({
  id: event.id,
  type: event.type,
  title: event.title,
  date: event.date,
  description: event.description,
  status: event.status,
  tags: event.tags,
});

type Props = {
  mode: ImportMode;
  aiEnabled: boolean;
  onEventsExtracted: (events: EventDraft[]) => Promise<void> | void;
  onLabsExtracted: (labs: LabHandover) => Promise<void> | void;
};

export function useDocumentImporter({ mode, aiEnabled, onEventsExtracted, onLabsExtracted }: Props) {
  const [files, setFiles] = useState<FileEntry[]>([]);
  const [events, setEvents] = useState<ReviewEvent[]>([]);
  const [labs, setLabs] = useState<ReviewLab[]>([]);
  const [collectionDates, setCollectionDates] = useState<Record<string, string>>({});
  // Per file: why its collection date must be given, when none could be read.
  const [dateProblems, setDateProblems] = useState<Record<string, string>>({});
  // Per file: its rows that read like results but could not be read at all.
  const [unreadCounts, setUnreadCounts] = useState<Record<string, number>>({});
  // Per file, the tests it lists with no result ("QNS", "Cancelled").
  const [reportNotes, setReportNotes] = useState<Record<string, ReportNote[]>>({});
  // Why "Save Approved" could not save yet.
  const [saveProblem, setSaveProblem] = useState<string | null>(null);
  const [gate, setGate] = useState<GateResult | null>(null);
  // While lab mode waits on the gut-check: the answer of its dialog.
  const gateAnswer = useRef<((save: boolean) => void) | null>(null);
  // Lab mode: the report each file's panel (per draw) went into, which its held rows join once approved.
  const panelReports = useRef(new Map<string, string>());
  const [success, setSuccess] = useState<string | null>(null);
  const [reviewOpen, setReviewOpen] = useState(false);
  // Whether the model read anything now on review, or only the page's rules did.
  const [modelRead, setModelRead] = useState(false);
  const useModel = mode !== "lab" && aiEnabled;

  const update = (id: string, change: Partial<FileEntry>) =>
    setFiles((list) => list.map((entry) => (entry.id === id ? { ...entry, ...change } : entry)));

  // Rows read with confidence start ticked; held rows start unticked with
  // their reason. A row of another draw than most of its file keeps that
  // draw's date; the file's date field starts at the date most were drawn
  // on, or empty with the reason when the document gives none.
  const addReviewLabs = useCallback((filename: string, reading: LabReading, results: readonly LabResult[] = reading.labs) => {
    const stamp = Date.now();
    const main = mainDate(reading);
    const pending: Array<LabResult & Pick<ReviewLab, "_included" | "_held" | "_undatable">> = [
      ...results.map((result) => ({ ...result, _included: true })),
      ...reading.held.map(({ lab, reason, undatable }) => ({ ...lab, _included: false, _held: reason, ...(undatable ? { _undatable: true as const } : {}) })),
    ];
    const rows = pending.map((row, index): ReviewLab => {
      const drawn = ownDraw(row, main);
      return { ...row, ...(drawn ? { _drawn: drawn } : {}), _id: `lab-${stamp}-${index}-${random36(5)}`, _filename: filename };
    });
    if (rows.length === 0) return;
    setLabs((list) => [...list, ...rows]);
    setCollectionDates((dates) => (filename in dates ? dates : { ...dates, [filename]: main }));
    const problem = reading.dateProblem;
    if (problem) setDateProblems((problems) => ({ ...problems, [filename]: problem }));
    const unread = reading.unread?.count;
    if (unread) setUnreadCounts((counts) => ({ ...counts, [filename]: (counts[filename] ?? 0) + unread }));
    const notes = reading.notes;
    if (notes) setReportNotes((all) => ({ ...all, [filename]: [...(all[filename] ?? []), ...notes] }));
  }, []);

  // The gut-check dialog, answered with whether to save anyway.
  const askGate = (result: GateResult) =>
    new Promise<boolean>((resolve) => {
      gateAnswer.current = resolve;
      setGate(result);
    });
  const answerGate = (save: boolean) => {
    const answer = gateAnswer.current;
    gateAnswer.current = null;
    setGate(null);
    answer?.(save);
    return answer !== null;
  };

  // Lab mode stores a panel at once, one report per draw, unless its
  // results are already saved and the user goes back. Its held rows wait in
  // the review under its date.
  const storeLabPanel = async (filename: string, reading: DocumentReading): Promise<boolean> => {
    const main = mainDate(reading);
    const notRead = reading.held.length + (reading.unread?.count ?? 0);
    const draws = new Map<string, LabResult[]>();
    for (const result of reading.labs) {
      const draw = ownDraw(result, main) ?? "";
      draws.set(draw, [...(draws.get(draw) ?? []), result]);
    }
    const handovers = [...draws].map(([draw, results], index): LabHandover & { key: string } => ({
      key: panelKey(filename, draw),
      filename,
      date: draw || main,
      results,
      reportId: stampedId("lab-"),
      ...(index === 0 && notRead > 0 ? { notReadCount: notRead } : {}),
    }));
    try {
      const rows = handovers.flatMap((handover) => handover.results.map((result) => ({ result, fallbackDate: handover.date })));
      const duplicates = await findDuplicates(rows);
      if (duplicates.dupCount > 0 && !(await askGate({ ...duplicates, nameFiles: [] }))) return false;
    } catch (error) {
      console.error("Sanity gate errored — saving anyway:", error);
    }
    for (const { key, ...handover } of handovers) {
      await onLabsExtracted(handover);
      panelReports.current.set(key, handover.reportId!);
    }
    setCollectionDates((dates) => ({ ...dates, [filename]: main }));
    return true;
  };

  const processFile = async (entry: FileEntry) => {
    update(entry.id, { status: "processing", progress: 20, startedAt: Date.now() });
    try {
      const base64 = await fileBase64(entry.file);
      const details = await demographicsOrNothing();
      const reading = await readDocumentAway(base64, entry.file.type, entry.file.name, { mode, aiEnabled, details, dateOrder: chosenDateOrder() });
      // Lab mode stores nothing it cannot date: such a panel waits in the review for its date.
      const heldForDate = reading.dateProblem !== undefined && reading.labs.length + reading.held.length > 0;
      const stored = mode === "lab" && reading.labs.length > 0 && !heldForDate;
      const keptOut = stored && !(await storeLabPanel(entry.file.name, reading));
      update(entry.id, {
        status: "parsed",
        progress: 100,
        parsedEvents: reading.events.length,
        parsedLabCount: reading.labs.length + reading.held.length,
        nameMismatch: reading.nameMismatch,
        keptOut,
        heldForDate,
        unread: reading.unread,
        notes: reading.notes,
        unsaved: reading.unsaved,
      });
      setEvents((list) => [...list, ...reading.events]);
      if (useModel) setModelRead(true);
      // Lab mode has stored what it read with confidence; only held rows wait for a look.
      addReviewLabs(entry.file.name, reading, stored ? [] : reading.labs);
    } catch (error) {
      console.error("File processing error:", error);
      update(entry.id, { status: "error", progress: 0, error: "Failed to process document: " + messageOf(error) });
    }
  };

  const addFiles = async (picked: readonly File[]) => {
    const entries = picked.filter(isAccepted).map<FileEntry>((file) => ({
      file,
      id: `${Date.now()}-${Math.random()}`,
      status: "uploading",
      progress: 0,
      parsedEvents: 0,
      parsedLabCount: 0,
      nameMismatch: false,
    }));
    setFiles((list) => [...list, ...entries]);
    for (const entry of entries) await processFile(entry);
  };

  // Pasted notes go through the same review as a file. The lines of a lab
  // table (its rows, read or not, titles, column titles, date line) are not
  // read as notes.
  const parsePasted = async (text: string) => {
    const refused = pasteRefusal(text);
    if (refused) throw new Error(refused);
    let found: ReviewEvent[] = [];
    let parts: PastedParts;
    // The events of the notes as the reading made them, from the paste's dates read once.
    let noteEvents: PastedEvent[] | undefined;
    let labCount = 0;
    try {
      if (useModel) {
        found = await extractMedicalEvents(text, PASTED_NOTES, null, undefined, { validateWithLLM: true });
        setModelRead(true);
      }
      const dateOrder = chosenDateOrder();
      const pasted = await readPastedAway(text, dateOrder);
      const { reading } = pasted;
      labCount = reading.labs.length + reading.held.length;
      if (labCount > 0) addReviewLabs(PASTED_NOTES, reading);
      parts = pasted.parts;
      noteEvents = pasted.noteEvents;
      // The model may list a table's title or column titles as a finding too.
      const tableLines = new Set(parts.tableLines.map((line) => line.toLowerCase()));
      found = found.filter((event) => event.type === "lab" || !tableLines.has(event.title.replace(/^⚠️\s*/u, "").trim().toLowerCase()));
    } catch (error) {
      console.warn("Local NER text parsing failed, falling back to client-side:", error);
      parts = splitLabTables(plainLabText(text), []);
      found = parsePastedNotes(parts.notes);
    }
    const { notes } = parts;
    if (found.length === 0) found = noteEvents ?? parsePastedNotes(notes);
    // A lab table none of whose rows could be read is said so, never kept as an event.
    if (found.length === 0 && labCount === 0 && notes.trim() === "") throw new Error(UNREAD_LAB_TABLE);
    if (found.length === 0 && labCount === 0) found = [catchAllEvent(text)];
    setEvents((list) => [...list, ...found]);
    setReviewOpen(true);
  };

  const clearAll = () => {
    panelReports.current.clear();
    setFiles([]);
    setEvents([]);
    setLabs([]);
    setCollectionDates({});
    setDateProblems({});
    setUnreadCounts({});
    setReportNotes({});
    setSaveProblem(null);
    setModelRead(false);
  };

  // Results are never stored without the day they were drawn: the review asks for it.
  const undatedProblem = () => {
    const undated = undatedFiles(labs, collectionDates);
    if (undated.length === 0) return null;
    return `Enter the collection date of ${undated.join(", ")} before saving: results are not stored without the day the sample was taken.`;
  };

  const save = async () => {
    const problem = undatedProblem();
    setSaveProblem(problem);
    if (problem) return false;
    try {
      const groups = labsByFile(labs, collectionDates, unreadCounts).map(({ draw, ...group }) => {
        const reportId = panelReports.current.get(panelKey(group.filename, draw ?? ""));
        return reportId ? { ...group, reportId } : group;
      });
      for (const group of groups) await onLabsExtracted(group);
      const abnormal = groups.map((group) => abnormalLabEvent(group)).filter((event): event is EventDraft => event !== null);
      const drafts = [...events.map(toDraft), ...abnormal];
      if (drafts.length > 0) await onEventsExtracted(drafts);
      const labCount = groups.reduce((sum, group) => sum + group.results.length, 0);
      setSuccess(savedMessage(labCount, drafts.length, abnormal.length) || "All done!");
      setTimeout(() => setSuccess(null), 3_000);
      clearAll();
      setGate(null);
      setReviewOpen(false);
      return true;
    } catch (error) {
      console.error("❌ Error processing events and providers:", error);
      return false;
    }
  };

  /** Runs the gut-check; saves at once when nothing looks off. True when saved. */
  const approve = async (): Promise<boolean> => {
    const problem = undatedProblem();
    setSaveProblem(problem);
    if (problem) return false;
    try {
      const nameFiles = files.filter((entry) => entry.nameMismatch).map((entry) => entry.file.name);
      const result = await gutCheck(labs, collectionDates, nameFiles, formatLocalDate());
      if (!gateIsClear(result)) {
        setGate(result);
        return false;
      }
    } catch (error) {
      console.error("Sanity gate errored — saving anyway:", error);
    }
    return save();
  };

  const addOne = async (event: ReviewEvent) => {
    await onEventsExtracted([toDraft(event)]);
    setEvents((list) => list.filter((item) => item.id !== event.id));
  };

  return {
    files,
    events,
    labs,
    collectionDates,
    dateProblems,
    unreadCounts,
    reportNotes,
    saveProblem,
    gate,
    success,
    reviewOpen,
    modelRead,
    setReviewOpen,
    addFiles,
    parsePasted,
    clearAll,
    approve,
    save,
    addOne,
    closeGate: () => void answerGate(false),
    /** "Save anyway": a waiting lab panel is stored, else the approved review. */
    saveAnyway: () => {
      if (!answerGate(true)) void save();
    },
    removeFile: (id: string) => setFiles((list) => list.filter((entry) => entry.id !== id)),
    removeEvent: (id: string) => setEvents((list) => list.filter((event) => event.id !== id)),
    editEvent: (id: string, change: Partial<ReviewEvent>) =>
      setEvents((list) => list.map((event) => (event.id === id ? ({ ...event, ...change } as ReviewEvent) : event))),
    // A row that loses its value or name can no longer be kept.
    editLab: (id: string, change: Partial<ReviewLab>) =>
      setLabs((list) =>
        list.map((lab) => {
          if (lab._id !== id) return lab;
          const edited = { ...lab, ...change };
          return canStore(edited) ? edited : { ...edited, _included: false };
        }),
      ),
    includeAll: (included: boolean) => setLabs((list) => list.map((lab) => ({ ...lab, _included: included && canStore(lab) }))),
    setCollectionDate: (filename: string, date: string) => {
      setSaveProblem(null);
      setCollectionDates((dates) => ({ ...dates, [filename]: date }));
    },
  };
}

export type DocumentImporterState = ReturnType<typeof useDocumentImporter>;
