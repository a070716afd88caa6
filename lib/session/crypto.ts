// Session crypto: a PIN gives a profile namespace (names its database and
// preference keys) and an AES-GCM session key (encrypts record contents). The
// key lives in memory only; the namespace of the last unlocked profile and each
// profile's PBKDF2 salt live in local storage.
import { base64ToBytes, bytesToBase64 } from "./base64";
import { isSealedTag, tagSealerFrom, type TagSealer } from "./tagSeal";

export const NAMESPACE_KEY = "qv.ns";
export const SALT_KEY_PREFIX = "qv.salt.";
export const ENCRYPTED_PREFIX = "enc:v1:";

export const PBKDF2_ITERATIONS = 210_000;
// Fixed on every installation so that one PIN names the same profile everywhere.
export const NAMESPACE_LABEL = "qvns-v01";
const SALT_BYTES = 16;
const IV_BYTES = 12;

export const NO_KEY_ENCRYPT = "session-crypto: no key — cannot encrypt (refusing to write plaintext)";
export const NO_KEY_DECRYPT = "session-crypto: no key — cannot decrypt";
export const KEY_OF_OTHER_PROFILE =
  "session-crypto: the unlocked key belongs to another profile — refusing to write. Nothing was written.";
export const SALT_NOT_KEPT =
  "session-crypto: this browser's local storage could not keep the profile's salt, so the profile was not opened (anything saved now could not be read at the next unlock). Free some storage or allow site data, then try again.";
export const SALT_UNREADABLE =
  "session-crypto: the profile's stored salt could not be read, so the profile was not opened (a new salt would make its records unreadable).";

type Session = { key: CryptoKey; namespace: string; tags: TagSealer };
let session: Session | undefined;

const encoder = new TextEncoder();
const decoder = new TextDecoder();

function storage(): Storage | undefined {
  return typeof localStorage === "undefined" ? undefined : localStorage;
}

function hex(bytes: Uint8Array): string {
  return Array.from(bytes, (b) => b.toString(16).padStart(2, "0")).join("");
}

async function pinMaterial(pin: string): Promise<CryptoKey> {
  return crypto.subtle.importKey("raw", encoder.encode(pin), "PBKDF2", false, ["deriveBits", "deriveKey"]);
}

// The namespace is a slow PBKDF2 of the PIN (fixed label as salt) rather than a
// fast hash, because it is stored in the clear and must not give the PIN away.
export async function namespaceForPin(pin: string): Promise<string> {
  const bits = await crypto.subtle.deriveBits(
    { name: "PBKDF2", hash: "SHA-256", salt: encoder.encode(NAMESPACE_LABEL), iterations: PBKDF2_ITERATIONS },
    await pinMaterial(pin),
    128,
  );
  return hex(new Uint8Array(bits));
}

// Returns the profile's salt, creating it the first time. A stored salt is
// never replaced, and a new one counts only once it reads back from storage.
function profileSalt(namespace: string): Uint8Array<ArrayBuffer> {
  const store = storage();
  const key = SALT_KEY_PREFIX + namespace;
  let stored: string | null;
  try {
    stored = store ? store.getItem(key) : null;
  } catch {
    throw new Error(SALT_UNREADABLE);
  }
  if (stored !== null) {
    let salt: Uint8Array<ArrayBuffer>;
    try {
      salt = base64ToBytes(stored);
    } catch {
      throw new Error(SALT_UNREADABLE);
    }
    if (salt.length !== SALT_BYTES) throw new Error(SALT_UNREADABLE);
    return salt;
  }
  const salt = crypto.getRandomValues(new Uint8Array(SALT_BYTES));
  const encoded = bytesToBase64(salt);
  try {
    store?.setItem(key, encoded);
    if (store?.getItem(key) !== encoded) throw new Error("not kept");
  } catch {
    throw new Error(SALT_NOT_KEPT);
  }
  return salt;
}

// The namespace and key a login with `pin` opens, derived without opening it.
async function deriveSession(pin: string): Promise<Session> {
  const namespace = await namespaceForPin(pin);
  // Read-or-create happens in one synchronous step, so overlapping unlocks of
  // a new PIN cannot each store a salt of their own.
  const salt = profileSalt(namespace);
  // The same bits a PBKDF2 derivation of the AES key gives; the tag keys are
  // derived from them too, and the raw bits are wiped once both are made.
  const bits = new Uint8Array(
    await crypto.subtle.deriveBits({ name: "PBKDF2", hash: "SHA-256", salt, iterations: PBKDF2_ITERATIONS }, await pinMaterial(pin), 256),
  );
  try {
    const key = await crypto.subtle.importKey("raw", bits, { name: "AES-GCM", length: 256 }, false, ["encrypt", "decrypt"]);
    return { key, namespace, tags: await tagSealerFrom(bits) };
  } finally {
    bits.fill(0);
  }
}

export async function unlockProfile(pin: string): Promise<string> {
  const derived = await deriveSession(pin);
  const { namespace } = derived;
  session = derived;
  try {
    storage()?.setItem(NAMESPACE_KEY, namespace);
  } catch {
    // The session works without it; only preference scoping after a reload is lost.
  }
  return namespace;
}

export function hasSessionKey(): boolean {
  return session !== undefined;
}

export function currentNamespace(): string | undefined {
  if (session) return session.namespace;
  try {
    return storage()?.getItem(NAMESPACE_KEY) ?? undefined;
  } catch {
    return undefined;
  }
}

export function clearSessionKey(): void {
  session = undefined;
}

export function clearNamespace(): void {
  try {
    storage()?.removeItem(NAMESPACE_KEY);
  } catch {
    // Nothing to do: a storage that refuses removal keeps the last namespace.
  }
}

export function isEncryptedValue(value: unknown): value is string {
  return typeof value === "string" && value.startsWith(ENCRYPTED_PREFIX);
}

// With a namespace given, the value is sealed only under that profile's key:
// a handle kept across a login of another PIN must not write with its key.
export async function encryptValue(value: unknown, forNamespace?: string): Promise<string> {
  if (!session) throw new Error(NO_KEY_ENCRYPT);
  if (forNamespace !== undefined && session.namespace !== forNamespace) throw new Error(KEY_OF_OTHER_PROFILE);
  return sealValue(session.key, value);
}

// Another profile's sealer, for filling that profile's database (test data)
// while the open profile and its key stay as they are.
export async function sealerForPin(
  pin: string,
): Promise<{ namespace: string; seal: (value: unknown) => Promise<string>; sealTag: (tag: string) => Promise<string> }> {
  const { key, namespace, tags } = await deriveSession(pin);
  return { namespace, seal: (value) => sealValue(key, value), sealTag: tags.seal };
}

// Tags are sealed deterministically (see tagSeal.ts), so that a sealed tag
// serves as an index key; a namespace given binds the write as above.
export async function sealTag(tag: string, forNamespace?: string): Promise<string> {
  if (!session) throw new Error(NO_KEY_ENCRYPT);
  if (forNamespace !== undefined && session.namespace !== forNamespace) throw new Error(KEY_OF_OTHER_PROFILE);
  return session.tags.seal(tag);
}

// Every value that is not a sealed tag is returned as it is.
export async function openTag(value: unknown): Promise<unknown> {
  if (!isSealedTag(value)) return value;
  if (!session) throw new Error(NO_KEY_DECRYPT);
  return session.tags.open(value);
}

// IVs are cut from a pool of random bytes, each used once: one call to the
// random source per few thousand sealed rows instead of one per row (a merge
// of a backup seals every row it adds). A pool is never written again once
// drawn, so an IV may stay a view into it.
const IV_POOL_BYTES = IV_BYTES * 4096;
let ivPool = new Uint8Array(0);
let ivPoolAt = 0;

function nextIv(): Uint8Array<ArrayBuffer> {
  if (ivPoolAt + IV_BYTES > ivPool.length) {
    ivPool = crypto.getRandomValues(new Uint8Array(IV_POOL_BYTES));
    ivPoolAt = 0;
  }
  const iv = ivPool.subarray(ivPoolAt, ivPoolAt + IV_BYTES);
  ivPoolAt += IV_BYTES;
  return iv;
}

// The vector followed by the AES-GCM output (ciphertext and tag).
async function sealBytes(key: CryptoKey, plain: Uint8Array<ArrayBuffer>): Promise<Uint8Array<ArrayBuffer>> {
  const iv = nextIv();
  const sealed = new Uint8Array(await crypto.subtle.encrypt({ name: "AES-GCM", iv }, key, plain));
  const joined = new Uint8Array(IV_BYTES + sealed.length);
  joined.set(iv);
  joined.set(sealed, IV_BYTES);
  return joined;
}

async function openBytes(key: CryptoKey, joined: Uint8Array<ArrayBuffer>): Promise<Uint8Array<ArrayBuffer>> {
  return new Uint8Array(await crypto.subtle.decrypt({ name: "AES-GCM", iv: joined.subarray(0, IV_BYTES) }, key, joined.subarray(IV_BYTES)));
}

async function sealValue(key: CryptoKey, value: unknown): Promise<string> {
  return ENCRYPTED_PREFIX + bytesToBase64(await sealBytes(key, encoder.encode(JSON.stringify(value))));
}

// Bytes (a picture's) are sealed as bytes, with no text form in between; a
// namespace given binds the write as for values.
export async function encryptBytes(plain: Uint8Array<ArrayBuffer>, forNamespace?: string): Promise<Uint8Array<ArrayBuffer>> {
  if (!session) throw new Error(NO_KEY_ENCRYPT);
  if (forNamespace !== undefined && session.namespace !== forNamespace) throw new Error(KEY_OF_OTHER_PROFILE);
  return sealBytes(session.key, plain);
}

export async function decryptBytes(sealed: Uint8Array<ArrayBuffer>): Promise<Uint8Array<ArrayBuffer>> {
  if (!session) throw new Error(NO_KEY_DECRYPT);
  return openBytes(session.key, sealed);
}

export async function decryptValue(value: unknown): Promise<unknown> {
  if (!isEncryptedValue(value)) return value;
  if (!session) throw new Error(NO_KEY_DECRYPT);
  const plain = await openBytes(session.key, base64ToBytes(value.slice(ENCRYPTED_PREFIX.length)));
  return JSON.parse(decoder.decode(plain));
}
