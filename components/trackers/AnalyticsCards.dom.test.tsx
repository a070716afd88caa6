// @vitest-environment happy-dom
import { afterEach, expect, it } from "vitest";
import { cleanup, render, screen } from "@testing-library/react";
import { SESSION_FORM, SPOT_FORM } from "@/lib/trackers/forms/pulse-oximetry";
import { oximetryTiles } from "@/lib/trackers/pulse-oximetry-log";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { todayDate } from "@/lib/trackers/when";
import { AnalyticsTab } from "./AnalyticsCards";

afterEach(cleanup);

const spot = (id: string, spo2: number): TrackerEntry => ({ id, date: todayDate(), timestamp: `${todayDate()}T09:00:00`, kind: "spot", spo2 });

it("draws the figures without a stored SpO2 no body can have, and says one reading was left out", () => {
  const Body = ({ entries }: { entries: TrackerEntry[] }) => <p>Avg SpO₂ {oximetryTiles(entries).avgSpo2}%</p>;
  render(<AnalyticsTab entries={[spot("a", 250), spot("b", 93)]} forms={[SPOT_FORM, SESSION_FORM]} defaultWindow={30} noneInWindow="None" Body={Body} />);
  expect(screen.getByText("Avg SpO₂ 93%")).toBeTruthy();
  expect(screen.getByText("1 reading outside what a body can have is left out of these figures. They stay in History.")).toBeTruthy();
});
