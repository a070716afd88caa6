// The wording of the 0-10 severity scale: one of eight voices, chosen per
// scale slot and UTC day so that every scale changes voice from day to day.

export const SEVERITY_VOICES = {
  plain: ["nope, all good today 🌈", "barely a blip", "noticeable, mildly rude", "officially annoying", "actively in my way", "taking up real estate", "loud. hard to ignore.", "running the show now", "this is A Lot", "barely holding on", "emergency — please get help"],
  cephalopod: ["calm seas, zero tentacles 🌊", "one tentacle, being nosy", "a polite squeeze", "definitely being grabbed", "multiple tentacles, no consent", "full cephalopod situation 🐙", "the kraken has opinions", "kraken running the ship", "released the WHOLE kraken", "deep sea, no light, help", "emergency — please get help"],
  weather: ["clear skies ☀️", "one small cloud", "bit overcast", "persistent drizzle", "proper rain now ☔", "wind picking up", "storm warning issued", "the storm has landed ⛈️", "roof is doing something bad", "this is a named hurricane", "emergency — please get help"],
  gremlins: ["no gremlins today 🌈", "tiny gremlin nibble", "mildly pesky gremlin", "annoying gremlin party 🎉", "whole gremlin gang showed up", "gremlins found the kitchen", "gremlins unionised", "severe gremlin invasion 😤", "GREMLIN APOCALYPSE 💀", "cosmic gremlin event 🌋", "emergency — please get help"],
  dragon: ["dragon is asleep 🐉", "one eye opened", "stretching, ominously", "awake and grumpy", "pacing the cave", "smoke coming out", "small fire, actual flames", "full breath weapon 🔥", "the village is concerned", "kingdom-level dragon problem", "emergency — please get help"],
  volume: ["silence, beautiful silence 🔇", "faint hum", "background noise", "someone turned it up", "hard to talk over", "genuinely loud now 🔊", "cannot hear myself think", "concert-front-row loud", "ears ringing", "nothing but this", "emergency — please get help"],
  gravity: ["floating, weightless ✨", "normal gravity", "slightly heavier than usual", "wearing an invisible coat", "ankle weights, all limbs", "wading through syrup", "gravity has doubled", "moving costs everything", "pinned to the floor", "cannot move at all", "emergency — please get help"],
  goblin: ["goblin-free zone 🌈", "one goblin, distant", "goblin made eye contact", "goblin is in the house", "goblin went through my stuff", "goblin brought friends", "goblins have the keys", "goblins redecorating", "it is goblins all the way down", "I live here now, with goblins", "emergency — please get help"],
} as const;

export const BENEFIT_WORDING = ["not at all", "barely touched it", "a little", "some help", "moderately", "decently", "quite a bit", "really helped", "a lot", "almost completely", "completely"] as const;

export type VoiceId = keyof typeof SEVERITY_VOICES;
const VOICE_ORDER = Object.keys(SEVERITY_VOICES) as VoiceId[];

/** FNV-1a, 32 bits, over UTF-16 code units. */
export function fnv1a32(text: string): number {
  let hash = 0x811c9dc5;
  for (let i = 0; i < text.length; i++) {
    hash ^= text.charCodeAt(i);
    hash = Math.imul(hash, 0x01000193);
  }
  return hash >>> 0;
}

export interface VoiceChoice {
  kind?: "severity" | "benefit";
  voiceId?: string;
  voiceSlot?: string;
  title?: string;
}

/** The labels for 0..10 that a scale speaks in at `now`. */
export function scaleWording(choice: VoiceChoice, now: Date = new Date()): readonly string[] {
  if (choice.kind === "benefit") return BENEFIT_WORDING;
  if (choice.voiceId && Object.hasOwn(SEVERITY_VOICES, choice.voiceId)) return SEVERITY_VOICES[choice.voiceId as VoiceId];
  const slot = choice.voiceSlot ?? choice.title ?? "severity";
  const day = now.toISOString().slice(0, 10);
  return SEVERITY_VOICES[VOICE_ORDER[fnv1a32(`${day}|${slot}`) % VOICE_ORDER.length]];
}

/** The label of one value; values past 10 are shown as the number itself. */
export function scaleLabel(value: number, choice: VoiceChoice, now?: Date): string {
  return value > 10 ? String(value) : (scaleWording(choice, now)[value] ?? String(value));
}
