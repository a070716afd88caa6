import ICAL from "ical.js";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { unlockProfile } from "@/lib/session/crypto";
import { buildIcsEvent } from "@/lib/records/calendar";
import { setReminderRowStore } from "@/lib/reminders";
import { profileReminderRows } from "@/lib/reminders/profileRowStore";
import { readTombstones } from "@/lib/backup/tombstones";
import { db } from "@/lib/store";
import { emptyPlanFields, type AppointmentPlan } from "./appointment";
import { recentTagsAndSymptoms } from "./autoImport";
import { planPrintHtml } from "./printPlan";
import { appointmentCounts, isUpcoming, planCalendarEvent, planIcsName, planReminder } from "./rules";
import { deletePlan, loadAppointments, savePlan, storePlan } from "./storage";

const plan = (fields: Partial<AppointmentPlan> = {}): AppointmentPlan => ({
  ...emptyPlanFields("p1"),
  id: "1700",
  providerName: "Dr. Ada Park",
  appointmentDate: "2026-03-10",
  appointmentTime: "14:30",
  createdAt: "",
  updatedAt: "",
  ...fields,
});

describe("appointment plan rules", () => {
  it("reminds at 09:00 local time the chosen days before, saying when", () => {
    const reminder = planReminder(plan());
    expect(new Date(reminder.fireAt)).toEqual(new Date(2026, 2, 9, 9, 0));
    expect(reminder).toMatchObject({ id: "appointment-1700", title: "Appointment with Dr. Ada Park", body: "You have an appointment tomorrow at 14:30.", source: "appointment-1700" });
    expect(planReminder(plan({ reminderDays: 7, appointmentTime: "" })).body).toBe("You have an appointment in 7 day(s).");
    expect(planReminder(plan({ reminderDays: 0 })).body).toBe("You have an appointment today at 14:30.");
  });

  it("offers a calendar file lasting 60 minutes with the alarm a day before", () => {
    const text = buildIcsEvent(planCalendarEvent(plan({ appointmentGoals: "Ask, about; labs" })));
    const vevent = new ICAL.Component(ICAL.parse(text)).getFirstSubcomponent("vevent")!;
    const event = new ICAL.Event(vevent);
    expect(event.startDate.toJSDate()).toEqual(new Date(2026, 2, 10, 14, 30));
    expect(event.endDate.toJSDate().getTime() - event.startDate.toJSDate().getTime()).toBe(60 * 60_000);
    expect(event.description).toBe("Goals:\nAsk, about; labs");
    expect(text).toContain("TRIGGER:-PT1440M");
    expect(planIcsName(plan({ providerName: "Dr. Ada Park" }))).toBe("appt-dr-ada-park-2026-03-10.ics");
  });

  it("writes a file any system opens from whatever was typed: a short name and no control characters", () => {
    const typed = plan({ providerName: "Dr. " + "Bartholomew-Featherstonehaugh ".repeat(12), appointmentGoals: "Ask\u0000 about\u0007 labs\r\nand\u001b scans" });
    const name = planIcsName(typed);
    expect(name).toMatch(/^appt-dr-bartholomew-featherstonehaugh-[a-z-]+-2026-03-10\.ics$/);
    expect(new TextEncoder().encode(name).length).toBeLessThanOrEqual(100);
    const text = buildIcsEvent(planCalendarEvent(typed));
    expect(text.replace(/\r\n/g, "")).not.toMatch(/\p{Cc}/u);
    const vevent = new ICAL.Component(ICAL.parse(text)).getFirstSubcomponent("vevent")!;
    expect(new ICAL.Event(vevent).description).toBe("Goals:\nAsk about labs\nand scans");
  });

  it("counts a plan for today as upcoming, and as past from tomorrow", () => {
    expect(isUpcoming(plan(), "2026-03-10")).toBe(true);
    expect(isUpcoming(plan(), "2026-03-11")).toBe(false);
    expect(appointmentCounts([plan(), plan({ appointmentDate: "2026-01-01" })], 1, "2026-03-01")).toBe("1 upcoming, 1 past, 1 review");
  });

  it("prints the user's text as text", () => {
    const html = planPrintHtml(plan({ appointmentGoals: "<b>x</b>", newSymptoms: "" }), { id: "p1", name: "A&B <Clinic>", specialty: "", organization: "", phone: "", address: "", tags: [], createdAt: "", updatedAt: "" });
    expect(html).toContain("&lt;b&gt;x&lt;/b&gt;");
    expect(html).not.toContain("<b>x</b>");
    expect(html).toContain("Appointment Plan - A&amp;B &lt;Clinic&gt;");
    expect(html).toContain("Specialty:</strong> Not specified");
    expect(html).not.toContain("New Symptoms to Discuss");
  });

  it("imports the most frequent of the user's own tags and symptoms, and nothing else", () => {
    const row = (category: string, content: unknown, tags: string[] = []) => ({ date: "2026-03-01", category, subcategory: "x", content, tags, metadata: { created_at: "", updated_at: "", user_id: "", version: 1 } });
    expect(
      recentTagsAndSymptoms([
        row("tracker", JSON.stringify({ entries: [{ symptoms: ["nausea", "fatigue"] }, { symptoms: ["fatigue"] }] })),
        row("tracker", { symptoms: ["Fatigue"] }, ["flare"]),
        row("journal", "{}", ["NOPE"]),
      ]),
    ).toEqual(["fatigue", "nausea", "flare"]);
    expect(recentTagsAndSymptoms([])).toEqual([]);
  });
});

describe("appointment plan store", () => {
  beforeEach(async () => {
    resetBrowserStorage();
    await unlockProfile("4321");
    setReminderRowStore(profileReminderRows);
    vi.spyOn(console, "log").mockImplementation(() => {});
  });

  const rowsOf = async (category: string) => (await db.daily_data.where("category").equals(category).toArray()).map((r) => [r.date, r.subcategory]);

  it("keeps one calendar entry and one reminder as the appointment moves, and deletes them with the plan", async () => {
    const first = plan();
    await savePlan(first);
    const moved = plan({ appointmentDate: "2026-04-02" });
    await savePlan(moved, first);
    expect(await rowsOf("daily")).toEqual([["2026-04-02", "appointment-1700"]]);
    expect((await rowsOf("reminders")).map(([, sub]) => sub)).toEqual(["reminder-appointment-1700"]);
    expect((await loadAppointments()).plans).toMatchObject([{ appointmentDate: "2026-04-02" }]);

    await deletePlan(moved);
    expect(await rowsOf("daily")).toEqual([]);
    expect(await rowsOf("reminders")).toEqual([]);
    expect((await loadAppointments()).plans).toEqual([]);
    expect(readTombstones().map((t) => t.subcategory)).toContain("appointment-plan-1700");
  });

  it("adds neither calendar entry nor reminder when both are off", async () => {
    await storePlan(plan());
    await savePlan(plan({ addToCalendar: false, reminderEnabled: false }));
    expect(await rowsOf("daily")).toEqual([]);
    expect(await rowsOf("reminders")).toEqual([]);
  });
});
