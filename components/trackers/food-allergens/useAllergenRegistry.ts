// The known-allergen registry as the page holds it: read when the page opens,
// again on `reload` (after a reaction is saved) and after a merge, and each
// change made on the list as stored at the save. A registry that could not be
// read is never written over (the write would drop allergens not seen).
import { useCallback, useEffect, useState } from "react";
import { toast } from "@/components/feedback";
import { onDataChanged } from "@/lib/store/changes";
import { changeRegistry, EMPTY_REGISTRY, loadRegistry, REGISTRY_KEY, type KnownAllergen, type Registry } from "@/lib/trackers/known-allergens";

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

  useEffect(
    () =>
      onDataChanged((row) => {
        if (!row || row.date === undefined || row.date === REGISTRY_KEY.date) setRefresh((n) => n + 1);
      }),
    [],
  );

  /** Makes `edit` of the list as stored; true once it is stored. */
  const change = async (edit: (allergens: KnownAllergen[]) => KnownAllergen[]): Promise<boolean> => {
    if (status !== "ready") {
      toast({
        title: "❌ Save failed",
        description: "Your allergen list could not be read, so nothing was written. Reload the page and try again.",
        variant: "destructive",
      });
      return false;
    }
    let written: Registry;
    try {
      written = await changeRegistry(edit);
    } catch (error) {
      console.error("Failed to save allergens:", error);
      toast({ title: "❌ Save failed", description: "Could not save allergen data. Please try again.", variant: "destructive" });
      return false;
    }
    setRegistry(written);
    toast({ title: "✅ Allergens updated", description: "Your allergen list has been saved." });
    return true;
  };

  const reload = useCallback(() => setRefresh((n) => n + 1), []);
  return { allergens: registry.allergens, loading: status === "loading", change, registry, reload };
}

export type AllergenRegistry = ReturnType<typeof useAllergenRegistry>;
