import { describe, expect, it } from "vitest";
import { BENEFIT_WORDING, SEVERITY_VOICES, fnv1a32, scaleLabel, scaleWording } from "./severity-voice";

describe("severity scale wording", () => {
  it("hashes with 32-bit FNV-1a", () => {
    expect(fnv1a32("")).toBe(0x811c9dc5);
    expect(fnv1a32("a")).toBe(0xe40c292c);
  });

  it("speaks in the voice of the slot and the UTC day", () => {
    const morning = new Date("2026-03-14T00:10:00Z");
    const evening = new Date("2026-03-14T23:50:00Z");
    expect(scaleWording({ voiceSlot: "pain:painLevel" }, morning)).toBe(SEVERITY_VOICES.volume);
    expect(scaleWording({ voiceSlot: "pain:painLevel" }, evening)).toBe(SEVERITY_VOICES.volume);
    expect(scaleWording({ voiceSlot: "pain:effectiveness" }, morning)).toBe(SEVERITY_VOICES.cephalopod);
    expect(scaleWording({ voiceSlot: "pain:painLevel" }, new Date("2026-03-15T00:00:00Z"))).toBe(SEVERITY_VOICES.dragon);
    expect(scaleLabel(5, { voiceSlot: "pain:painLevel" }, morning)).toBe("genuinely loud now 🔊");
  });

  it("falls back from slot to title to 'severity', and honours forced voices and benefit scales", () => {
    const day = new Date("2026-03-14T12:00:00Z");
    expect(scaleWording({}, day)).toBe(SEVERITY_VOICES.weather);
    expect(scaleWording({ title: "severity" }, day)).toBe(SEVERITY_VOICES.weather);
    expect(scaleWording({ voiceSlot: "", title: "severity" }, day)).toBe(scaleWording({ voiceSlot: "" }, day));
    expect(scaleWording({ voiceId: "goblin", voiceSlot: "pain:painLevel" }, day)).toBe(SEVERITY_VOICES.goblin);
    expect(scaleWording({ voiceId: "unknown-voice" }, day)).toBe(SEVERITY_VOICES.weather);
    expect(scaleWording({ kind: "benefit", voiceId: "goblin" }, day)).toBe(BENEFIT_WORDING);
    expect(scaleLabel(12, {}, day)).toBe("12");
  });
});
