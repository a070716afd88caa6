// The 95% confidence interval of a Pearson correlation, by Fisher's z.
export function fisherCI(r: number, n: number): [low: number, high: number] {
  if (n <= 3) return [r, r];
  const z = Math.atanh(Math.min(0.999999, Math.max(-0.999999, r)));
  const se = 1 / Math.sqrt(n - 3);
  return [Math.tanh(z - 1.96 * se), Math.tanh(z + 1.96 * se)];
}
