// Small statistics kit shared by the analytics and pattern engines. Every
// function is pure and works on plain number arrays.

export function mean(values: readonly number[]): number | null {
  if (values.length === 0) return null;
  let sum = 0;
  for (const v of values) sum += v;
  return sum / values.length;
}

/** erf by Abramowitz–Stegun 7.1.26 (absolute error below 1.5e-7). */
export function erf(x: number): number {
  const sign = x < 0 ? -1 : 1;
  const a = Math.abs(x);
  const t = 1 / (1 + 0.3275911 * a);
  const poly = ((((1.061405429 * t - 1.453152027) * t + 1.421413741) * t - 0.284496736) * t + 0.254829592) * t;
  return sign * (1 - poly * Math.exp(-a * a));
}

/** Two-sided tail probability of a standard normal score, held in [0, 1]. */
export function twoSidedNormalP(z: number): number {
  const p = 1 - erf(Math.abs(z) / Math.SQRT2);
  return Math.min(1, Math.max(0, p));
}

/** Sizes of the groups of equal items that hold at least two. */
function tieGroupSizes<T>(items: readonly T[]): number[] {
  const counts = new Map<T, number>();
  for (const item of items) counts.set(item, (counts.get(item) ?? 0) + 1);
  return [...counts.values()].filter((t) => t >= 2);
}

export interface MannKendall {
  s: number;
  tau: number;
  pValue: number;
}

/**
 * Mann-Kendall trend test over values in time order. Ties are corrected over
 * the values and, separately, over the dates (several points on one day), and
 * the normal score carries the continuity correction of one.
 */
export function mannKendall(values: readonly number[], dates: readonly string[]): MannKendall {
  const n = values.length;
  let s = 0;
  for (let i = 0; i < n; i++) for (let j = i + 1; j < n; j++) s += Math.sign(values[j] - values[i]);

  let valueVar = 0;
  let valuePairs = 0;
  for (const t of tieGroupSizes(values)) {
    valueVar += t * (t - 1) * (2 * t + 5);
    valuePairs += (t * (t - 1)) / 2;
  }
  let dateVar = 0;
  let datePairs = 0;
  for (const t of tieGroupSizes(dates)) {
    dateVar += t * (t - 1) * (2 * t + 5);
    datePairs += (t * (t - 1)) / 2;
  }

  const n0 = (n * (n - 1)) / 2;
  const root = Math.sqrt((n0 - valuePairs) * (n0 - datePairs));
  const tau = root === 0 || !Number.isFinite(root) ? 0 : s / root;
  const variance = (n * (n - 1) * (2 * n + 5) - valueVar - dateVar) / 18;
  const pValue = variance <= 0 ? 1 : twoSidedNormalP((s - Math.sign(s)) / Math.sqrt(variance));
  return { s, tau, pValue };
}

export interface MannWhitney {
  u: number;
  pValue: number;
  /** Rank-biserial effect, positive when the second sample is lower. */
  effect: number;
}

/** Mann-Whitney U of `before` against `after`, with tie and continuity corrections. */
export function mannWhitney(before: readonly number[], after: readonly number[]): MannWhitney {
  const n1 = before.length;
  const n2 = after.length;
  const all = [...before.map((v) => ({ v, first: true })), ...after.map((v) => ({ v, first: false }))];
  all.sort((a, b) => a.v - b.v);

  const total = all.length;
  let rankSumFirst = 0;
  let tieTerm = 0;
  for (let i = 0; i < total; ) {
    let j = i;
    while (j + 1 < total && all[j + 1].v === all[i].v) j++;
    const t = j - i + 1;
    const averageRank = (i + 1 + j + 1) / 2;
    for (let k = i; k <= j; k++) if (all[k].first) rankSumFirst += averageRank;
    if (t > 1) tieTerm += t * t * t - t;
    i = j + 1;
  }

  const u = rankSumFirst - (n1 * (n1 + 1)) / 2;
  const mu = (n1 * n2) / 2;
  const variance = total > 1 ? ((n1 * n2) / 12) * (total + 1 - tieTerm / (total * (total - 1))) : 0;
  const pValue =
    variance <= 0 || n1 < 2 || n2 < 2
      ? 1
      : twoSidedNormalP((u - mu - 0.5 * Math.sign(u - mu)) / Math.sqrt(variance));
  const effect = n1 * n2 === 0 ? 0 : -((2 * u) / (n1 * n2) - 1);
  return { u, pValue, effect };
}

/** Pearson correlation of paired samples; 0 when either side has no spread. */
export function pearson(xs: readonly number[], ys: readonly number[]): number {
  const n = Math.min(xs.length, ys.length);
  if (n === 0) return 0;
  const mx = mean(xs.slice(0, n)) ?? 0;
  const my = mean(ys.slice(0, n)) ?? 0;
  let sxy = 0;
  let sxx = 0;
  let syy = 0;
  for (let i = 0; i < n; i++) {
    const dx = xs[i] - mx;
    const dy = ys[i] - my;
    sxy += dx * dy;
    sxx += dx * dx;
    syy += dy * dy;
  }
  const denominator = Math.sqrt(sxx * syy);
  return denominator === 0 ? 0 : sxy / denominator;
}

export function max(values: readonly number[]): number | null {
  let best: number | null = null;
  for (const v of values) if (best === null || v > best) best = v;
  return best;
}
