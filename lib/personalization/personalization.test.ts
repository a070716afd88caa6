import { beforeEach, describe, expect, it } from "vitest";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { parentTermView, pronounForms, readPersonalization, writePersonalization, type Personalization } from "./personalization";

let storage: Storage;
beforeEach(() => {
  storage = resetBrowserStorage();
});

const custom = (pronounsCustom: string) => ({ ...readPersonalization(), pronouns: "custom", pronounsCustom }) as Personalization;

describe("personalization", () => {
  it("reads defaults, stores only given fields, booleans as 1 or 0", () => {
    expect(readPersonalization()).toEqual({
      name: "",
      pronouns: "they/them",
      pronounsCustom: "",
      pronounsInExports: false,
      gender: "",
      reproEnabled: false,
      parentTerm: "parent",
      feedingTerm: "feeding",
    });
    writePersonalization({ name: "Sam", reproEnabled: true, pronounsInExports: false });
    expect(storage.getItem("quorv-personalization-repro")).toBe("1");
    expect(storage.getItem("quorv-personalization-pronouns-exports")).toBe("0");
    expect(storage.getItem("quorv-personalization-gender")).toBeNull();
    storage.setItem("quorv-personalization-repro", "true");
    expect(readPersonalization()).toMatchObject({ name: "Sam", reproEnabled: false });
  });

  it.each([
    ["ze/zir/zir", ["ze", "zir", "zir", "ze/zir/zir"]],
    ["xe", ["xe", "xe", "xe", "xe"]],
    [" fae / faer ", ["fae", "faer", "faer", " fae / faer "]],
    ["", ["they", "them", "their", "custom"]],
  ])("custom pronouns %j", (text, [subject, object, possessive, label]) => {
    expect(pronounForms(custom(text))).toEqual({ subject, object, possessive, label });
  });

  it.each([
    ["he/him", { subject: "he", object: "him", possessive: "his", label: "he/him" }],
    ["unknown", { subject: "they", object: "them", possessive: "their", label: "they/them" }],
  ])("pronouns %s", (pronouns, forms) => {
    expect(pronounForms({ ...readPersonalization(), pronouns })).toEqual(forms);
  });

  it.each([
    ["mama", { choice: "mama", showBox: false, boxText: "" }],
    ["Ima", { choice: "custom", showBox: true, boxText: "Ima" }],
    ["custom", { choice: "custom", showBox: true, boxText: "" }],
  ])("parent term %s", (term, view) => {
    expect(parentTermView(term)).toEqual(view);
  });
});
