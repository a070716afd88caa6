import { describe, expect, it } from "vitest";
import { routePathOf } from "./routes";

describe("routePathOf", () => {
  it.each([
    ["./page.tsx", "/"],
    ["./settings/page.tsx", "/settings"],
    ["./maintain/medications/history/page.tsx", "/maintain/medications/history"],
    ["/app/sync/page.tsx", "/sync"],
  ])("%s is served at %s", (file, path) => {
    expect(routePathOf(file)).toBe(path);
  });
});
