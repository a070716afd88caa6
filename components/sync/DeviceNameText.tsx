import { useState } from "react";
import { shownName } from "@/lib/sync/peerText";

// A paired device's name on one line; a long one is cut, and pressing it shows it whole.
export function DeviceNameText({ name }: { name: string }) {
  const [whole, setWhole] = useState(false);
  const cut = shownName(name);
  if (cut === name) return <p className="truncate font-medium">{name}</p>;
  return (
    <button
      type="button"
      aria-expanded={whole}
      title={whole ? undefined : name}
      onClick={() => setWhole(!whole)}
      className={`block max-w-full text-left font-medium focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring ${whole ? "break-words" : "truncate"}`}
    >
      {whole ? name : cut}
      <span className="sr-only">{whole ? " (show less)" : " (show the whole name)"}</span>
    </button>
  );
}
