// Long merges run in slices: after about a frame's worth of work the page gets
// its turn (input, drawing, timers) before the merge goes on. A message
// channel is used rather than a timer, which a hidden page slows to once a
// second.
const SLICE_MS = 30;

function yieldToPage(): Promise<void> {
  if (typeof MessageChannel === "undefined") return new Promise((resolve) => setTimeout(resolve, 0));
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      channel.port1.close();
      resolve();
    };
    channel.port2.postMessage(null);
  });
}

/** A function to call between small steps of work; it yields once a slice is used up. */
export function pageTurns(): () => Promise<void> {
  let since = performance.now();
  return async () => {
    if (performance.now() - since < SLICE_MS) return;
    await yieldToPage();
    since = performance.now();
  };
}
