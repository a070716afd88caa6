// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { cleanup, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router";
import ImportPage from "@/app/import/page";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { chooseDateFormat } from "@/lib/settings/localization";
import { installStandInHost, removeStandInHost } from "@/tests/support/standInHost";
import { unloadModel } from "@/lib/llm/modelControl";
import { unlockProfile } from "@/lib/session/crypto";

type Handler = (payload: unknown) => void;

// A host whose model is half downloaded; the download finishes when the test says so.
function modelHost(status: Record<string, unknown> | null) {
  const listeners = new Map<string, Handler>();
  let finishDownload: () => void = () => {};
  const invoke = installStandInHost((command) => {
    if (command === "llm_model_status") {
      if (!status) throw "model status: host not ready";
      return status;
    }
    if (command === "llm_download_model") return new Promise<void>((resolve) => (finishDownload = resolve));
    return null;
  });
  Object.assign((globalThis as unknown as { __QUORV__: object }).__QUORV__, {
    listen: (event: string, handler: Handler) => {
      listeners.set(event, handler);
      return () => listeners.delete(event);
    },
  });
  return { invoke, emit: (event: string, payload: unknown) => listeners.get(event)?.(payload), finish: () => finishDownload() };
}

let storage: Storage;
beforeEach(() => {
  storage = resetBrowserStorage();
  // The reports here print their dates month first, as the user's chosen format does.
  chooseDateFormat("us");
});
afterEach(() => {
  cleanup();
  removeStandInHost();
});

const openPage = (address = "/import") =>
  render(
    <MemoryRouter initialEntries={[address]}>
      <ImportPage />
    </MemoryRouter>,
  );

describe("import page and the AI model", () => {
  it("shows a failed set-up with Retry when switched on by keyboard and the host cannot say the status", async () => {
    modelHost(null);
    openPage();
    const user = userEvent.setup();
    await user.tab();
    while (document.activeElement !== screen.getByRole("switch", { name: "Toggle AI parsing" })) await user.tab();
    await user.keyboard(" ");
    expect(await screen.findByText("❌ AI model setup failed.")).toBeTruthy();
    expect(await screen.findByRole("button", { name: "Retry" })).toBeTruthy();
    expect(screen.getByText(/The AI model setup failed. Retry above/)).toBeTruthy();
    expect(screen.queryByRole("button", { name: "Choose Files" })).toBeNull();
    expect(storage.getItem("quorv-ai-enabled")).toBe("1");
  });

  it("opens the lab-only importer at once, without the AI block, whatever the switch holds", async () => {
    modelHost(null);
    storage.setItem("quorv-ai-enabled", "1");
    openPage("/import?mode=lab");
    expect(await screen.findByRole("heading", { name: "Import Lab Results" })).toBeTruthy();
    expect(await screen.findByRole("button", { name: "Choose Files" })).toBeTruthy();
    expect(screen.queryByRole("switch", { name: "Toggle AI parsing" })).toBeNull();
  });

  it("resumes a partial download at its percentage, follows the progress, loads and unlocks the upload", async () => {
    const host = modelHost({ downloaded: false, loaded: false, partial_bytes: 1_049_230_240, total_bytes: 0, path: "" });
    storage.setItem("quorv-ai-enabled", "1");
    openPage();
    expect(await screen.findByText(/^⬇️ Downloading MedGemma \(one-time setup, ~2.GB\)…$/)).toBeTruthy();
    expect(await screen.findByText("50%")).toBeTruthy();
    expect(await screen.findByText(/Setting up the AI model — the uploader unlocks/)).toBeTruthy();
    expect(screen.queryByRole("switch", { name: "Keep MedGemma loaded in memory" })).toBeNull();
    host.emit("llm-download-progress", { downloaded: 1, total: 2, pct: 73 });
    expect(await screen.findByText("73%")).toBeTruthy();
    host.finish();
    expect(await screen.findByText("🧠 AI model ready — upload unlocked.")).toBeTruthy();
    expect(await screen.findByRole("button", { name: "Choose Files" })).toBeTruthy();
    expect(host.invoke.mock.calls.map(([command]) => command)).toEqual(expect.arrayContaining(["llm_download_model", "llm_load_model"]));
  });

  it("takes a model the host already holds as ready, without a download, when the page opens switched on", async () => {
    const host = modelHost({ downloaded: false, loaded: true, partial_bytes: 0, total_bytes: 0, path: "" });
    await unloadModel(); // the page's model state lasts across this file's tests
    storage.setItem("quorv-ai-enabled", "1");
    openPage();
    expect(await screen.findByText("🧠 AI model ready — upload unlocked.")).toBeTruthy();
    expect(await screen.findByRole("button", { name: "Choose Files" })).toBeTruthy();
    expect(host.invoke.mock.calls.map(([command]) => command)).not.toContain("llm_download_model");
  });
});

describe("import page without waiting on the model", () => {
  it("keeps the uploader open after the model's memory is freed, with nothing said to be setting up", async () => {
    const status = { downloaded: true, loaded: true, partial_bytes: 0, total_bytes: 0, path: "" };
    const invoke = installStandInHost((command) => {
      if (command === "llm_model_status") return status;
      if (command === "llm_unload_model") status.loaded = false;
      return null;
    });
    storage.setItem("quorv-ai-enabled", "1");
    openPage();
    const memory = await screen.findByRole("switch", { name: "Keep MedGemma loaded in memory" });
    expect(await screen.findByText("🧠 AI model ready — upload unlocked.")).toBeTruthy();
    await userEvent.setup().click(memory);
    expect(await screen.findByText("Not loaded. Switch on to load it — nothing is downloaded again.")).toBeTruthy();
    expect(invoke.mock.calls.map(([command]) => command)).toContain("llm_unload_model");
    expect(screen.getByRole("button", { name: "Choose Files" })).toBeTruthy();
    expect(screen.queryByText(/Setting up the AI model/)).toBeNull();
  });

  const paste = async (text: string) => {
    const user = userEvent.setup();
    await user.click(await screen.findByRole("button", { name: "Paste Text" }));
    await user.click(screen.getByLabelText("Your notes"));
    await user.paste(text);
    await user.click(screen.getByRole("button", { name: "Parse & Extract" }));
  };

  it("heads the review as AI analysis when the model read the notes", async () => {
    installStandInHost((command) => {
      if (command === "llm_model_status") return { downloaded: true, loaded: true, partial_bytes: 0, total_bytes: 0, path: "" };
      if (command === "llm_generate") return "FIRST - ABNORMAL FINDINGS\n- persistent wheeze";
      return null;
    });
    storage.setItem("quorv-ai-enabled", "1");
    openPage();
    await screen.findByText("🧠 AI model ready — upload unlocked.");
    await paste("Exam showed persistent wheeze on both sides.");
    expect(await screen.findByText("AI analysis — verify before you trust it")).toBeTruthy();
    expect(screen.getAllByRole("article").map((card) => card.getAttribute("aria-label"))).toEqual(["persistent wheeze"]);
  });

  it("keeps a pasted table's title and column titles out of the model's events", async () => {
    installStandInHost((command) => {
      if (command === "llm_model_status") return { downloaded: true, loaded: true, partial_bytes: 0, total_bytes: 0, path: "" };
      if (command === "llm_generate") {
        return "FIRST - ABNORMAL FINDINGS\n- COMPREHENSIVE METABOLIC PANEL\n- persistent wheeze\nSECOND - IMPRESSION\n1. Test Result Flag Units Reference Range";
      }
      return null;
    });
    storage.setItem("quorv-ai-enabled", "1");
    openPage();
    await screen.findByText("🧠 AI model ready — upload unlocked.");
    await paste(
      "Exam showed persistent wheeze on both sides.\n\nCOMPREHENSIVE METABOLIC PANEL\nTest Result Flag Units Reference Range\nSodium 139 mmol/L 135-145",
    );
    await screen.findByText("AI analysis — verify before you trust it");
    expect(screen.getAllByRole("article").map((card) => card.getAttribute("aria-label"))).toEqual(["persistent wheeze"]);
    expect(screen.getByText(/Lab Results \(1\/1\)/)).toBeTruthy();
  });

  it("reads pasted lab lines as lab rows only, under a heading that names the rules", async () => {
    modelHost(null);
    openPage();
    const pasted = [
      "Glucose",
      "Normal range: 70-99 mg/dL",
      "105 High",
      "Sodium",
      "Normal range: 135-145 mmol/L",
      "139",
      "Diagnosed with asthma in 2019",
    ].join("\n");
    await paste(pasted);
    expect(await screen.findByText("Read by fixed rules, not AI — verify before you trust it")).toBeTruthy();
    expect(screen.queryByText("AI analysis — verify before you trust it")).toBeNull();
    const events = screen.getAllByRole("article").map((card) => card.getAttribute("aria-label"));
    expect(events).toEqual(["Diagnosed with asthma in 2019"]);
    expect(screen.getByText(/Lab Results \(2\/2\)/)).toBeTruthy();
  });
});

describe("saving a lab panel", () => {
  it("says how many of its rows could not be read beside the results saved", async () => {
    modelHost(null);
    await unlockProfile("4321");
    openPage("/import?mode=lab");
    const text = "Date Collected: 03/04/2026\nSodium\nYour value: 131 mmol/L\nStandard range: 135 - 145 mmol/L\nFlag: Low\nGlucose 212 H mg/dL 70-99\n";
    await userEvent.setup().upload(await screen.findByLabelText("Choose files to import"), new File([text], "cmp.txt", { type: "text/plain" }));
    expect((await screen.findByText(/saved to Labs dashboard/)).textContent).toMatch(
      /^1 lab result saved to Labs dashboard; 1 more row of cmp\.txt could not be read — check against the document/,
    );
  });
});
