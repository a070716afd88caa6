// The import page's side of the on-device model: the status asked every
// 3 s, the one-time download with its percentage, loading and unloading.
import { useCallback, useEffect, useRef, useState } from "react";
import {
  downloadModel,
  EXPECTED_MODEL_BYTES,
  getModelStatus,
  isModelLoaded,
  loadModel,
  unloadModel,
} from "@/lib/llm/modelControl";

export type BringUpState = "idle" | "downloading" | "loading" | "ready" | "failed";

const POLL_MS = 3_000;

export type ModelBringUp = {
  state: BringUpState;
  percent: number;
  resident: boolean | undefined;
  downloaded: boolean | undefined;
  // The user freed the model's memory: nothing is being set up, and the next
  // use loads the model again on its own.
  freed: boolean;
  bringUp: () => Promise<void>;
  unload: () => Promise<void>;
};

export function useModelBringUp(): ModelBringUp {
  const [state, setState] = useState<BringUpState>("idle");
  const [percent, setPercent] = useState(0);
  const [resident, setResident] = useState<boolean | undefined>(undefined);
  const [downloaded, setDownloaded] = useState<boolean | undefined>(undefined);
  const [freed, setFreed] = useState(false);
  const mounted = useRef(true);

  useEffect(() => {
    mounted.current = true;
    const poll = async () => {
      const status = await getModelStatus();
      if (!mounted.current) return;
      setResident(status ? status.loaded : undefined);
      setDownloaded(status ? status.downloaded : undefined);
      if (status?.loaded) setState("ready");
    };
    void poll();
    const timer = setInterval(() => void poll(), POLL_MS);
    return () => {
      mounted.current = false;
      clearInterval(timer);
    };
  }, []);

  const bringUp = useCallback(async () => {
    setFreed(false);
    if (isModelLoaded()) {
      setState("ready");
      return;
    }
    try {
      const status = await getModelStatus();
      if (!status) throw new Error("no model status");
      // A model the host already holds is ready as it is: no download, and no
      // "loading" step that would hide the uploader (and a file being read).
      if (!status.loaded) {
        if (!status.downloaded) {
          setState("downloading");
          setPercent(status.partial_bytes > 0 ? Math.floor((status.partial_bytes / EXPECTED_MODEL_BYTES) * 100) : 0);
          await downloadModel((progress) => setPercent(progress.pct));
        }
        setState("loading");
        await loadModel();
      }
      setResident(true);
      setState("ready");
    } catch (error) {
      console.error("MedGemma bring-up failed:", error);
      setState("failed");
    }
  }, []);

  const unload = useCallback(async () => {
    try {
      await unloadModel();
    } catch (error) {
      console.error("unload failed:", error);
    }
    setResident(false);
    setFreed(true);
    setState("idle");
  }, []);

  return { state, percent, resident, downloaded, freed, bringUp, unload };
}
