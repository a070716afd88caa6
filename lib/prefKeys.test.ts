import { describe, expect, it } from "vitest";
import { BACKUP_KEYS, PREF_KEYS } from "./prefKeys";

describe("the preference-key table", () => {
  it("declares each key once, and only profile keys of their own travel", () => {
    const keys = PREF_KEYS.map((k) => k.key);
    expect(new Set(keys).size).toBe(keys.length);
    expect(BACKUP_KEYS.every((k) => k.scope === "profile")).toBe(true);
    // No family may be a prefix of another: an incoming key must name one rule.
    for (const a of BACKUP_KEYS) for (const b of BACKUP_KEYS) if (a !== b) expect(b.key.startsWith(a.key)).toBe(false);
  });
});
