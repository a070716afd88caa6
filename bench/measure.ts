// What the in-process benchmarks share: seeded numbers, so every run measures
// the same data, and the median time of repeated calls.

/** A small linear congruential generator in [0, 1): the same seed gives the same data. */
export function random(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state / 2 ** 32;
  };
}

/** Median milliseconds of `runs` calls; a call that returns nothing is refused, so no work is optimised away unseen. */
export function medianMs(runs: number, work: () => unknown): number {
  const samples: number[] = [];
  let sink: unknown;
  for (let i = 0; i < runs; i++) {
    const t0 = performance.now();
    sink = work();
    samples.push(performance.now() - t0);
  }
  if (sink === undefined) throw new Error("benchmark work returned nothing");
  samples.sort((a, b) => a - b);
  return samples[Math.floor(samples.length / 2)];
}
