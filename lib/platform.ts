// Where the pages run, and saving or picking a file in whichever way the
// surroundings allow: the shell's dialogs in the desktop app, the browser's
// download, share and file input elsewhere.
import { isDesktopApp } from "@/lib/host";
import { dialog, fs, type FileFilter } from "@/lib/desktop";

export { isDesktopApp };
export type { FileFilter };

export function isWebBuild(): boolean {
  return !isDesktopApp();
}

const MOBILE_AGENT = /android|iphone|ipad|ipod/i;

export function isMobileDevice(): boolean {
  if (typeof window === "undefined") return false;
  if (MOBILE_AGENT.test(navigator.userAgent)) return true;
  return window.innerWidth < 768 && !window.matchMedia("(hover: hover)").matches;
}

export function isPhone(): boolean {
  if (typeof window === "undefined") return false;
  const agent = navigator.userAgent;
  return MOBILE_AGENT.test(agent) && !/ipad/i.test(agent) && window.innerWidth < 768;
}

export function isAppleTouchDevice(): boolean {
  return /iphone|ipod|ipad/i.test(navigator.userAgent) || (navigator.platform === "MacIntel" && navigator.maxTouchPoints > 1);
}

/** Where a saved file went: the place picked in the save dialog, the browser's downloads, or the share sheet. */
export type SavePlace = "chosen" | "downloads" | "shared";
export type SaveResult = { saved: boolean; location?: string; place?: SavePlace };
export type FileContent = string | Uint8Array | Blob;

export const SHARE_FAILED = "Couldn't save the file on this browser. Update to the latest Safari/iOS, or use the desktop app to export.";

function mediaTypeOf(filters?: FileFilter[]): string {
  const extension = filters?.[0]?.extensions[0]?.toLowerCase();
  if (extension === "pdf") return "application/pdf";
  if (extension === "json" || extension === "qvbackup") return "application/json";
  if (extension === "ics") return "text/calendar";
  return "application/octet-stream";
}

async function saveInDesktop(name: string, content: FileContent, filters?: FileFilter[]): Promise<SaveResult> {
  const path = await dialog.save({ defaultPath: name, ...(filters?.length ? { filters } : {}) });
  if (!path) return { saved: false };
  if (typeof content === "string") await fs.writeTextFile(path, content);
  else await fs.writeFile(path, content instanceof Blob ? new Uint8Array(await content.arrayBuffer()) : content);
  return { saved: true, location: path, place: "chosen" };
}

async function shareOnAppleTouch(name: string, blob: Blob): Promise<SaveResult> {
  if (typeof navigator.share === "function") {
    const file = new File([blob], name, { type: blob.type });
    if (!navigator.canShare || navigator.canShare({ files: [file] })) {
      try {
        await navigator.share({ files: [file], title: name });
        return { saved: true, location: name, place: "shared" };
      } catch (error) {
        if (error instanceof DOMException && error.name === "AbortError") return { saved: false };
      }
    }
  }
  throw new Error(SHARE_FAILED);
}

function download(name: string, blob: Blob): SaveResult {
  const address = URL.createObjectURL(blob);
  const link = document.createElement("a");
  link.href = address;
  link.download = name;
  link.style.display = "none";
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(address), 60_000);
  return { saved: true, location: name, place: "downloads" };
}

// File systems take names of at most 255 bytes, without separators or control characters.
const NAME_BYTES = 255;
const NOT_IN_A_NAME = /[\p{Cc}/\\]/gu;

/** The name as every file system takes it: no separator or control character, cut to 255 bytes before its extension. */
export function fileNameFor(name: string): string {
  const clean = name.replace(NOT_IN_A_NAME, "-");
  const bytes = new TextEncoder();
  if (bytes.encode(clean).length <= NAME_BYTES) return clean;
  const dot = clean.lastIndexOf(".");
  const extension = dot > 0 && clean.length - dot <= 16 ? clean.slice(dot) : "";
  let stem = "";
  const room = NAME_BYTES - bytes.encode(extension).length;
  for (const char of clean.slice(0, clean.length - extension.length)) {
    if (bytes.encode(stem + char).length > room) break;
    stem += char;
  }
  return stem + extension;
}

export async function saveFileWithDialog(given: string, content: FileContent, filters?: FileFilter[]): Promise<SaveResult> {
  const name = fileNameFor(given);
  if (isDesktopApp()) return saveInDesktop(name, content, filters);
  const blob =
    content instanceof Blob ? content : new Blob([content as BlobPart], { type: mediaTypeOf(filters) });
  if (isAppleTouchDevice()) return shareOnAppleTouch(name, blob);
  return download(name, blob);
}

export type PickedFile = { name: string; text: string };

export async function pickBackupFile(): Promise<PickedFile | undefined> {
  if (isDesktopApp()) {
    const chosen = await dialog.open();
    const path = Array.isArray(chosen) ? chosen[0] : chosen;
    if (!path) return undefined;
    const name = path.split(/[\\/]/).pop() || "backup";
    return { name, text: await fs.readTextFile(path) };
  }
  return new Promise((resolve) => {
    const input = document.createElement("input");
    input.type = "file";
    input.accept = ".qvbackup,.json,application/json";
    input.style.display = "none";
    // A dismissed picker fires "cancel" in current browsers; without it the
    // promise simply stays open until the next pick.
    input.addEventListener("cancel", () => {
      input.remove();
      resolve(undefined);
    });
    input.addEventListener("change", async () => {
      const file = input.files?.[0];
      input.remove();
      resolve(file ? { name: file.name, text: await file.text() } : undefined);
    });
    document.body.appendChild(input);
    input.click();
  });
}
