// The photos and PDFs of one record, read once from this device's store;
// each opens in a new tab. Files not on this device are counted on the card.
import { useEffect, useState } from "react";
import { loadEvidenceFiles, type GarageEvidence } from "@/lib/evidence/garage";
import { fileOf, isPdf } from "@/lib/trackers/attachments";

type Shown = { key: string; name: string; url: string; pdf: boolean };

export function EvidenceFiles({ record }: { record: GarageEvidence }) {
  const [files, setFiles] = useState<Shown[] | undefined>(undefined);
  useEffect(() => {
    let urls: string[] = [];
    let current = true;
    loadEvidenceFiles(record)
      .then((blobs) => {
        const shown = blobs.flatMap((b) => {
          const file = fileOf(b);
          return file ? [{ key: b.blob_key, name: b.filename, url: URL.createObjectURL(file), pdf: isPdf(b.mime_type) }] : [];
        });
        urls = shown.map((s) => s.url);
        if (current) setFiles(shown);
      })
      .catch((error) => {
        console.error("Failed to load evidence images:", error);
        if (current) setFiles([]);
      });
    return () => {
      current = false;
      urls.forEach((url) => URL.revokeObjectURL(url));
    };
  }, [record]);
  if (files === undefined) return <p role="status">Loading images...</p>;
  return (
    <ul className="flex flex-wrap gap-2">
      {files.map((f) => (
        <li key={f.key}>
          <a href={f.url} target="_blank" rel="noopener noreferrer" className="block h-24 w-24 overflow-hidden rounded-md border border-border" aria-label={`Open ${f.name}`}>
            {f.pdf ? <span className="flex h-full items-center justify-center p-1 text-center text-xs">📄 {f.name}</span> : <img src={f.url} alt={f.name} className="h-full w-full object-cover" />}
          </a>
        </li>
      ))}
    </ul>
  );
}
