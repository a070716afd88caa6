import { describe, expect, it } from "vitest";
import { TEXT_FIELDS } from "@/lib/store/crdt";
import { FREE_TEXT_FIELDS } from "./freeText";

describe("the fields a person writes in", () => {
  it("merge as text in a row's document: every tracker's text area is among them", () => {
    expect([...FREE_TEXT_FIELDS].filter((name) => !TEXT_FIELDS.has(name))).toEqual([]);
  });
});
