// Two desktop hosts exchange snapshots of a five-year profile's size (36 MB)
// through the real page bridge, over a link delayed 150 ms each way, then over
// one cut in the middle of a sync and restored for the retry. Both hosts stay
// up, each answer arrives whole, and what the retry left in the responder's
// inbox is the sender's snapshot, unchanged.
//
// The link is a relay on loopback between the sender and the responder's sync
// server: the sender is paired through it, so all its sync traffic passes it.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync } from "node:fs";
import { createConnection, createServer } from "node:net";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { startDesktopSession } from "./webdriver.mjs";

const PIN = "86420";
const SNAPSHOT_BYTES = 36 * 1024 * 1024;
const DELAY_MS = 150;
const binary = resolve(process.env.QUORV_AUTOMATION_HOST ?? "build/quorvane-automation");

// A TCP relay to `port` that holds every chunk DELAY_MS before passing it on,
// each way, in order. Cut, it passes nothing more on the connections it has
// (they hang as over a dead link, until their ends give up); connections made
// after it is restored pass again.
async function startLink(port) {
  const open = new Set();
  let cut = false;
  // Timers of one length fire in the order they were set, so chunks keep theirs.
  const delayed = (from, to, connection) => {
    from.on("data", (chunk) => {
      if (connection.cut) return;
      setTimeout(() => {
        if (connection.cut || to.destroyed || to.write(chunk) || from.isPaused()) return;
        from.pause();
        to.once("drain", () => from.resume());
      }, DELAY_MS);
    });
    from.on("end", () => setTimeout(() => connection.cut || to.end(), DELAY_MS));
  };
  const server = createServer((client) => {
    const upstream = createConnection({ host: "127.0.0.1", port });
    const connection = { client, upstream, cut };
    open.add(connection);
    // A side that fails takes the other with it; one that ends ends the other
    // once what it sent has passed (see `delayed`).
    const fail = () => {
      client.destroy();
      upstream.destroy();
    };
    for (const socket of [client, upstream]) socket.on("error", fail);
    client.on("close", () => upstream.destroyed && open.delete(connection));
    upstream.on("close", () => client.destroyed && open.delete(connection));
    delayed(client, upstream, connection);
    delayed(upstream, client, connection);
  });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  return {
    port: server.address().port,
    setCut(on) {
      cut = on;
      for (const connection of open) connection.cut = connection.cut || on;
    },
    close() {
      for (const { client, upstream } of open) {
        client.destroy();
        upstream.destroy();
      }
      server.close();
    },
  };
}

// Runs `body` (an async function's body over `args`) in the page without
// holding a WebDriver script open, and waits for its value: the long steps
// take longer than a script may.
async function inPage(session, body, args = [], { tries = 1500, every = 200 } = {}) {
  await session.execute(
    `window.__outcome = undefined;
    (async (...args) => { ${body} })(...arguments).then(
      (value) => (window.__outcome = { ok: true, value }),
      (error) => (window.__outcome = { ok: false, error: String(error) }));
    return true;`,
    args,
  );
  await session.waitFor("return window.__outcome !== undefined", { tries, every });
  const outcome = await session.execute("return window.__outcome");
  assert.equal(outcome.ok, true, outcome.error);
  return outcome.value;
}
const invoke = (session, command, args = {}) => inPage(session, "return window.__QUORV__.invoke(args[0], args[1]);", [command, args]);

// A snapshot-sized text of the characters exports hold (escapes, accents,
// symbols, emoji), kept in the page with its SHA-256; different on each device.
const MAKE_SNAPSHOT = `
  const [bytes, device] = args;
  const parts = [];
  let size = 0;
  for (let i = 0; size < bytes; i++) {
    const row = '{"date":"20' + (20 + (i % 5)) + '-01-01","device":"' + device + '","n":' + i + ',"note":"a \\\\"quoted\\\\" line\\\\n é ✓ 😀"},\\n';
    parts.push(row);
    size += row.length;
  }
  window.__snapshot = parts.join("");
  window.__digest = async (text) =>
    Array.from(new Uint8Array(await crypto.subtle.digest("SHA-256", new TextEncoder().encode(text))), (b) => b.toString(16).padStart(2, "0")).join("");
  return window.__digest(window.__snapshot);`;
// A host command given the page's snapshot; the digest stands for the text that came back.
const WITH_SNAPSHOT = `
  const value = await window.__QUORV__.invoke(args[0], { ...args[1], data: window.__snapshot });
  return value && typeof value === "object" ? { ...value, data: value.data == null ? null : await window.__digest(value.data) } : value;`;
const INBOX_DIGESTS = `
  const items = await window.__QUORV__.invoke("sync_drain_inbox", { pin: args[0] });
  return Promise.all(items.map((item) => window.__digest(item.data)));`;

const withSnapshot = (session, command, args) => inPage(session, WITH_SNAPSHOT, [command, args], { tries: 450 });
const inbox = (session) => inPage(session, INBOX_DIGESTS, [PIN]);
// Up, and its bridge still answers.
async function assertUp(session, name) {
  assert.ok(session.hostPid(), `${name}'s host is gone`);
  assert.deepEqual(await invoke(session, "test_echo", { alive: true }), { alive: true }, name);
}

async function startDevice(name) {
  const home = mkdtempSync(join(tmpdir(), `quorv-e2e-link-${name}-`));
  return startDesktopSession({ binary, env: { ...process.env, HOME: home, XDG_DATA_HOME: join(home, "data") } });
}

describe("a five-year sync over a slow and a cut link", { skip: !process.env.DISPLAY && "no display" }, () => {
  let sender;
  let responder;
  let link;
  let responderId;
  const digests = {};
  before(async () => {
    [sender, responder] = await Promise.all([startDevice("sender"), startDevice("responder")]);
    const qr = await invoke(responder, "sync_open_pairing_window", { pin: PIN });
    link = await startLink(qr.port);
    const paired = await invoke(sender, "sync_complete_pairing", {
      qrJson: JSON.stringify({ ...qr, ip: "127.0.0.1", port: link.port }),
      pin: PIN,
    });
    assert.equal(paired.success, true, paired.message);
    responderId = qr.host_peer_id;
    for (const [name, session] of [["sender", sender], ["responder", responder]]) {
      digests[name] = await inPage(session, MAKE_SNAPSHOT, [SNAPSHOT_BYTES, name]);
      await withSnapshot(session, "sync_publish_snapshot", { pin: PIN });
    }
  });
  after(async () => {
    link?.close();
    await Promise.all([sender?.close(), responder?.close()]);
  });

  it("crosses a delayed link whole both ways", async () => {
    const outcome = await withSnapshot(sender, "sync_to_peer", { peerId: responderId, pin: PIN });
    assert.equal(outcome.success, true, outcome.reason);
    assert.equal(outcome.data, digests.responder);
    assert.deepEqual(await inbox(responder), [digests.sender]);
    await assertUp(sender, "sender");
    await assertUp(responder, "responder");
  });

  it("survives a link cut mid-sync, and the retry brings everything once and whole", async () => {
    const cutSync = withSnapshot(sender, "sync_to_peer", { peerId: responderId, pin: PIN });
    await new Promise((done) => setTimeout(done, 1_500));
    link.setCut(true);
    const cut = await cutSync;
    link.setCut(false);
    assert.notEqual(cut.success, true, "the cut sync reported success");
    await assertUp(sender, "sender");
    await assertUp(responder, "responder");

    const retry = await withSnapshot(sender, "sync_to_peer", { peerId: responderId, pin: PIN });
    assert.equal(retry.success, true, retry.reason);
    assert.equal(retry.data, digests.responder);
    // The cut request may have reached the responder whole before the link
    // went; whatever it queued is the sender's snapshot, never a part of it.
    const queued = await inbox(responder);
    assert.ok(queued.length >= 1 && queued.length <= 2, `inbox held ${queued.length} items`);
    for (const digest of queued) assert.equal(digest, digests.sender);
    await assertUp(sender, "sender");
    await assertUp(responder, "responder");
  });
});
