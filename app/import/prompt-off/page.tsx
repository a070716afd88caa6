import { useEffect, useState } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { PageContainer } from "@/components/shell/PageContainer";
import { extractDocumentText } from "@/lib/documents/extract";
import { runRoute, type RouteNumber, type StepResult } from "@/lib/import/promptRoutes";
import { modelStartFailureText } from "@/lib/import/failureText";
import { messageOf } from "@/lib/import/readDocument";
import { downloadModel, generateText, getModelStatus, isModelLoaded, loadModel } from "@/lib/llm/modelControl";

type ModelState = "checking" | "downloading" | "loading" | "ready" | "error";

const ROUTES: ReadonlyArray<[RouteNumber, string]> = [
  [1, "Route 1 · Findings + dedupe"],
  [2, "Route 2 · Labs (no editorializing) + mark"],
  [3, "Route 3 · Deterministic lab parser"],
];

async function fileBase64(file: File): Promise<string> {
  const bytes = new Uint8Array(await file.arrayBuffer());
  let binary = "";
  for (let at = 0; at < bytes.length; at += 0x8000) binary += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
  return btoa(binary);
}

const seconds = (ms: number) => (ms / 1000).toFixed(1) + "s";

export default function PromptOffPage() {
  const [model, setModel] = useState<ModelState>("checking");
  const [file, setFile] = useState<File | null>(null);
  const [text, setText] = useState("");
  const [running, setRunning] = useState<RouteNumber | null>(null);
  const [steps, setSteps] = useState<StepResult[]>([]);
  const [error, setError] = useState("");

  useEffect(() => {
    let live = true;
    const set = (state: ModelState) => live && setModel(state);
    let modelPath: string | undefined;
    (async () => {
      if (isModelLoaded()) return set("ready");
      const status = await getModelStatus();
      modelPath = status?.path;
      if (!status) {
        set("error");
        if (live) setError("Not in the desktop app");
        return;
      }
      if (!status.downloaded) {
        set("downloading");
        await downloadModel();
      }
      set("loading");
      await loadModel();
      set("ready");
    })().catch((failure) => {
      set("error");
      if (live) setError(modelStartFailureText(failure, modelPath));
    });
    return () => {
      live = false;
    };
  }, []);

  const ready = model === "ready" && running === null;

  const pick = async (picked: File | undefined) => {
    if (!picked) return;
    setFile(picked);
    setSteps([]);
    setError("");
    setText("");
    try {
      const document = await extractDocumentText(await fileBase64(picked), picked.type, picked.name);
      setText(document.text);
    } catch (failure) {
      setError("Text extract failed: " + messageOf(failure));
    }
  };

  const run = async (route: RouteNumber) => {
    if (!text) {
      setError("Pick a file first");
      return;
    }
    setRunning(route);
    setSteps([]);
    setError("");
    try {
      await runRoute(route, text, (prompt, maxTokens) => generateText("", prompt, { maxTokens }), (step) => setSteps((list) => [...list, step]));
    } catch (failure) {
      setError(messageOf(failure));
    } finally {
      setRunning(null);
    }
  };

  const total = steps.reduce((sum, step) => sum + step.ms, 0);
  return (
    <PageContainer currentPage="import">
      <div className="mx-auto max-w-4xl space-y-4">
        <h1 className="text-2xl font-bold">🧪 Prompt-Off (throwaway harness)</h1>
        <p role="status">
          Three MedGemma routes, each timed. Model: {model}
          {model === "error" && error ? " — " + error : ""}
        </p>
        <label className="block">
          <span className="sr-only">Document to read</span>
          <input type="file" className="max-w-full" accept=".pdf,.txt,.png,.jpg,.jpeg" disabled={running !== null} onChange={(event) => void pick(event.target.files?.[0])} />
        </label>
        {file && (
          <p>
            {file.name} · {text.length} chars
          </p>
        )}
        <div className="flex flex-wrap gap-2">
          {ROUTES.map(([route, label]) => (
            <button key={route} type="button" className={buttonStyles.outline} disabled={!ready || !text} onClick={() => void run(route)}>
              {label}
            </button>
          ))}
        </div>
        {running !== null && <p role="status">⏳ running route{running}… (MedGemma is generating)</p>}
        {error && model !== "error" && <p role="alert">⚠️ {error}</p>}
        {steps.map((step) => (
          <section key={step.label} className="space-y-1">
            <h2 className="font-semibold">
              {step.label} — {seconds(step.ms)}
            </h2>
            <pre className="overflow-x-auto whitespace-pre-wrap rounded-md border bg-muted/40 p-3 text-sm">{step.text}</pre>
          </section>
        ))}
        {steps.length > 0 && <p>Total: {seconds(total)}</p>}
      </div>
    </PageContainer>
  );
}
