// Tags sealed at rest so that they can still be looked up by index: the same
// tag under the same profile key always seals to the same text. The IV is an
// HMAC of the tag (a synthetic IV), so two different tags never share one and
// a tag's sealed text reveals nothing but which rows carry the same tag.
//
// Sealed tag: "tag:v1:" + base64 of the 12-byte IV followed by the AES-GCM
// output over the tag's UTF-8 bytes. Both keys come from the profile key by
// HKDF, each for this one use.
import { base64ToBytes, bytesToBase64 } from "./base64";

export const SEALED_TAG_PREFIX = "tag:v1:";
const IV_BYTES = 12;
const IV_INFO = "quorv tag iv v1";
const SEAL_INFO = "quorv tag seal v1";

const encoder = new TextEncoder();
const decoder = new TextDecoder();

export type TagSealer = {
  seal(tag: string): Promise<string>;
  open(sealed: string): Promise<string>;
};

export function isSealedTag(value: unknown): value is string {
  return typeof value === "string" && value.startsWith(SEALED_TAG_PREFIX);
}

// `profileKeyBits`: the raw profile key; only the derived keys are kept.
export async function tagSealerFrom(profileKeyBits: Uint8Array<ArrayBuffer>): Promise<TagSealer> {
  const base = await crypto.subtle.importKey("raw", profileKeyBits, "HKDF", false, ["deriveKey"]);
  const hkdf = (info: string) => ({ name: "HKDF", hash: "SHA-256", salt: new Uint8Array(0), info: encoder.encode(info) });
  const ivKey = await crypto.subtle.deriveKey(hkdf(IV_INFO), base, { name: "HMAC", hash: "SHA-256", length: 256 }, false, ["sign"]);
  const sealKey = await crypto.subtle.deriveKey(hkdf(SEAL_INFO), base, { name: "AES-GCM", length: 256 }, false, ["encrypt", "decrypt"]);
  // Tags repeat on many rows: each is sealed and opened once per session.
  const sealed = new Map<string, Promise<string>>();
  const opened = new Map<string, Promise<string>>();

  async function sealNew(tag: string): Promise<string> {
    const plain = encoder.encode(tag);
    const iv = new Uint8Array(await crypto.subtle.sign("HMAC", ivKey, plain)).slice(0, IV_BYTES);
    const cipher = new Uint8Array(await crypto.subtle.encrypt({ name: "AES-GCM", iv }, sealKey, plain));
    const joined = new Uint8Array(IV_BYTES + cipher.length);
    joined.set(iv);
    joined.set(cipher, IV_BYTES);
    return SEALED_TAG_PREFIX + bytesToBase64(joined);
  }

  async function openNew(text: string): Promise<string> {
    const joined = base64ToBytes(text.slice(SEALED_TAG_PREFIX.length));
    const iv = joined.subarray(0, IV_BYTES);
    return decoder.decode(await crypto.subtle.decrypt({ name: "AES-GCM", iv }, sealKey, joined.subarray(IV_BYTES)));
  }

  const once = (memo: Map<string, Promise<string>>, make: (text: string) => Promise<string>) => (text: string) => {
    let result = memo.get(text);
    if (!result) {
      result = make(text);
      memo.set(text, result);
      // A failure is not remembered: the next call tries again.
      result.catch(() => memo.delete(text));
    }
    return result;
  };
  return { seal: once(sealed, sealNew), open: once(opened, openNew) };
}
