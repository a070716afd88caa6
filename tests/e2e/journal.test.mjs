// The journal in Chromium, by keyboard: two typed lines survive a kind switch
// within the second and a reload, a pasted picture is kept, an emptied page
// stays empty, and the export holds the pages; an accessibility scan. Words
// typed just before the profile locks are there after the unlock.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { axeViolations, closeFirstVisitScreens, unlock, watchConsole } from "./shell-helpers.mjs";

const SHOTS = process.env.QUORV_SCREENSHOTS;
// A 1×1 PNG.
const PNG = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";

describe("journal page", () => {
  let server;
  let browser;
  before(async () => ({ server, browser } = await openWebBuild()));
  after(() => closeWebBuild({ server, browser }));

  it("keeps typed lines, pictures and emptied pages across reloads, and exports them, by keyboard", async () => {
    const page = await browser.newPage({ viewport: { width: 1100, height: 900 }, acceptDownloads: true });
    const errors = watchConsole(page);
    const open = async () => {
      await page.goto(server.url + "/journal");
      await unlock(page, "86420");
      await closeFirstVisitScreens(page);
    };
    await open();
    await open();
    await page.getByRole("heading", { name: /Journal & Documentation/ }).waitFor();
    const editor = page.getByRole("textbox", { name: /journal,/ });
    const kind = (name) => page.getByRole("button", { name, exact: true });
    const editable = () => page.locator('[role="textbox"][contenteditable="true"]').waitFor();
    // Writes run one after another, so a page's line also means every earlier page is stored.
    const savedAs = (kind) => page.waitForEvent("console", { predicate: (m) => m.text().startsWith("📝 Auto-saved: ") && m.text().endsWith(`/journal/${kind}`) });
    const reload = async () => {
      await page.reload();
      await unlock(page, "86420");
      await editable();
    };
    assert.deepEqual(await axeViolations(page), []);

    await editable();
    await editor.focus();
    await page.keyboard.type("First line");
    await page.keyboard.press("Enter");
    await page.keyboard.type("Second line ");
    await page.evaluate((data) => {
      const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
      const clipboard = new DataTransfer();
      clipboard.items.add(new File([bytes], "", { type: "image/png" }));
      document.querySelector('[role="textbox"]').dispatchEvent(new ClipboardEvent("paste", { clipboardData: clipboard, bubbles: true, cancelable: true }));
    }, PNG);
    await editor.getByRole("img", { name: "Pasted image" }).waitFor();
    // Switched within the second: the main page is written under its own kind at once.
    await kind("Therapy").focus();
    await page.keyboard.press("Enter");
    await page.getByRole("textbox", { name: /^Therapy journal/ }).waitFor();
    await editable();
    await editor.focus();
    const therapySaved = savedAs("therapy");
    await page.keyboard.type("Talk about sleep");
    await therapySaved;
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/journal.png`, fullPage: true });

    await reload();
    assert.equal(await editor.innerText(), "First line\nSecond line ");
    await editor.getByRole("img", { name: "Pasted image" }).waitFor();
    await kind("Therapy").focus();
    await page.keyboard.press("Enter");
    await page.getByText("Talk about sleep").waitFor();
    await editable();
    await editor.focus();
    const emptied = savedAs("therapy");
    await page.keyboard.press("Control+A");
    await page.keyboard.press("Backspace");
    await emptied;

    await reload();
    await kind("Therapy").focus();
    await page.keyboard.press("Enter");
    await page.getByRole("textbox", { name: /^Therapy journal/ }).waitFor();
    await editable();
    assert.equal((await editor.innerText()).trim(), "");
    assert.deepEqual(await axeViolations(page), []);

    const download = page.waitForEvent("download");
    await page.getByRole("button", { name: "Export" }).focus();
    await page.keyboard.press("Enter");
    const file = await download;
    const text = await readFile(await file.path(), "utf8");
    assert.match(file.suggestedFilename(), /^journal-export-\d{4}-\d{2}-\d{2}\.md$/);
    assert.match(text, /### Main Journal\n\nFirst line\nSecond line \[Image\]\n\n---\n$/);
    assert.doesNotMatch(text, /Therapy Notes/);

    await page.setViewportSize({ width: 390, height: 844 });
    if (SHOTS) await page.screenshot({ path: `${SHOTS}/journal-390.png`, fullPage: true });
    assert.deepEqual(errors, []);
    await page.close();
  });

  it("keeps the words typed within the second before the quick exit locks the profile", async () => {
    const page = await browser.newPage({ viewport: { width: 1100, height: 900 } });
    const errors = watchConsole(page);
    for (const path of ["/", "/journal"]) {
      await page.goto(server.url + path);
      await unlock(page, "13579");
      await closeFirstVisitScreens(page);
    }
    const editor = page.locator('[role="textbox"][contenteditable="true"]');
    await editor.focus();
    await page.keyboard.type("Last words before the lock");
    await page.getByRole("link", { name: "Logout" }).click();
    await unlock(page, "13579");
    await page.evaluate(() => {
      history.pushState({}, "", "/journal");
      dispatchEvent(new PopStateEvent("popstate"));
    });
    await editor.waitFor();
    assert.equal(await editor.innerText(), "Last words before the lock");
    assert.deepEqual(errors, []);
    await page.close();
  });
});
