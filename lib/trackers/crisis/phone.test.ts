import { describe, expect, it } from "vitest";
import { callLink, copiedToast, formatPhone, normalizePhone, readTextInstruction, textLink } from "./phone";
import { CRISIS_RESOURCES, filterResources, NO_FILTER } from "./resources";

describe("crisis numbers and links", () => {
  it.each([
    ["1-800-222-1222", "18002221222"],
    ["+1 (800) 222-1222", "+18002221222"],
    ["  116 123 ", "116123"],
    ["+", ""],
    ["call me", ""],
  ])("normalises %j to %j", (raw, number) => {
    expect(normalizePhone(raw)).toBe(number);
  });

  it("builds call and text links, none for a number without digits", () => {
    expect(callLink("+1 (800) 222-1222")).toBe("tel:+18002221222");
    expect(callLink("n/a")).toBeUndefined();
    expect(textLink("741741", "HOME")).toBe("sms:741741?body=HOME");
    expect(textLink("741741", "A B&C")).toBe("sms:741741?body=A%20B%26C");
    expect(textLink("838255")).toBe("sms:838255");
  });

  it.each([
    ["Text HOME to 741741", { keyword: "HOME", number: "741741" }],
    ["text start to +1 (555) 123-4567", { keyword: "start", number: "+1 (555) 123-4567" }],
    ["Text 838255", { keyword: "", number: "838255" }],
    ["Chat online", undefined],
    ["Text HOME", undefined],
    [undefined, undefined],
  ])("reads the texting instruction %j", (instruction, read) => {
    expect(readTextInstruction(instruction)).toEqual(read);
  });

  it.each([
    ["5551234567", "(555) 123-4567"],
    ["555.123.4567", "(555) 123-4567"],
    ["988", "988"],
    ["1-800-222-1222", "1-800-222-1222"],
  ])("shows %j as %j", (phone, shown) => {
    expect(formatPhone(phone)).toBe(shown);
  });

  it("words the desktop toast for calls and texts, copied or not", () => {
    expect(copiedToast({ kind: "call", number: "+18002221222", shown: "1-800-222-1222" }, true)).toEqual({
      title: "📋 Copied 1-800-222-1222",
      description: "If nothing opened to dial it: call 1-800-222-1222 from your phone.",
    });
    expect(copiedToast({ kind: "text", number: "838255", shown: "838255", keyword: "" }, false)).toEqual({
      title: "📞 838255",
      description: "If your messages app didn't open: text 838255 from your phone.",
    });
    expect(copiedToast({ kind: "text", number: "741741", shown: "741741", keyword: "HOME" }, true).description).toBe(
      "If your messages app didn't open: text HOME to 741741 from your phone.",
    );
  });
});

describe("crisis resource filter", () => {
  const names = (patch: Partial<typeof NO_FILTER>) => filterResources(CRISIS_RESOURCES, { ...NO_FILTER, ...patch }).map((r) => r.name);

  it.each([
    [{ country: "Canada" }, ["Talk Suicide Canada"]],
    [{ country: "international" }, []],
    [{ search: "ptsd" }, ["Veterans Crisis Line"]],
    [{ search: "TEXT MESSAGE" }, ["Crisis Text Line"]],
    [{ category: "suicide", country: "UK" }, ["Samaritans"]],
    [{ type: "text" }, ["Crisis Text Line"]],
  ])("%j shows %j", (patch, shown) => {
    expect(names(patch)).toEqual(shown);
  });

  it("shows the whole directory unfiltered, in order", () => {
    expect(names({})).toHaveLength(9);
    expect(names({})[0]).toBe("988 Suicide & Crisis Lifeline");
  });
});
