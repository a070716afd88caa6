// Yjs gives every document a random client id, and of two insertions at one
// place the one of the lower id goes first: a generated test that replays a
// seed draws those ids from the seed too (seedClientIds). Yjs takes its
// random source as it loads, so this module is imported before anything that
// loads Yjs; it says so where it came too late.
const source = globalThis.crypto;
let draw: (() => number) | undefined;

// While lib0 binds its random source, it binds this one; the rest of the test keeps the real one.
source.getRandomValues = <T extends ArrayBufferView | null>(array: T): T => {
  if (!draw || !(array instanceof Uint32Array)) return Crypto.prototype.getRandomValues.call(source, array as ArrayBufferView) as T;
  for (let i = 0; i < array.length; i++) array[i] = draw();
  return array;
};
const { uint32 } = await import("lib0/random");
delete (source as Partial<Crypto>).getRandomValues;

// mulberry32: a small generator of 32-bit numbers.
function numbersFrom(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return (t ^ (t >>> 14)) >>> 0;
  };
}

/** From now on Yjs's client ids follow `seed`. */
export function seedClientIds(seed: number): void {
  draw = numbersFrom(seed);
  const first = uint32();
  draw = numbersFrom(seed);
  if (uint32() !== first) throw new Error("seededClientIds: Yjs was loaded before this module; import it first");
  draw = numbersFrom(seed);
}
