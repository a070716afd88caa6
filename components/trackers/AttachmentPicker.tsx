import { useEffect, useRef, useState } from "react";
import { FileText, X } from "lucide-react";
import { ATTACHMENT_ACCEPT, fileOf, isAllowedAttachment, isPdf, loadAttachment, NOT_ON_THIS_DEVICE, storeAttachments } from "@/lib/trackers/attachments";

type Props = {
  value: string[];
  /** Called with the new list; `added` holds keys stored by this change, so a cancelled form can drop them. */
  onChange: (keys: string[], added?: string[]) => void;
  label?: string;
  helpText?: string;
  maxFiles?: number;
  /** The tracker named in each blob key and linked record. */
  prefix?: string;
  /** The alert when more than `maxFiles` are chosen. */
  tooManyText?: (maxFiles: number) => string;
  /** The alert when a file cannot be stored. */
  failedText?: string;
};

const TOO_MANY = (maxFiles: number) => `Maximum ${maxFiles} attachments per event.`;

// `here`: this device holds the file (a synced entry can name one that has not arrived yet).
type Tile = { key: string; url: string | null; name: string; mime: string; size: number; here: boolean };

function useTiles(keys: readonly string[]): Tile[] {
  const [tiles, setTiles] = useState<Tile[]>([]);
  const joined = keys.join("|");
  useEffect(() => {
    let live = true;
    const urls: string[] = [];
    void (async () => {
      const loaded: Tile[] = [];
      for (const key of joined ? joined.split("|") : []) {
        try {
          const row = await loadAttachment(key);
          if (!row) continue;
          const file = fileOf(row);
          const mime = row.mime_type || "application/octet-stream";
          // Only kinds that cannot run script open in a tab.
          const safe = isAllowedAttachment({ type: mime, name: row.filename ?? "" });
          const url = file && safe ? URL.createObjectURL(file) : null;
          if (url) urls.push(url);
          loaded.push({ key, url, name: row.filename || "attachment", mime, size: row.size ?? 0, here: file !== undefined });
        } catch (error) {
          console.error("Failed to hydrate blob", error);
        }
      }
      if (live) setTiles(loaded);
    })();
    return () => {
      live = false;
      urls.forEach((url) => URL.revokeObjectURL(url));
    };
  }, [joined]);
  return tiles;
}

export function AttachmentPicker({
  value,
  onChange,
  label = "ECG strips, lab PDFs, photos (Optional)",
  helpText = "Attach ECG screenshots from your home device, lab result PDFs, or photos relevant to the event.",
  maxFiles = 10,
  prefix,
  tooManyText = TOO_MANY,
  failedText = "Could not save attachment. Try a smaller file.",
}: Props) {
  const input = useRef<HTMLInputElement>(null);
  const [uploading, setUploading] = useState(false);
  const tiles = useTiles(value);
  const full = value.length >= maxFiles;

  const choose = async (files: File[]) => {
    if (value.length + files.length > maxFiles) {
      window.alert(tooManyText(maxFiles));
      return;
    }
    if (files.some((file) => !isAllowedAttachment(file))) {
      window.alert("Only images (PNG, JPEG, …) and PDFs can be attached.");
      return;
    }
    setUploading(true);
    try {
      const added = await storeAttachments(files, prefix);
      onChange([...value, ...added], added);
    } catch (error) {
      console.error("Failed to save attachment(s):", error);
      window.alert(failedText);
    } finally {
      if (input.current) input.current.value = "";
      setUploading(false);
    }
  };

  return (
    <div className="space-y-2">
      <p className="text-sm font-medium">{label}</p>
      <p className="text-xs text-muted-foreground">{helpText}</p>
      <input
        ref={input}
        type="file"
        accept={ATTACHMENT_ACCEPT}
        multiple
        hidden
        onChange={(e) => void choose([...(e.target.files ?? [])])}
      />
      <button
        type="button"
        className="min-h-11 w-full rounded-md border border-dashed border-input px-4 text-sm disabled:opacity-50"
        disabled={full || uploading}
        onClick={() => input.current?.click()}
      >
        {uploading ? "Uploading…" : full ? `Max ${maxFiles} reached` : "Add image or PDF"}
      </button>
      {tiles.length > 0 && (
        <ul className="grid grid-cols-2 gap-2 sm:grid-cols-3">
          {tiles.map((tile) => (
            <li key={tile.key} className="relative rounded-md border border-border p-2 text-xs">
              <a href={tile.url ?? undefined} target="_blank" rel="noopener noreferrer" className="block">
                {isPdf(tile.mime) || !tile.url ? (
                  <FileText aria-hidden className="h-10 w-10" />
                ) : (
                  <img src={tile.url} alt="" className="h-32 w-full rounded object-cover" />
                )}
                <span className="block truncate">{tile.name}</span>
                <span className="text-muted-foreground">{tile.here ? `${Math.round(tile.size / 1024)} KB` : NOT_ON_THIS_DEVICE}</span>
              </a>
              <button
                type="button"
                aria-label={`Remove ${tile.name}`}
                className="absolute right-1 top-1 min-h-8 min-w-8 rounded-full bg-background/80"
                onClick={() => onChange(value.filter((k) => k !== tile.key))}
              >
                <X aria-hidden className="mx-auto h-4 w-4" />
              </button>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
