// Standard base64 with "=" padding.

// Native conversions where the engine has them.
type NativeBase64 = {
  fromBase64?: (text: string) => Uint8Array<ArrayBuffer>;
  prototype: { toBase64?: (this: Uint8Array) => string };
};
const native = Uint8Array as unknown as NativeBase64;

const DIGITS = new TextEncoder().encode("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
const PAD = "=".charCodeAt(0);

// Otherwise the digits are written as bytes and read back as one string: a
// binary string handed to btoa costs seconds on a backup of a few megabytes in
// some engines.
export function bytesToBase64(bytes: Uint8Array): string {
  if (native.prototype.toBase64) return native.prototype.toBase64.call(bytes);
  const out = new Uint8Array(Math.ceil(bytes.length / 3) * 4);
  let at = 0;
  let i = 0;
  for (; i + 2 < bytes.length; i += 3) {
    const group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    out[at++] = DIGITS[group >> 18];
    out[at++] = DIGITS[(group >> 12) & 63];
    out[at++] = DIGITS[(group >> 6) & 63];
    out[at++] = DIGITS[group & 63];
  }
  const left = bytes.length - i;
  if (left > 0) {
    const group = (bytes[i] << 16) | (left === 2 ? bytes[i + 1] << 8 : 0);
    out[at++] = DIGITS[group >> 18];
    out[at++] = DIGITS[(group >> 12) & 63];
    out[at++] = left === 2 ? DIGITS[(group >> 6) & 63] : PAD;
    out[at] = PAD;
  }
  return new TextDecoder().decode(out);
}

export function base64ToBytes(text: string): Uint8Array<ArrayBuffer> {
  if (native.fromBase64) return native.fromBase64(text);
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes;
}
