// Driving a profile in the desktop web view as a person would: typing, button
// presses and unlocking with a PIN past the first-visit screens.

// Sets a field's value the way React sees typing.
export const TYPE = `
  const [selector, text] = arguments;
  const field = document.querySelector(selector);
  const prototype = field instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
  Object.getOwnPropertyDescriptor(prototype, "value").set.call(field, text);
  field.dispatchEvent(new Event("input", { bubbles: true }));`;

// Presses the named button once it shows and can be pressed.
export const clickButton = (name) => `
  const button = [...document.querySelectorAll("button")].find((b) => b.textContent.trim() === ${JSON.stringify(name)});
  if (!button || button.disabled) return false;
  button.click();
  return true;`;

// Pastes a picture of the given bytes (base64) and file name into the journal's editor.
export const PASTE_PICTURE = `
  const [data, name] = arguments;
  const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
  const clipboard = new DataTransfer();
  clipboard.items.add(new File([bytes], name, { type: "image/png" }));
  document.querySelector('[role="textbox"][contenteditable="true"]').dispatchEvent(new ClipboardEvent("paste", { clipboardData: clipboard, bubbles: true, cancelable: true }));
  return true;`;

// Puts the caret at the end of the journal page's editor, as a click after its last word does.
const caretAtEnd = `
  const editor = document.querySelector("[role=textbox][contenteditable=true]");
  editor.focus();
  const range = document.createRange();
  range.selectNodeContents(editor);
  range.collapse(false);
  getSelection().removeAllRanges();
  getSelection().addRange(range);`;
export const CARET_AT_END = `${caretAtEnd}
  return true;`;
// Types a line at the end of the journal page as the keyboard does, on a line of its own.
export const TYPE_LINE_AT_END = `${caretAtEnd}
  if (editor.innerText.trim() !== "") document.execCommand("insertParagraph");
  document.execCommand("insertText", false, arguments[0]);
  return true;`;

// Opens the journal page as its link does, types a line at its end and waits until it is saved.
export async function writeJournalLine(session, line) {
  await session.execute(`history.pushState({}, "", "/journal"); dispatchEvent(new PopStateEvent("popstate")); return true;`);
  await session.waitFor(`return document.querySelector("[role=textbox][contenteditable=true]") !== null;`, { tries: 300 });
  const from = session.output().length;
  await session.execute(TYPE_LINE_AT_END, [line]);
  await session.waitForOutput("📝 Auto-saved: ", { from });
}

export const showing = (text) => `return document.body.textContent.includes(${JSON.stringify(text)});`;

// Closes first-visit screens until the text shows.
export const pastFirstVisit = (text) => `
  for (const name of ["Got it", "I understand — continue", "Skip — Just Open the App", "Skip for now"]) {
    [...document.querySelectorAll("button")].find((b) => b.textContent.trim() === name)?.click();
  }
  return document.body.textContent.includes(${JSON.stringify(text)});`;

// Types into the field once it shows: a field drawn after a click or a read is
// not there at once on a busy machine.
export async function typeInto(session, selector, text) {
  await session.waitFor(`return document.querySelector(${JSON.stringify(selector)}) !== null`, { tries: 300 });
  await session.execute(TYPE, [selector, text]);
}

// `until`: a script true once the page behind the PIN screen shows (the dashboard by default).
export async function unlock(session, pin, until = pastFirstVisit("Daily Reflection")) {
  await typeInto(session, "input[type=password]", pin);
  await session.execute("document.querySelector('input[type=password]').form.requestSubmit()");
  await session.waitFor(until, { tries: 300 });
}
