// Driving the pages inside the desktop host through WebDriver scripts.

// Sets a field's value the way React sees typing.
export const TYPE = `
  const [selector, text] = arguments;
  const field = document.querySelector(selector);
  const prototype = field instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
  Object.getOwnPropertyDescriptor(prototype, "value").set.call(field, text);
  field.dispatchEvent(new Event("input", { bubbles: true }));`;

// Closes first-visit screens until the dashboard's reflection card shows.
const UNTIL_REFLECTION = `
  for (const name of ["Got it", "I understand — continue", "Skip — Just Open the App", "Skip for now"]) {
    [...document.querySelectorAll("button")].find((b) => b.textContent.trim() === name)?.click();
  }
  return document.body.textContent.includes("Daily Reflection");`;

// Unlocks a profile with `pin` (the first unlock sets it) and opens the dashboard.
export async function unlock(session, pin) {
  await session.waitFor("return document.querySelector('input[type=password]') !== null");
  await session.execute(TYPE, ["input[type=password]", pin]);
  await session.execute("document.querySelector('input[type=password]').form.requestSubmit()");
  await session.waitFor(UNTIL_REFLECTION, { tries: 200 });
}
