import { describe, expect, it } from "vitest";
import { mapSearchHref, telHref, websiteHref } from "./links";

describe("record links", () => {
  it.each([
    ["(555) 123-4567", "tel:5551234567"],
    ["+44 20 7946 0958", "tel:+442079460958"],
    ["(555) 123-4567 ext. 204", "tel:5551234567"],
    ["555;phone-context=x?body=1", "tel:555"],
    ["call me", undefined],
  ])("telHref(%s)", (phone, href) => expect(telHref(phone)).toBe(href));

  it.each([
    ["www.clinic.example/a b", "https://www.clinic.example/a%20b"],
    ["http://clinic.example", "http://clinic.example/"],
    ["javascript:alert(1)", undefined],
    ["data:text/html,<b>x</b>", undefined],
    ["", undefined],
  ])("websiteHref(%s)", (website, href) => expect(websiteHref(website)).toBe(href));

  it("puts the whole address into the map query", () => {
    expect(mapSearchHref("1 Main St #2, A&B, ST 12345")).toBe(
      "https://www.openstreetmap.org/search?query=1%20Main%20St%20%232%2C%20A%26B%2C%20ST%2012345",
    );
  });
});
