// The "File New Evidence" form. What was typed and picked stays until filing
// has succeeded.
import { useEffect, useRef, useState } from "react";
import { X } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { TagInput } from "@/components/trackers/TagInput";
import { Card } from "@/components/ui/Card";
import { EVIDENCE_TYPES, QUICK_TAGS, canFile, fileEvidence, type EvidenceDraft } from "@/lib/evidence/garage";
import { isAllowedAttachment, isPdf } from "@/lib/trackers/attachments";
import { formatLocalDate } from "@/lib/store";
import { QUICK_TAG_STYLES } from "./quickTagStyles";
import { entryDateProblem } from "@/lib/dateRules";

const INPUT = "min-h-11 w-full rounded-md border border-input bg-background px-3 py-2 text-sm";
const emptyDraft = (): EvidenceDraft => ({ title: "", description: "", date: formatLocalDate(), provider: "", category: "other", tags: [] });
const QUICK = new Set<string>(QUICK_TAGS.map((q) => q.tag));

function Preview({ file, onRemove }: { file: File; onRemove: () => void }) {
  const [url, setUrl] = useState<string>();
  useEffect(() => {
    const made = URL.createObjectURL(file);
    setUrl(made);
    return () => URL.revokeObjectURL(made);
  }, [file]);
  return (
    <li className="relative h-24 w-24 overflow-hidden rounded-md border border-border">
      {isPdf(file.type) || !url ? <span className="flex h-full items-center justify-center p-1 text-center text-xs">📄 {file.name}</span> : <img src={url} alt={file.name} className="h-full w-full object-cover" />}
      <button type="button" className="absolute right-0 top-0 rounded-bl-md bg-background/90 p-1" aria-label={`Remove ${file.name}`} onClick={onRemove}>
        <X className="h-4 w-4" aria-hidden="true" />
      </button>
    </li>
  );
}

export function EvidenceForm({ onFiled }: { onFiled: () => void }) {
  const [draft, setDraft] = useState<EvidenceDraft>(emptyDraft);
  const [files, setFiles] = useState<File[]>([]);
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const input = useRef<HTMLInputElement>(null);
  const quick = draft.tags.filter((t) => QUICK.has(t));
  const other = draft.tags.filter((t) => !QUICK.has(t));

  const pick = (list: FileList | null) => {
    const chosen = [...(list ?? [])];
    const allowed = chosen.filter(isAllowedAttachment);
    setError(allowed.length < chosen.length ? "Only images (PNG, JPEG, …) and PDFs can be attached." : null);
    setFiles((f) => [...f, ...allowed]);
  };

  const file = async () => {
    const dateProblem = entryDateProblem(draft.date);
    setError(dateProblem ?? null);
    if (dateProblem) return;
    setSaving(true);
    try {
      await fileEvidence(draft, files);
      console.log("🔥 Evidence filed");
      setDraft(emptyDraft());
      setFiles([]);
      onFiled();
    } catch (failure) {
      console.error("Failed to save evidence:", failure);
      setError("Couldn't file this evidence. Nothing was lost — try again.");
    } finally {
      setSaving(false);
    }
  };

  return (
    <Card className="space-y-4 p-4">
      <label className="block space-y-1 text-sm">
        <span className="font-medium">What happened?</span>
        <input className={INPUT} placeholder='e.g., "Told me it was anxiety, again"' value={draft.title} onChange={(e) => setDraft({ ...draft, title: e.target.value })} />
      </label>
      <div className="grid gap-3 sm:grid-cols-2">
        <label className="block space-y-1 text-sm">
          <span className="font-medium">When did this happen?</span>
          <input type="date" className={INPUT} value={draft.date} onChange={(e) => setDraft({ ...draft, date: e.target.value || formatLocalDate() })} />
        </label>
        <label className="block space-y-1 text-sm">
          <span className="font-medium">Provider (optional)</span>
          <input className={INPUT} value={draft.provider} onChange={(e) => setDraft({ ...draft, provider: e.target.value })} />
        </label>
      </div>
      <fieldset className="space-y-1 text-sm">
        <legend className="font-medium">Type of evidence</legend>
        <div className="flex flex-wrap gap-2">
          {EVIDENCE_TYPES.map((t) => (
            <button key={t.value} type="button" aria-pressed={draft.category === t.value} className={draft.category === t.value ? buttonStyles.default : buttonStyles.outline} onClick={() => setDraft({ ...draft, category: t.value })}>
              <span aria-hidden="true">{t.icon}</span> {t.label}
            </button>
          ))}
        </div>
      </fieldset>
      <label className="block space-y-1 text-sm">
        <span className="font-medium">The receipts (describe what happened)</span>
        <textarea className={INPUT} rows={4} placeholder="What did they say? What actually happened? Why does this matter?" value={draft.description} onChange={(e) => setDraft({ ...draft, description: e.target.value })} />
      </label>
      <fieldset className="space-y-2 text-sm">
        <legend className="font-medium">Quick tags</legend>
        <div className="flex flex-wrap gap-2">
          {QUICK_TAGS.map((q) => {
            const on = quick.includes(q.tag);
            return (
              <button key={q.tag} type="button" aria-pressed={on} className={`min-h-11 rounded-full border px-3 ${on ? QUICK_TAG_STYLES[q.colour] : "border-input"}`} onClick={() => setDraft({ ...draft, tags: [...(on ? quick.filter((t) => t !== q.tag) : [...quick, q.tag]), ...other] })}>
                {q.label}
              </button>
            );
          })}
        </div>
        <TagInput value={other} onChange={(tags) => setDraft({ ...draft, tags: [...quick, ...tags] })} placeholder="Add custom tags..." />
      </fieldset>
      <div className="space-y-2 text-sm">
        <span className="block font-medium" id="garage-upload-label">Upload evidence (photos, screenshots)</span>
        <button
          type="button"
          aria-describedby="garage-upload-label"
          className="flex w-full flex-col items-center rounded-md border-2 border-dashed border-input p-6 text-center hover:bg-accent"
          onClick={() => input.current?.click()}
          onDragOver={(e) => e.preventDefault()}
          onDrop={(e) => {
            e.preventDefault();
            pick(e.dataTransfer.files);
          }}
        >
          <span className="font-medium">Click to upload or drag and drop</span>
          <span className="text-xs text-muted-foreground">JPG, PNG, GIF, PDF — your receipts, your proof</span>
        </button>
        <input ref={input} type="file" accept="image/*,.pdf" multiple hidden onChange={(e) => (pick(e.target.files), (e.target.value = ""))} />
        {files.length > 0 && (
          <ul className="flex flex-wrap gap-2">
            {files.map((f, i) => <Preview key={`${f.name}-${i}`} file={f} onRemove={() => setFiles(files.filter((_, j) => j !== i))} />)}
          </ul>
        )}
      </div>
      {error && <p role="alert" className="text-sm text-destructive">{error}</p>}
      <button type="button" className={buttonStyles.default} disabled={!canFile(draft) || saving} onClick={() => void file()}>
        {saving ? "Filing..." : "File Evidence"}
      </button>
    </Card>
  );
}
