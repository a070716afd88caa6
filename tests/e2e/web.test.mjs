// The plain web build in Chromium: the same pages run without the desktop host.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { closeWebBuild, openWebBuild } from "./browser.mjs";
import { closeFirstVisitScreens, unlock } from "./shell-helpers.mjs";

describe("web build", () => {
  let server;
  let browser;
  before(async () => ({ server, browser } = await openWebBuild()));
  after(() => closeWebBuild({ server, browser }));

  it("renders home without the desktop bridge", async () => {
    const page = await browser.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(String(error)));
    await page.goto(server.url + "/");
    await page.getByRole("heading", { name: "Quorvane Center" }).waitFor();
    assert.equal(await page.evaluate(() => "__QUORV__" in window), false);
    assert.deepEqual(errors, []);
    await page.close();
  });

  it("routes a link and a direct load to the settings page", async () => {
    const page = await browser.newPage();
    await page.goto(server.url + "/");
    await unlock(page, "24680");
    await closeFirstVisitScreens(page);
    await page.getByRole("link", { name: /Settings$/ }).click();
    await page.getByRole("heading", { name: "Settings" }).waitFor();
    await page.goto(server.url + "/settings");
    await unlock(page, "24680");
    await closeFirstVisitScreens(page);
    await page.getByRole("heading", { name: "Settings" }).waitFor();
    await page.close();
  });
});
