// Every test file starts here. Outside a browser a saved web page is parsed
// by a stand-in.
import "./domParser";

// Waiting for a page to show something gets a generous ceiling: on a loaded
// machine unlocking a profile and decrypting its rows takes seconds, and a
// find that gave up after the default second would fail a sound test. A page
// that never shows the text still fails, later. Files without a document
// render no page and skip loading the library.
if (typeof document !== "undefined") {
  const { configure } = await import("@testing-library/dom");
  configure({ asyncUtilTimeout: 15_000 });
}
export {};
