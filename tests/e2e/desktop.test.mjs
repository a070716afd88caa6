// The real desktop host under a display, driven through WebKitWebDriver: pages
// load from the embedded assets and reach native code through the bridge.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { startDesktopSession } from "./webdriver.mjs";

const binary = resolve(process.env.QUORV_AUTOMATION_HOST ?? "build/quorvane-automation");

// Runs host.invoke in the page and reports its outcome as a value.
const INVOKE = `
  const [command, args, done] = arguments;
  window.__QUORV__.invoke(command, args).then(
    (value) => done({ ok: true, value }),
    (error) => done({ ok: false, error, type: typeof error }));`;

// Types a PIN into the PIN screen the way React sees typing, and submits it.
const UNLOCK = `
  const input = document.querySelector("input[type=password]");
  Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(input, arguments[0]);
  input.dispatchEvent(new Event("input", { bubbles: true }));
  input.form.requestSubmit();`;

describe("desktop host", { skip: !process.env.DISPLAY && "no display" }, () => {
  let session;
  before(async () => {
    const home = mkdtempSync(join(tmpdir(), "quorv-e2e-"));
    session = await startDesktopSession({ binary, env: { ...process.env, HOME: home, XDG_DATA_HOME: join(home, "data") } });
    await session.waitFor("return document.querySelector('h1') !== null");
  });
  after(async () => session?.close());

  it("shows the home page from the embedded assets in a secure context", async () => {
    assert.equal(await session.url(), "quorv://localhost/");
    assert.match(await session.execute("return document.querySelector('h1').textContent"), /Quorvane Center/);
    assert.equal(await session.execute("return window.isSecureContext"), true);
  });

  it("answers a command through the bridge and rejects unknown names with a plain string", async () => {
    assert.deepEqual(await session.executeAsync(INVOKE, ["sync_stop", {}]), { ok: true, value: null });
    assert.deepEqual(await session.executeAsync(INVOKE, ["Sync_stop", {}]), {
      ok: false,
      error: "Command Sync_stop not found",
      type: "string",
    });
  });

  it("carries long strings both ways whole, and refuses a call whose long string did not arrive", async () => {
    // Over a megabyte, with quotes, escapes and characters of every UTF-8
    // length, and surrogate pairs where the pieces meet.
    const text = await session.execute(`
      const unit = '{"notes": "a \\\\"quoted\\\\" line\\\\n"}\\n\\t é ✓ 😀 ';
      let text = unit.repeat(Math.ceil(3.5 * 2 ** 20 / unit.length));
      for (const at of [2 ** 20 - 1, 2 ** 21 - 1]) text = text.slice(0, at) + "😀" + text.slice(at);
      window.__longText = text;
      return text.length;`);
    assert.ok(text > 3 * 2 ** 20);
    const echoed = await session.executeAsync(`
      const done = arguments[0];
      const args = { pin: "1234", data: window.__longText, items: [{ data: window.__longText + "x" }] };
      window.__QUORV__.invoke("test_echo", args).then(
        (value) => done({ same: value.pin === "1234" && value.data === window.__longText && value.items[0].data === window.__longText + "x" }),
        (error) => done({ error: String(error) }));`);
    assert.deepEqual(echoed, { same: true });
    // The same text sent as uneven pieces (small ones and one over a
    // megabyte) and asked back in pieces arrives whole and comes back cut.
    const inPieces = await session.executeAsync(`
      const done = arguments[0];
      const PIECES = Symbol.for("quorv.text-in-pieces");
      const text = window.__longText;
      // Cut between characters, never inside a surrogate pair.
      const between = (at) => (text.charCodeAt(at - 1) >= 0xd800 && text.charCodeAt(at - 1) <= 0xdbff ? at + 1 : at);
      const cuts = [0, 5, 6, 2 ** 19, 2 ** 20 - 2, 2 ** 20 - 1, 2 ** 21 + 3, text.length].map(between);
      const sent = { [PIECES]: cuts.slice(1).map((end, i) => text.slice(cuts[i], end)) };
      const short = { [PIECES]: ["ab", "c"] };
      window.__QUORV__.invoke("test_echo", { data: sent, short }, { longTextsInPieces: true }).then(
        (value) => {
          const back = value.data[PIECES];
          done({ pieces: Array.isArray(back) && back.length > 1, same: Array.isArray(back) && back.join("") === text, short: value.short });
        },
        (error) => done({ error: String(error) }));`);
    assert.deepEqual(inPieces, { pieces: true, same: true, short: "abc" });
    const refused = await session.executeAsync(`
      const done = arguments[0];
      const call = { cmd: "test_echo", args: { data: "\u0000long-text:gone.1" }, long_texts: ["gone.1"] };
      // The host's answer comes as the reply's message text.
      window.webkit.messageHandlers.quorv.postMessage(JSON.stringify(call)).then(
        (raw) => done(JSON.parse(raw)),
        (error) => done(JSON.parse(error.message)));`);
    assert.deepEqual(refused, { ok: false, error: "long text: a piece of the call did not arrive" });
  });

  it("refuses a plugin command the capability set does not grant", async () => {
    const answer = await session.executeAsync(INVOKE, ["plugin:webview|internal_toggle_devtools", {}]);
    assert.equal(answer.ok, false);
    assert.match(answer.error, /not allowed/);
  });

  it("delivers an event emitted from a native background thread", async () => {
    const answer = await session.executeAsync(`
      const done = arguments[0];
      window.__QUORV__.listen("quorv:test-event", (payload) => done(payload));
      window.__QUORV__.invoke("test_emit_from_thread", {});`);
    assert.deepEqual(answer, { from: "background thread" });
  });

  it("runs chunk scripts but not an inline script added after hashing", async () => {
    assert.equal(await session.execute("return document.querySelectorAll('script:not([src])').length > 0"), true);
    assert.equal(await session.execute("return window.__quorvLateScriptRan === true"), false);
  });

  it("sends new-window clicks on web, mail and phone links to the opener, and no others", async () => {
    // Whether a click on a link built from `attrs` had its navigation cancelled.
    const cancelled = (attrs, init = {}) =>
      session.execute(
        `const [attrs, init] = arguments;
         const link = Object.assign(document.createElement("a"), attrs);
         link.textContent = "link";
         document.body.append(link);
         const allowed = link.dispatchEvent(new MouseEvent("click", { bubbles: true, cancelable: true, ...init }));
         link.remove();
         return !allowed;`,
        [attrs, init],
      );
    // tel: has no handler here, so nothing is started.
    assert.equal(await cancelled({ href: "tel:+15550100", target: "_blank" }), true);
    assert.equal(await cancelled({ href: "tel:+15550100" }, { ctrlKey: true }), true);
    assert.equal(await cancelled({ href: "tel:+15550100", target: "_blank" }, { altKey: true }), false);
    assert.equal(await cancelled({ href: "ftp://example.invalid/", target: "_blank" }), false);
    assert.equal(await cancelled({ href: "#same-window" }), false);
  });

  it("serves a route folder's page for its path once a profile is unlocked", async () => {
    await session.navigate("quorv://localhost/settings");
    await session.waitFor("return document.querySelector('input[type=password]') !== null");
    await session.execute(UNLOCK, ["24680"]);
    await session.waitFor(`
      for (const name of ["Got it", "Skip — Just Open the App", "Skip for now"]) {
        [...document.querySelectorAll("button")].find((b) => b.textContent.trim() === name)?.click();
      }
      return document.querySelector('h1')?.textContent === 'Settings & Customization'`);
  });

  it("runs the hashed inline theme script before the pages under the content-security policy", async () => {
    await session.execute("localStorage.setItem('quorv-theme', 'theme-taupe'); localStorage.removeItem('qv.ns');");
    await session.navigate("quorv://localhost/");
    await session.waitFor("return document.querySelector('input[type=password]') !== null");
    assert.equal(await session.execute("return document.body.classList.contains('theme-taupe')"), true);
    assert.equal(await session.execute("return document.body.classList.contains('theme-calm')"), false);
  });

  it("answers no command for a page of another site that came into the window", async () => {
    const site = createServer((_, response) => response.end("<!doctype html><h1>elsewhere</h1>"));
    await new Promise((done) => site.listen(0, "127.0.0.1", done));
    try {
      await session.navigate(`http://127.0.0.1:${site.address().port}/`);
      await session.waitFor("return document.querySelector('h1')?.textContent === 'elsewhere'");
      const answer = await session.executeAsync(INVOKE, ["mcp_get_status", {}]);
      assert.deepEqual(answer, { ok: false, error: "the host answers only the app's own pages", type: "string" });
    } finally {
      site.close();
    }
    await session.navigate("quorv://localhost/");
    await session.waitFor("return document.querySelector('input[type=password]') !== null");
    assert.equal((await session.executeAsync(INVOKE, ["mcp_get_status", {}])).ok, true);
  });
});
