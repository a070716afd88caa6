// The script the shell injects at document start into every page: the command
// bridge (window.__QUORV__.invoke / listen) and the event entry point that
// native code calls on the main loop.
#pragma once

namespace quorv::shell {

inline constexpr const char* kBridgeScript = R"JS(
(() => {
  if (window.__QUORV__) return;
  const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.quorv;
  if (!handler) return;
  const listeners = new Map();
  // Strings this long travel beside their message in pieces (see long_texts.h).
  const LONG = 1 << 20;
  const MARK = "\u0000long-text:";
  const page = Array.from(crypto.getRandomValues(new Uint32Array(2)), (n) => n.toString(36)).join("");
  let nextText = 0;
  const post = (message) =>
    handler.postMessage(message).then(
      (raw) => JSON.parse(raw),
      (e) => { throw String(e && e.message ? e.message : e); });
  const send = (cmd, args, extra) => {
    let message;
    try {
      message = JSON.stringify({ cmd: String(cmd), args: args === undefined ? {} : args, ...extra });
    } catch (e) {
      return Promise.reject(String(e && e.message ? e.message : e));
    }
    return post(message);
  };
  const valueOf = (answer) => {
    if (answer.ok) return answer.value;
    throw answer.error;
  };
  // `value` with a mark in place of each long string of plain objects and
  // arrays, the same value when it holds none; the strings go into `texts`.
  const withMarks = (value, texts) => {
    if (typeof value === "string") {
      if (value.length < LONG) return value;
      const id = page + "." + nextText++;
      texts.push({ id, text: value });
      return MARK + id;
    }
    if (value === null || typeof value !== "object") return value;
    const proto = Object.getPrototypeOf(value);
    if (!Array.isArray(value) && proto !== Object.prototype && proto !== null) return value;
    let copy = value;
    for (const key of Object.keys(value)) {
      const item = value[key];
      const marked = withMarks(item, texts);
      if (marked === item) continue;
      if (copy === value) copy = Array.isArray(value) ? value.slice() : { ...value };
      copy[key] = marked;
    }
    return copy;
  };
  const upload = async ({ id, text }) => {
    for (let at = 0; at < text.length; ) {
      let end = Math.min(text.length, at + LONG);
      // A surrogate pair stays in one piece.
      const last = text.charCodeAt(end - 1);
      if (end < text.length && last >= 0xd800 && last <= 0xdbff) end--;
      // Sent as it is: "\u0001", the id, "\u0001", the whole length, "\u0001", the piece.
      valueOf(await post("\u0001" + id + "\u0001" + text.length + "\u0001" + text.slice(at, end)));
      at = end;
    }
  };
  const download = async ({ id, pieces }) => {
    const parts = [];
    for (let i = 0; i < pieces; i++) parts.push(valueOf(await send("__long_text_take", { id })));
    return parts.join("");
  };
  const withTexts = (value, texts) => {
    if (typeof value === "string") return texts.has(value) ? texts.get(value) : value;
    if (value === null || typeof value !== "object") return value;
    for (const key of Object.keys(value)) value[key] = withTexts(value[key], texts);
    return value;
  };
  const invoke = async (cmd, args) => {
    const texts = [];
    const marked = withMarks(args, texts);
    for (const text of texts) await upload(text);
    const answer = await send(cmd, marked, texts.length > 0 ? { long_texts: texts.map((t) => t.id) } : {});
    const value = valueOf(answer);
    if (!answer.long_texts) return value;
    const long = new Map();
    for (const text of answer.long_texts) long.set(MARK + text.id, await download(text));
    return withTexts(value, long);
  };
  const listen = (event, callback) => {
    const name = String(event);
    if (!listeners.has(name)) listeners.set(name, new Set());
    const entry = (payload) => callback(payload);
    listeners.get(name).add(entry);
    return () => { const set = listeners.get(name); if (set) set.delete(entry); };
  };
  const emit = (event, payloadJson) => {
    const set = listeners.get(event);
    if (!set) return;
    const payload = JSON.parse(payloadJson);
    for (const entry of [...set]) {
      try { entry(payload); } catch (e) { console.error("[bridge] listener of " + event + " failed", e); }
    }
  };
  Object.defineProperty(window, "__QUORV__", { value: Object.freeze({ invoke, listen }) });
  Object.defineProperty(window, "__QUORV_EMIT__", { value: emit });
})();
)JS";

}  // namespace quorv::shell
