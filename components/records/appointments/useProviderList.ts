// The saved providers, for the forms that pick one.
import { useEffect, useState } from "react";
import type { Provider } from "@/lib/records/providers/provider";
import { loadProviders } from "@/lib/records/providers/storage";

export function useProviderList(): Provider[] {
  const [providers, setProviders] = useState<Provider[]>([]);
  useEffect(() => {
    let live = true;
    loadProviders().then(
      (list) => live && setProviders(list),
      (error: unknown) => console.error("Failed to load providers:", error),
    );
    return () => {
      live = false;
    };
  }, []);
  return providers;
}

export const PROVIDER_GONE = "That provider no longer exists — pick another.";

/** The provider as saved right now, or undefined when it was deleted meanwhile. */
export async function currentProvider(id: string): Promise<Provider | undefined> {
  return (await loadProviders()).find((p) => p.id === id);
}
