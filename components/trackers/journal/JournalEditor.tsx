// The journal's editor: one page of text for a date and kind, pictures pasted
// into it stored as blobs, every change handed to the auto-save under the page
// it was typed on. A save applies what was typed to the page as stored then,
// and a merge that changes the page shows in the editor at once. The editor's
// DOM is its own (React renders none of it).
import { useEffect, useMemo, useRef, useState, type ClipboardEvent } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { useComposingHold } from "@/components/hooks/useComposingHold";
import { openEditedText, type EditedText, type TextView } from "@/lib/daily-data/editedText";
import { holdLock } from "@/lib/session/lockHolds";
import { onDataChanged } from "@/lib/store/changes";
import { isAllowedAttachment, loadAttachment } from "@/lib/trackers/attachments";
import { createAutoSave, type AutoSave, type SaveStatus } from "@/lib/trackers/journal-autosave";
import { imageMarker } from "@/lib/trackers/journal-log";
import { JOURNAL_CATEGORY, pageTextStore, samePage, storePastedImage, type PageKey } from "@/lib/trackers/journal-store";
import { editorText, insertAtCaret, isBlank, pageNodes, pictureElement, pictureNote, selectionIn, showText } from "./editorText";

export type JournalAutoSave = AutoSave<EditedText>;

/**
 * The page's auto-save. What waits is written at once when the window is
 * hidden or about to be left, and the profile's lock waits for it. An unload
 * cuts a write short, so while one runs the browser asks before leaving: a
 * person who stays keeps the words.
 */
export function useJournalAutoSave(): { autoSave: JournalAutoSave; status: SaveStatus } {
  const [status, setStatus] = useState<SaveStatus>("idle");
  const autoSave = useMemo(() => createAutoSave<EditedText>({ save: (_page, text) => text.save(), onStatus: setStatus }), []);
  useEffect(() => {
    const flush = () => void autoSave.flush();
    const flushWhenHidden = () => {
      if (document.visibilityState === "hidden") flush();
    };
    const beforeLeaving = (event: BeforeUnloadEvent) => {
      flush();
      if (autoSave.pending()) event.preventDefault();
    };
    window.addEventListener("beforeunload", beforeLeaving);
    window.addEventListener("pagehide", flush);
    document.addEventListener("visibilitychange", flushWhenHidden);
    const releaseLock = holdLock(() => (autoSave.pending() ? autoSave.flush() : undefined));
    return () => {
      window.removeEventListener("beforeunload", beforeLeaving);
      window.removeEventListener("pagehide", flush);
      document.removeEventListener("visibilitychange", flushWhenHidden);
      // Held until the last words are stored: a lock right after leaving the page waits for them.
      void autoSave.flush().finally(releaseLock);
    };
  }, [autoSave]);
  return { autoSave, status };
}

type Props = PageKey & { autoSave: JournalAutoSave; status: SaveStatus; label: string; placeholder?: string };

type Shown = { page: PageKey } | "loading" | "failed";

export function JournalEditor({ date, kind, autoSave, status, label, placeholder = "Start writing..." }: Props) {
  const ref = useRef<HTMLDivElement>(null);
  const [shown, setShown] = useState<Shown>("loading");
  const [attempt, setAttempt] = useState(0);
  const pastedUrls = useRef<string[]>([]);
  // The shown page's text as the store and the person change it.
  const edited = useRef<{ page: PageKey; text: EditedText } | null>(null);
  const { merged, handlers: holdWhileComposing } = useComposingHold(() =>
    edited.current?.text.refresh().catch((error) => console.error("Failed to show the merged journal page:", error)),
  );
  useEffect(() => () => pastedUrls.current.forEach((url) => URL.revokeObjectURL(url)), []);
  // Typed text belongs to the page in the editor, never to the one being loaded.
  const shownPage = typeof shown === "object" ? shown.page : null;

  useEffect(() => {
    const editor = ref.current!;
    const page = { date, kind };
    const urls: string[] = [];
    let current = true;
    // A picture a merge brought: a note until its image is read.
    const picture = (blobKey: string) => {
      const note = pictureNote(document, blobKey, "missing");
      void pageNodes(document, imageMarker(blobKey), loadAttachment, urls).then(([shownPicture]) => {
        if (note.isConnected) note.replaceWith(shownPicture);
      });
      return note;
    };
    // Only while this page is the one in the editor: a save still running after a switch shows nothing.
    const view: TextView = {
      selection: () => (current ? selectionIn(editor) : null),
      show: (text, selection) => {
        if (current) showText(editor, text, selection, picture);
      },
    };
    setShown("loading");
    const stopListening = onDataChanged((row) => {
      const ours = !row || (row.category === JOURNAL_CATEGORY && row.date === date && row.subcategory === kind);
      if (ours && current) merged();
    });
    void (async () => {
      let nodes: Node[];
      let text: EditedText;
      try {
        // A page just left is written before any page is read again.
        await autoSave.flush();
        text = await openEditedText(pageTextStore(page), view);
        nodes = await pageNodes(document, text.text(), loadAttachment, urls);
      } catch (error) {
        console.error("Failed to load journal content:", error);
        if (current) {
          editor.replaceChildren();
          setShown("failed");
        }
        return;
      }
      if (!current) return;
      editor.replaceChildren(...nodes);
      edited.current = { page, text };
      setShown({ page });
    })();
    return () => {
      current = false;
      edited.current = null;
      stopListening();
      void autoSave.flush();
      // Revoked once the next page has been drawn.
      setTimeout(() => urls.forEach((url) => URL.revokeObjectURL(url)), 0);
    };
  }, [date, kind, attempt, autoSave, merged]);

  // What the person changed goes into the page's text at once, so a merge landing next keeps it.
  // A picture stored after the editor moved on to another page changes nothing.
  const changed = (page = shownPage) => {
    const open = edited.current;
    if (!page || !open || !samePage(open.page, page)) return;
    open.text.edit(editorText(ref.current!), selectionIn(ref.current!)?.[1]);
    autoSave.change(page, open.text);
  };

  async function onPaste(event: ClipboardEvent<HTMLDivElement>) {
    const files = [...event.clipboardData.items]
      .filter((item) => item.kind === "file" && item.type.startsWith("image/"))
      .map((item) => item.getAsFile())
      .filter((file): file is File => file !== null);
    event.preventDefault();
    if (files.length === 0) {
      // Text only: pasted as plain text, so no outside markup or remote picture enters the page.
      document.execCommand("insertText", false, event.clipboardData.getData("text/plain"));
      return;
    }
    const page = shownPage;
    if (!page) return;
    for (const file of files) {
      try {
        if (!isAllowedAttachment(file)) throw new Error(`${file.type} pictures cannot be pasted.`);
        const key = await storePastedImage(page, file);
        const url = URL.createObjectURL(file);
        pastedUrls.current.push(url);
        insertAtCaret(ref.current!, pictureElement(document, key, url));
        changed(page);
        console.log("📸 Pasted and saved image:", key, file.size);
      } catch (error) {
        console.error("Failed to process pasted image:", error);
      }
    }
  }

  // Not while it still shows the page just left: the new page's words are on their way.
  const ready = shownPage !== null && shownPage.date === date && shownPage.kind === kind;
  return (
    <div className="relative">
      {status === "saving" && (
        <span className="absolute right-2 top-2 text-xs text-muted-foreground" aria-live="polite">
          Saving...
        </span>
      )}
      {status === "failed" && (
        <span className="absolute right-2 top-2 text-xs text-destructive" role="status">
          Not saved yet
        </span>
      )}
      {shown === "failed" && (
        <div role="alert" className="mb-2 flex flex-wrap items-center justify-between gap-2 rounded-md border border-destructive bg-destructive/10 p-3 text-sm">
          This page could not be loaded, so it cannot be edited now (nothing stored was changed).
          <button type="button" className={buttonStyles.outline} onClick={() => setAttempt((n) => n + 1)}>
            Try again
          </button>
        </div>
      )}
      <div
        ref={ref}
        role="textbox"
        aria-multiline="true"
        aria-label={label}
        aria-placeholder={placeholder}
        aria-busy={shown === "loading"}
        aria-readonly={!ready}
        tabIndex={0}
        contentEditable={ready}
        suppressContentEditableWarning
        data-placeholder={placeholder}
        className="min-h-[300px] whitespace-pre-wrap break-words rounded-md border border-input bg-background p-4 text-[16px] leading-[1.6] focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring empty:before:text-muted-foreground empty:before:content-[attr(data-placeholder)] focus:before:content-none"
        onInput={() => changed()}
        {...holdWhileComposing}
        onPaste={(event) => void onPaste(event)}
        onBlur={(event) => {
          if (isBlank(event.currentTarget)) event.currentTarget.replaceChildren();
        }}
      />
    </div>
  );
}
