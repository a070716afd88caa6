import { describe, expect, it } from "vitest";
import { memoized } from "./memo";

// A reading that counts how often each text is read.
function counted<T>(answer: (text: string) => T) {
  const reads = new Map<string, number>();
  const read = memoized((text) => {
    reads.set(text, (reads.get(text) ?? 0) + 1);
    return answer(text);
  });
  return { read, reads: (text: string) => reads.get(text) ?? 0 };
}

describe("memoized", () => {
  it("reads each text once, an answer of undefined or null included", () => {
    const { read, reads } = counted((text) => (text === "none" ? undefined : text === "null" ? null : text.length));
    for (let round = 0; round < 3; round++) {
      expect(read("mg/dL")).toBe(5);
      expect(read("none")).toBeUndefined();
      expect(read("null")).toBeNull();
    }
    expect([reads("mg/dL"), reads("none"), reads("null")]).toEqual([1, 1, 1]);
  });

  it("keeps a text asked throughout a long report, and forgets one asked once long ago", () => {
    const { read, reads } = counted((text) => text.toUpperCase());
    read("asked once");
    for (let row = 0; row < 50_000; row++) {
      expect(read(`row ${row}`)).toBe(`ROW ${row}`);
      if (row % 100 === 0) expect(read("mg/dL")).toBe("MG/DL");
    }
    expect(reads("mg/dL")).toBe(1);
    read("asked once");
    expect(reads("asked once")).toBe(2);
  });
});
