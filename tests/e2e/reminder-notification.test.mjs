// Reminders in the real desktop host: a daily check-in reminder that falls due
// while a profile is open is fired by the reminder ticker and reaches the
// desktop's notification service on the session bus; a click on it opens the
// routines page.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { createInterface } from "node:readline";
import { setTimeout as sleep } from "node:timers/promises";
import { unlock } from "./desktop-profile.mjs";
import { startDesktopSession } from "./webdriver.mjs";

const binary = resolve(process.env.QUORV_AUTOMATION_HOST ?? "build/quorvane-automation");
const SERVICE = resolve("tests/e2e/notification-service.py");
const CHECKIN_TITLE = "Daily check-in 💜";
// The scheduled reminder row's text (the tray loop's own check-in words its body differently).
const CHECKIN_BODY = "Want to track today, or are you skipping? Either is real data. Tap to open your routines.";
// The ticker sweeps once a minute and the reminder falls due within 90 s.
const NOTIFY_WAIT_MS = 200_000;

// Starts the stand-in notification service on `address`; resolves once it owns
// the name, with the Notify calls it receives.
async function startNotificationService(address) {
  const child = spawn("/usr/bin/python3", [SERVICE, address], { stdio: ["pipe", "pipe", "inherit"] });
  const calls = [];
  const lines = createInterface({ input: child.stdout });
  await new Promise((ready, failed) => {
    child.once("exit", (code) => failed(new Error(`the notification service exited with ${code}`)));
    lines.on("line", (line) => (line === "ready" ? ready() : calls.push(JSON.parse(line))));
  });
  return {
    calls,
    async waitForCall(test, ms) {
      for (let waited = 0; waited < ms; waited += 250) {
        const found = calls.find(test);
        if (found) return found;
        await sleep(250);
      }
      return calls.find(test);
    },
    // Clicks the notification the service showed as number `shown` (from 1).
    click: (shown) => child.stdin.write(`click ${shown}\n`),
    stop: () => child.kill(),
  };
}

// Turns the daily check-in on at the first whole minute at least 30 s away,
// so that it is still ahead when the profile opens and arms it.
const CHECKIN_SOON = `
  const at = new Date(Date.now() + 90_000);
  const pad = (n) => String(n).padStart(2, "0");
  localStorage.setItem("quorv-notifications-enabled", "true");
  localStorage.setItem("quorv-daily-checkins", "true");
  localStorage.setItem("quorv-reminder-frequency", "daily");
  localStorage.setItem("quorv-reminder-time", pad(at.getHours()) + ":" + pad(at.getMinutes()));
  return true;`;

// A fixed-offset zone where it is now about noon, so the reminder set 90 s
// ahead never crosses local midnight into the next day's schedule.
function zoneNearNoon() {
  const hoursAhead = 12 - new Date().getUTCHours();
  // Etc/GMT names count the other way: Etc/GMT-3 is three hours ahead of UTC.
  return hoursAhead >= 0 ? `Etc/GMT-${hoursAhead}` : `Etc/GMT+${-hoursAhead}`;
}

describe("reminders in the desktop host", { skip: !process.env.DISPLAY && "no display" }, () => {
  let session;
  let service;
  before(async () => {
    const home = mkdtempSync(join(tmpdir(), "quorv-remind-"));
    session = await startDesktopSession({
      binary,
      env: {
        ...process.env,
        HOME: home,
        XDG_DATA_HOME: join(home, "data"),
        XDG_CONFIG_HOME: join(home, "config"),
        TZ: zoneNearNoon(),
      },
    });
    service = await startNotificationService(session.busAddress);
  });
  after(async () => {
    await session?.close();
    service?.stop();
  });

  it("raises a desktop notification when a reminder falls due", { timeout: NOTIFY_WAIT_MS + 60_000 }, async () => {
    await session.waitFor("return document.querySelector('input[type=password]') !== null");
    await session.execute(CHECKIN_SOON);
    await unlock(session, "24680");

    const call = await service.waitForCall((c) => c.title === CHECKIN_TITLE, NOTIFY_WAIT_MS);
    assert.ok(call, `no check-in notification arrived; the service saw ${JSON.stringify(service.calls)}`);
    assert.deepEqual(call, { app: "Quorvane", title: CHECKIN_TITLE, body: CHECKIN_BODY });
    // Arriving while the page is visible moves nobody; a click opens the routines.
    assert.notEqual(await session.execute("return location.pathname"), "/routines");
    service.click(service.calls.indexOf(call) + 1);
    await session.waitFor("return location.pathname === '/routines'");
  });
});
