// The journal: one page of writing per day and kind, saved by itself while
// the user writes, and the whole journal exported as one Markdown file.
import { useState } from "react";
import { BookOpen, Brain, Download, Heart, MessageCircle, Sparkles } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { Card } from "@/components/ui/Card";
import { DateBar } from "@/components/trackers/DateBar";
import { saveFileWithDialog } from "@/lib/platform";
import { exportFileName, JOURNAL_KINDS, journalMarkdown, type JournalKindId } from "@/lib/trackers/journal-log";
import { allPages } from "@/lib/trackers/journal-store";
import { longDate, todayDate } from "@/lib/trackers/when";
import { JournalEditor, useJournalAutoSave } from "./JournalEditor";

const KIND_ICON: Record<JournalKindId, typeof BookOpen> = {
  main: BookOpen,
  "brain-dump": Brain,
  therapy: MessageCircle,
  "gratitude-wins": Heart,
  creative: Sparkles,
};

const SHOWN_KINDS = JOURNAL_KINDS.filter((kind) => kind.shown);

export function JournalPage() {
  const [date, setDate] = useState(todayDate);
  const [kindId, setKindId] = useState<JournalKindId>("main");
  const [search, setSearch] = useState("");
  const [exporting, setExporting] = useState(false);
  const { autoSave, status } = useJournalAutoSave();
  const kind = JOURNAL_KINDS.find((k) => k.id === kindId)!;
  const KindIcon = KIND_ICON[kind.id];

  async function exportJournal() {
    setExporting(true);
    try {
      // What was typed within the last second belongs in the file too.
      await autoSave.flush();
      const rows = await allPages();
      if (rows.length === 0) {
        window.alert("No journal entries to export.");
        return;
      }
      const now = new Date();
      await saveFileWithDialog(exportFileName(now), journalMarkdown(rows, now), [{ name: "Markdown", extensions: ["md"] }]);
      console.log("📖 Journal exported successfully");
    } catch (error) {
      console.error("Export failed:", error);
      window.alert("Failed to export journal. Please try again.");
    } finally {
      setExporting(false);
    }
  }

  return (
    <div className="space-y-4">
      <header className="space-y-1 text-center">
        <h1 className="flex items-center justify-center gap-2 text-2xl font-bold">
          <BookOpen aria-hidden className="h-7 w-7" />
          📖 Journal & Documentation
        </h1>
        <p className="text-muted-foreground">Your unified journaling space with optional subdivisions for thoughts, gratitude, and wins</p>
      </header>
      <DateBar date={date} onChange={setDate} dayIsToday />
      <div className="flex flex-wrap items-center gap-2">
        <input
          type="search"
          aria-label="Search your journal entries"
          placeholder="Search your journal entries..."
          value={search}
          onChange={(e) => setSearch(e.target.value)}
          className="min-h-11 min-w-0 flex-1 rounded-md border border-input bg-background px-3 text-sm"
        />
        <button type="button" className={buttonStyles.outline} disabled={exporting} onClick={() => void exportJournal()}>
          <Download aria-hidden className="h-4 w-4" />
          {exporting ? "Exporting..." : "Export"}
        </button>
      </div>
      <Card className="p-2">
        <div role="group" aria-label="Kind of journal" className="grid grid-cols-2 gap-2 sm:grid-cols-4">
          {SHOWN_KINDS.map((k) => {
            const Icon = KIND_ICON[k.id];
            return (
              <button key={k.id} type="button" aria-pressed={k.id === kindId} className={k.id === kindId ? buttonStyles.default : buttonStyles.outline} onClick={() => setKindId(k.id)}>
                <Icon aria-hidden className="h-4 w-4" />
                {k.label}
              </button>
            );
          })}
        </div>
      </Card>
      <Card className="space-y-3 p-4">
        <div className="flex flex-wrap items-start justify-between gap-2 text-sm">
          <p className="flex items-center gap-2 font-medium">
            <KindIcon aria-hidden className="h-4 w-4" />
            {kind.description}
          </p>
          <p className="text-muted-foreground">💡 Tip: Paste images directly while typing (Ctrl+V)</p>
        </div>
        <JournalEditor date={date} kind={kind.id} autoSave={autoSave} status={status} label={`${kind.label} journal, ${longDate(date)}`} placeholder={kind.placeholder} />
      </Card>
    </div>
  );
}
