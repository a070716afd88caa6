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
  const invoke = (cmd, args) => {
    let message;
    try {
      message = JSON.stringify({ cmd: String(cmd), args: args === undefined ? {} : args });
    } catch (e) {
      return Promise.reject(String(e && e.message ? e.message : e));
    }
    return handler.postMessage(message).then(
      (raw) => {
        const answer = JSON.parse(raw);
        if (answer.ok) return answer.value;
        throw answer.error;
      },
      (e) => { throw String(e && e.message ? e.message : e); });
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
