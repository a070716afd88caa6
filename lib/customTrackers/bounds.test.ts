import { describe, expect, it } from "vitest";
import { summarizeField } from "./analytics";
import { boundsValueProblem } from "./bounds";

const O2 = { id: "o2", name: "O₂ sat", type: "percentage" };
const NAP = { id: "nap", name: "Nap", type: "duration" };
const COUNT = { id: "n", name: "Steps", type: "number" };

describe("custom fields typed as a measure", () => {
  it.each<[Record<string, unknown>, string | undefined]>([
    [{ o2: 0, nap: 0, n: -5 }, undefined],
    [{ o2: 100, nap: 63_072_000 }, undefined],
    [{ o2: 100.5 }, "O₂ sat must be between 0 and 100 %."],
    [{ o2: -1 }, "O₂ sat must be between 0 and 100 %."],
    [{ nap: 63_072_001 }, "Nap must be between 0 and 63,072,000 minutes."],
  ])("values %j: %s", (values, problem) => {
    expect(boundsValueProblem([O2, NAP, COUNT], values)).toBe(problem);
  });

  it("leave a stored impossible value out of the figures and count it", () => {
    const entries = [{ o2: 171 }, { o2: 95 }, { o2: 97 }].map((values, i) => ({ date: `2024-01-0${i + 1}`, values }));
    expect(summarizeField(O2, entries)).toMatchObject({ kind: "numeric", answers: 3, average: 96, highest: 97, leftOut: 1 });
  });
});
