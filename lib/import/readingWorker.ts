// The importer's reading, away from the page: a long report or a long
// pasted line is read here while the page goes on answering. The model,
// which only the page can reach, is asked through the page.
import { registerLlmRunner } from "@/lib/llm/runner";
import { needsPage, runReading, type FromWorker, type ToWorker } from "./readingJobs";

type Scope = { postMessage(message: FromWorker): void; addEventListener(type: "message", listener: (event: MessageEvent<ToWorker>) => void): void };
const scope = self as unknown as Scope;

let modelReady = false;
let asked = 0;
const answers = new Map<number, (answer: string | null) => void>();

registerLlmRunner({
  isReady: () => modelReady,
  run: (system, user, options) =>
    new Promise((resolve) => {
      const asking = ++asked;
      answers.set(asking, resolve);
      scope.postMessage({ type: "ask", asking, system, user, options });
    }),
});

async function answer(id: number, read: ReturnType<typeof runReading>) {
  try {
    scope.postMessage({ type: "done", id, result: await read });
  } catch (error) {
    const cloneFailed = error instanceof DOMException;
    scope.postMessage({ type: "failed", id, message: error instanceof Error ? error.message : String(error), plain: !cloneFailed && !needsPage(error) });
  }
}

scope.addEventListener("message", ({ data }) => {
  if (data.type === "answer") {
    answers.get(data.asking)?.(data.answer);
    answers.delete(data.asking);
    return;
  }
  modelReady = data.modelReady;
  void answer(data.id, runReading(data.job));
});
