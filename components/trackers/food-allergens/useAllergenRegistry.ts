// The known-allergen registry as the page holds it: read when the page opens
// and again on `reload` (after a reaction is saved), written back whole on
// every change. A registry that could not be read
// is never written over (the write would drop allergens not seen).
import { useCallback, useEffect, useState } from "react";
import { toast } from "@/components/feedback";
import { EMPTY_REGISTRY, loadRegistry, saveRegistry, type KnownAllergen, type Registry } from "@/lib/trackers/known-allergens";

export function useAllergenRegistry() {
  const [registry, setRegistry] = useState<Registry>(EMPTY_REGISTRY);
  const [status, setStatus] = useState<"loading" | "ready" | "failed">("loading");
  const [refresh, setRefresh] = useState(0);

  useEffect(() => {
    let live = true;
    loadRegistry().then(
      (read) => {
        if (!live) return;
        setRegistry(read);
        setStatus("ready");
      },
      (error: unknown) => {
        console.error("Failed to load allergens:", error);
        if (live) setStatus("failed");
      },
    );
    return () => {
      live = false;
    };
  }, [refresh]);

  /** Writes the changed list; true once it is stored. */
  const change = async (allergens: KnownAllergen[]): Promise<boolean> => {
    if (status !== "ready") {
      toast({
        title: "❌ Save failed",
        description: "Your allergen list could not be read, so nothing was written. Reload the page and try again.",
        variant: "destructive",
      });
      return false;
    }
    const next = { ...registry, allergens };
    try {
      await saveRegistry(next);
    } catch (error) {
      console.error("Failed to save allergens:", error);
      toast({ title: "❌ Save failed", description: "Could not save allergen data. Please try again.", variant: "destructive" });
      return false;
    }
    setRegistry(next);
    toast({ title: "✅ Allergens updated", description: "Your allergen list has been saved." });
    return true;
  };

  const reload = useCallback(() => setRefresh((n) => n + 1), []);
  return { allergens: registry.allergens, loading: status === "loading", change, registry, reload };
}

export type AllergenRegistry = ReturnType<typeof useAllergenRegistry>;
