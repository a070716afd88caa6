// Debian's Chromium, headless, through playwright-core.
import { resolve } from "node:path";
import { chromium } from "playwright-core";
import { serveStatic } from "./static-server.mjs";

export function launchChromium() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    args: [
      "--no-sandbox",
      "--disable-gpu",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--disable-quic",
    ],
  });
}

// The web build served from out/ on loopback, and a Chromium to open it in.
export async function openWebBuild() {
  return { server: await serveStatic(resolve("out")), browser: await launchChromium() };
}

export async function closeWebBuild({ server, browser }) {
  await browser?.close();
  server?.close();
}
