// One key always names the same OS notification, so scheduling a key again
// replaces it: a 31-multiplier string hash folded into 1..2,000,000,000.
export function notificationIdOf(key: string): number {
  let hash = 0;
  for (let i = 0; i < key.length; i++) hash = (Math.imul(hash, 31) + key.charCodeAt(i)) | 0;
  return (Math.abs(hash) % 2_000_000_000) + 1;
}
