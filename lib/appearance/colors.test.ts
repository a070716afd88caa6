import { describe, expect, it } from "vitest";
import { blendHex, contrastRatio, hexToHslTokens, hslTokensToHex } from "./colors";

describe("hexToHslTokens", () => {
  it.each([
    ["#abc", "210 25% 73%"],
    ["abc", "210 25% 73%"],
    ["  #AABBCC ", "210 25% 73%"],
    ["#ffffff", "0 0% 100%"],
    ["#808080", "0 0% 50%"],
    ["#ff0000", "0 100% 50%"],
    ["#ff00ff", "300 100% 50%"],
    ["#ff0080", "330 100% 50%"],
  ])("%s gives %s", (hex, tokens) => {
    expect(hexToHslTokens(hex)).toBe(tokens);
  });

  it.each(["#abcd", "##abc", "#ggg", "", "#12345"])("refuses %j", (hex) => {
    expect(hexToHslTokens(hex)).toBeUndefined();
  });
});

describe("contrastRatio", () => {
  it.each([
    ["#fff", "#000", 21],
    ["#000000", "#ffffff", 21],
    ["#777", "#777", 1],
    ["#767676", "#ffffff", 4.54],
  ])("%s on %s is %d", (a, b, ratio) => {
    expect(contrastRatio(a, b)).toBe(ratio);
  });

  it("gives nothing when a colour does not parse", () => {
    expect(contrastRatio("#fff", "white")).toBeUndefined();
  });
});

describe("hslTokensToHex", () => {
  it.each([
    ["210 25% 73%", "#a9bacb"],
    ["0 0% 100%", "#ffffff"],
    ["-180 100% 50%", "#00ffff"],
    ["480 100% 50%", "#00ff00"],
    ["0 140% 50.0%", "#ff0000"],
  ])("%s is %s", (token, hex) => {
    expect(hslTokensToHex(token)).toBe(hex);
  });

  it.each(["rgb(1,2,3)", "210 25 73", ""])("refuses %j", (token) => {
    expect(hslTokensToHex(token)).toBeUndefined();
  });
});

describe("blendHex", () => {
  it.each([
    ["#ffffff", "#000000", 0, "#ffffff"],
    ["#ffffff", "#000000", 1, "#000000"],
    ["#ffffff", "#ff0000", 0.1, "#ffe6e6"],
    ["#000", "#fff", 0.5, "#808080"],
  ])("%s under %s at %d gives %s", (base, over, alpha, seen) => {
    expect(blendHex(base, over, alpha)).toBe(seen);
  });

  it("gives nothing when a colour does not parse", () => {
    expect(blendHex("#ffffff", "red", 0.1)).toBeUndefined();
  });
});
