import { describe, expect, it } from "vitest";
import { getAlerts } from "./definitions/lines-tubes";
import { emptyForm, entryFieldsFromForm } from "./forms/schema";
import { LINES_TUBES_FORM } from "./forms/lines-tubes";
import { LINES_TUBES_RULES } from "./lines-tubes-log";

const alerts = (values: Record<string, unknown>) => getAlerts(values).map((a) => `${a.level}: ${a.title}`);

describe("the lines-and-tubes alerts", () => {
  it.each([
    ["a trach completely out, with a line fever too", { deviceType: "trach", fullyDislodged: true, feverPresent: true, problemType: "dislodgement" }, ["emergency: Airway emergency — call 911"]],
    ["a G-tube out 42 days after placement", { deviceType: "feeding-gtube", fullyDislodged: true, daysSincePlacement: "42" }, ["emergency: Dislodged feeding tube — recently placed"]],
    ["a G-tube out 43 days after placement", { deviceType: "feeding-gtube", fullyDislodged: true, daysSincePlacement: "43" }, ["urgent: Dislodged feeding tube — replace promptly"]],
    ["a G-tube out with no days given", { deviceType: "feeding-gtube", partiallyDislodged: true }, ["urgent: Dislodged feeding tube — replace promptly"]],
    ["a Foley not draining on a routine check", { deviceType: "foley", draining: false, problemType: "routine-check" }, []],
    ["a Foley not draining with an occlusion", { deviceType: "foley", draining: false, problemType: "occlusion" }, ["urgent: Catheter not draining"]],
    ["a PICC with fever", { deviceType: "picc", feverPresent: true, problemType: "routine-check" }, ["emergency: Possible central-line infection (CLABSI)"]],
    ["a PICC site infection without fever or pus", { deviceType: "picc", problemType: "site-infection" }, []],
    [
      "a bleeding port behind a pulled one",
      { deviceType: "central-port", problemType: "bleeding", partiallyDislodged: true },
      ["urgent: Bleeding at a central line site"],
    ],
    ["an ostomy with no output and cramping", { deviceType: "ostomy-ileostomy", noOutput: true, cramping: true }, ["urgent: Possible bowel obstruction"]],
  ])("%s", (_case, values, expected) => {
    expect(alerts(values)).toEqual(expected);
  });

  it("lists emergencies before urgent alerts", () => {
    const levels = getAlerts({ deviceType: "picc", problemType: "bleeding", feverPresent: true }).map((a) => a.level);
    expect(levels).toEqual(["emergency", "urgent"]);
  });
});

describe("the lines-and-tubes entry", () => {
  it.each([
    ["picc", { flushes: false }],
    ["foley", { draining: false }],
    ["trach", {}],
  ])("stores flushes and draining as false only for the devices that ask (%s)", (deviceType, stored) => {
    const form = { ...emptyForm(LINES_TUBES_FORM), deviceType, flushes: false, draining: false };
    const entry = entryFieldsFromForm(LINES_TUBES_FORM, form);
    expect({ flushes: entry.flushes, draining: entry.draining }).toEqual({ flushes: undefined, draining: undefined, ...stored });
    expect(entry).toMatchObject({ deviceType, problemType: "routine-check" });
  });

  it("colours a routine check green and a dislodged one red", () => {
    expect(LINES_TUBES_RULES.border({ problemType: "routine-check" })).toBe("success");
    expect(LINES_TUBES_RULES.border({ problemType: "routine-check", partiallyDislodged: true })).toBe("destructive");
  });
});
