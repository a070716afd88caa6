// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { cleanup, render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { saveData } from "@/lib/daily-data";
import { currentNamespace, unlockProfile } from "@/lib/session/crypto";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { CelebrationSwitchesPanel } from "./CelebrationSwitchesPanel";
import { HiddenCustomTrackersPanel } from "./HiddenCustomTrackersPanel";
import { SidebarDeclutterPanel } from "./SidebarDeclutterPanel";

const PIN = "2468";
vi.mock("@/components/AppWrapper", () => ({ useUser: () => ({ userPin: PIN }) }));

beforeEach(async () => {
  resetBrowserStorage();
  await unlockProfile(PIN);
});
afterEach(cleanup);

const isOn = (name: string) => screen.getByRole("switch", { name }).getAttribute("aria-checked") === "true";

describe("celebration switches", () => {
  it("starts a new profile with crisis, mood and anxiety off; Enable Mind turns them on for good", async () => {
    const user = userEvent.setup();
    const view = render(<CelebrationSwitchesPanel />);
    await user.click(screen.getByRole("tab", { name: /Mind/ }));
    const mindNames = within(screen.getByRole("tabpanel"))
      .getAllByRole("switch")
      .map((element) => element.getAttribute("aria-label")!);
    const off = mindNames.filter((name) => !isOn(name));
    expect(off).toEqual(["Celebrate Mind & Mood", "Celebrate Anxiety & Panic Tracker", "Celebrate Crisis Support"]);
    expect(mindNames).toHaveLength(6);

    await user.click(screen.getByRole("button", { name: "Enable Mind" }));
    expect(mindNames.every(isOn)).toBe(true);
    expect((screen.getByRole("button", { name: "Enable Mind" }) as HTMLButtonElement).disabled).toBe(true);

    view.unmount();
    render(<CelebrationSwitchesPanel />);
    await user.click(screen.getByRole("tab", { name: /Mind/ }));
    expect(mindNames.every(isOn)).toBe(true);

    await user.click(screen.getByRole("button", { name: "Disable Mind" }));
    expect(mindNames.some(isOn)).toBe(false);
    expect((screen.getByRole("button", { name: "Disable Mind" }) as HTMLButtonElement).disabled).toBe(true);
  });
});

describe("sidebar declutter", () => {
  it("hides a section at once through the event and shows all again", async () => {
    const user = userEvent.setup();
    const changed = vi.fn();
    window.addEventListener("quorv-sidebar-nav-changed", changed);
    render(<SidebarDeclutterPanel />);
    await user.click(screen.getByRole("switch", { name: "Show Built in the sidebar" }));
    expect(localStorage.getItem(`quorv-pref:${currentNamespace()}:quorv-sidebar-hidden`)).toBe('["built"]');
    expect(changed).toHaveBeenCalledTimes(1);
    await user.click(screen.getByRole("button", { name: "Show all sidebar sections" }));
    expect(localStorage.getItem(`quorv-pref:${currentNamespace()}:quorv-sidebar-hidden`)).toBe("[]");
    expect(screen.queryByRole("button", { name: "Show all sidebar sections" })).toBeNull();
    window.removeEventListener("quorv-sidebar-nav-changed", changed);
  });
});

describe("hidden custom trackers", () => {
  const trackers = (names: string[]) => ({ trackers: names.map((name) => ({ id: name.toLowerCase(), name, category: "mind" })) });

  it("lists hidden trackers of every definition row (one deployed elsewhere too), and unhides them", async () => {
    const user = userEvent.setup();
    await saveData("2024-01-01", "user", "custom-trackers", trackers(["Old"]));
    await saveData("2024-02-01", "user", "custom-trackers", trackers(["Knees", "Spoons"]));
    localStorage.setItem(`quorv-custom-trackers-hidden-${currentNamespace()}`, JSON.stringify(["spoons", "old"]));
    render(<HiddenCustomTrackersPanel />);
    expect(await screen.findByText("Spoons")).toBeTruthy();
    expect(await screen.findByText("Old")).toBeTruthy();
    expect(screen.queryByText("Knees")).toBeNull();
    for (const button of screen.getAllByRole("button", { name: "Unhide" })) await user.click(button);
    expect(screen.queryByText("Hidden Custom Trackers")).toBeNull();
  });

  it("moves a list named after the raw PIN to the profile's key", async () => {
    await saveData("2024-02-01", "user", "custom-trackers", { tracker: { id: "knees", name: "Knees" } });
    localStorage.setItem(`quorv-custom-trackers-hidden-${PIN}`, '["knees"]');
    render(<HiddenCustomTrackersPanel />);
    expect(await screen.findByText("Knees")).toBeTruthy();
    expect(localStorage.getItem(`quorv-custom-trackers-hidden-${PIN}`)).toBeNull();
  });
});
