// The script the shell injects at document start into every page: the command
// bridge (window.__QUORV__.invoke / listen) and the event entry point that
// native code calls on the main loop.
#pragma once

namespace quorv::shell {

// Swaps strings of at least 1 << 20 UTF-16 units for marks and carries them beside the command.
// `invoke` awaits the uploads first, since the host splices them into the arguments when the
// command naming their ids arrives; an answer's long texts are then fetched piece by piece, in
// order, and put back where their marks stand. `withMarks` copies the containers it changes, so
// the caller's arguments stay as they were. `emit` walks a copy of the listener set, so a callback
// may unsubscribe during delivery, and one that throws does not stop the rest. The script must not
// contain the raw string's closing delimiter.
inline constexpr const char* kBridgeScript = R"JS(
(() => {
  if (window.__QUORV__) return;
  const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.quorv;
  if (!handler) return;
  const listeners = new Map();
  // Strings this long travel beside their message in pieces (see long_texts.h).
  const LONG = 1 << 20;
  const MARK = "\u0000long-text:";
  const PIECES = Symbol.for("quorv.text-in-pieces");
  const piecesOf = (value) => {
    const pieces = value !== null && typeof value === "object" ? value[PIECES] : undefined;
    return Array.isArray(pieces) && pieces.every((piece) => typeof piece === "string") ? pieces : undefined;
  };
  const page = Array.from(crypto.getRandomValues(new Uint32Array(2)), (n) => n.toString(36)).join("");
  let nextText = 0;
  // The host answers through the reply's message text: an envelope with its
  // "ok". Anything else is a failure of the bridge itself.
  const post = (message) =>
    handler.postMessage(message).then(
      (raw) => JSON.parse(raw),
      (e) => {
        const text = String(e && e.message !== undefined ? e.message : e);
        let answer;
        try {
          answer = JSON.parse(text);
        } catch {
          throw text;
        }
        if (answer === null || typeof answer !== "object" || typeof answer.ok !== "boolean") throw text;
        return answer;
      });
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
  // A text in pieces ({[PIECES]: [...strings]}) is sent as one string.
  const withMarks = (value, texts) => {
    const pieces = typeof value === "string" ? [value] : piecesOf(value);
    if (pieces) {
      const length = pieces.reduce((sum, piece) => sum + piece.length, 0);
      if (length < LONG) return pieces.length === 1 ? pieces[0] : pieces.join("");
      const id = page + "." + nextText++;
      texts.push({ id, pieces, length });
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
  // The text's pieces, cut and regrouped into messages of LONG characters at most.
  function* messagesOf(pieces) {
    let group = [];
    let size = 0;
    const flush = () => {
      const message = group.join("");
      group = [];
      size = 0;
      return message;
    };
    for (const piece of pieces) {
      for (let at = 0; at < piece.length; ) {
        let end = Math.min(piece.length, at + LONG - size);
        // A surrogate pair stays in one message.
        const last = piece.charCodeAt(end - 1);
        if (end < piece.length && last >= 0xd800 && last <= 0xdbff) end--;
        group.push(at === 0 && end === piece.length ? piece : piece.slice(at, end));
        size += end - at;
        at = end;
        if (at < piece.length || size === LONG) yield flush();
      }
    }
    if (size > 0) yield flush();
  }
  const upload = async ({ id, pieces, length }) => {
    for (const message of messagesOf(pieces)) {
      // Sent as it is: "\u0001", the id, "\u0001", the whole length, "\u0001", the piece.
      valueOf(await post("\u0001" + id + "\u0001" + length + "\u0001" + message));
    }
  };
  const download = async ({ id, pieces }, inPieces) => {
    const parts = [];
    for (let i = 0; i < pieces; i++) parts.push(valueOf(await send("__long_text_take", { id })));
    return inPieces ? { [PIECES]: parts } : parts.join("");
  };
  const withTexts = (value, texts) => {
    if (typeof value === "string") return texts.has(value) ? texts.get(value) : value;
    if (value === null || typeof value !== "object") return value;
    for (const key of Object.keys(value)) value[key] = withTexts(value[key], texts);
    return value;
  };
  // options.longTextsInPieces: the answer's long strings come back as texts in pieces.
  const invoke = async (cmd, args, options) => {
    const texts = [];
    const marked = withMarks(args, texts);
    for (const text of texts) await upload(text);
    const answer = await send(cmd, marked, texts.length > 0 ? { long_texts: texts.map((t) => t.id) } : {});
    const value = valueOf(answer);
    if (!answer.long_texts) return value;
    const long = new Map();
    const inPieces = Boolean(options && options.longTextsInPieces);
    for (const text of answer.long_texts) long.set(MARK + text.id, await download(text, inPieces));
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
