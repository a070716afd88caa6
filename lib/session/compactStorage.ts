// On the desktop, local storage lies in the web view's SQLite files, whose log
// and freed space keep a value after it was overwritten. Once the values an
// earlier version kept in clear are sealed, the host rewrites those files so
// that no clear copy stays readable there. Each unlock does it again, so a copy
// the web view wrote after the last rewrite is caught the next time.
import { invoke, isDesktopApp } from "@/lib/host";
import { sealedWritesDone } from "./sealedValues";

export async function compactLocalStorage(): Promise<void> {
  if (!isDesktopApp()) return;
  try {
    await sealedWritesDone();
    const files = await invoke<number>("compact_local_storage");
    console.log(`🧹 Rewrote ${files} local-storage file(s)`);
  } catch (error) {
    console.warn("Rewriting the local-storage files did not complete (the next unlock tries again):", error);
  }
}
