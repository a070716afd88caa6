// Turning AI access on for the profile that is open, through the settings'
// AI Access panel as a person does, and reading the address and this
// profile's own token from it.

const clickText = (text) => `
  const target = [...document.querySelectorAll("button, label")].find((b) => b.textContent.trim().startsWith(${JSON.stringify(text)}));
  if (!target) return false;
  target.click();
  return true;`;

const fieldText = (label) => `
  const span = [...document.querySelectorAll("span")].find((s) => s.textContent.startsWith(${JSON.stringify(label)}));
  return span?.parentElement.querySelector("code")?.textContent || false;`;

// `level`: the radio's label, "Read only" or "Read & write". Gives { address, token }.
export async function turnOnAiAccess(session, level) {
  for (const path of ["/", "/settings?section=aiaccess"]) {
    await session.execute(`history.pushState(null, "", "${path}"); dispatchEvent(new PopStateEvent("popstate"));`);
  }
  await session.waitFor(clickText(level), { tries: 200 });
  const address = await session.waitFor(fieldText("Address"), { tries: 200 });
  await session.waitFor(clickText("Show"));
  const token = await session.waitFor(`const text = (() => { ${fieldText("Token")} })(); return /^[0-9a-f]{64}$/.test(text) && text;`);
  return { address, token };
}
