// The keys of the PDF standard security handler, AES-256 (revision 6): a
// random file key, wrapped once for the user and once for the owner password.
const subtle = () => globalThis.crypto.subtle;

export type SecurityKeys = { fileKey: Uint8Array; encryptDictionary: string };

// Print (full quality) and copy; the reserved bits set as the format requires.
const PRINT = 1 << 2;
const COPY = 1 << 4;
const PRINT_HIGH = 1 << 11;
export const PERMISSIONS = (0xfffff000 | 0xc0 | PRINT | COPY | PRINT_HIGH) | 0;

export function concatBytes(...parts: readonly Uint8Array[]): Uint8Array<ArrayBuffer> {
  const out = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
  let at = 0;
  for (const part of parts) {
    out.set(part, at);
    at += part.length;
  }
  return out;
}

export const randomBytes = (count: number) => globalThis.crypto.getRandomValues(new Uint8Array(count));

export const toHex = (bytes: Uint8Array) => Array.from(bytes, (byte) => byte.toString(16).padStart(2, "0")).join("").toUpperCase();

async function digest(algorithm: string, data: Uint8Array): Promise<Uint8Array> {
  return new Uint8Array(await subtle().digest(algorithm, data as BufferSource));
}

// AES-CBC over whole blocks: the platform always pads, so the padding block
// it adds is cut off again.
export async function aesCbc(key: Uint8Array, iv: Uint8Array, data: Uint8Array, keepPadding = false): Promise<Uint8Array> {
  const cryptoKey = await subtle().importKey("raw", key as BufferSource, "AES-CBC", false, ["encrypt"]);
  const out = new Uint8Array(await subtle().encrypt({ name: "AES-CBC", iv: iv as BufferSource }, cryptoKey, data as BufferSource));
  return keepPadding ? out : out.slice(0, data.length);
}

const HASHES = ["SHA-256", "SHA-384", "SHA-512"] as const;

// The revision-6 password hash: SHA-256 of password, salt and user data, then
// at least 64 rounds of AES-128 and a SHA-2 picked by the round's output.
export async function passwordHash(password: Uint8Array, salt: Uint8Array, userData: Uint8Array = new Uint8Array(0)): Promise<Uint8Array> {
  let k = await digest("SHA-256", concatBytes(password, salt, userData));
  for (let round = 1; ; round++) {
    const once = concatBytes(password, k, userData);
    const k1 = new Uint8Array(once.length * 64);
    for (let i = 0; i < 64; i++) k1.set(once, i * once.length);
    const e = await aesCbc(k.slice(0, 16), k.slice(16, 32), k1);
    const pick = e.slice(0, 16).reduce((sum, byte) => sum + byte, 0) % 3;
    k = await digest(HASHES[pick], e);
    if (round >= 64 && e[e.length - 1] <= round - 32) break;
  }
  return k.slice(0, 32);
}

// Passwords are UTF-8, at most 127 bytes.
export const passwordBytes = (password: string) => new TextEncoder().encode(password).slice(0, 127);

export async function createSecurityKeys(userPassword: string, ownerPassword: string): Promise<SecurityKeys> {
  const fileKey = randomBytes(32);
  const zeroIv = new Uint8Array(16);
  const user = passwordBytes(userPassword);
  const owner = passwordBytes(ownerPassword);

  const [userCheckSalt, userKeySalt] = [randomBytes(8), randomBytes(8)];
  const u = concatBytes(await passwordHash(user, userCheckSalt), userCheckSalt, userKeySalt);
  const ue = await aesCbc(await passwordHash(user, userKeySalt), zeroIv, fileKey);

  const [ownerCheckSalt, ownerKeySalt] = [randomBytes(8), randomBytes(8)];
  const o = concatBytes(await passwordHash(owner, ownerCheckSalt, u), ownerCheckSalt, ownerKeySalt);
  const oe = await aesCbc(await passwordHash(owner, ownerKeySalt, u), zeroIv, fileKey);

  const perms = new Uint8Array(16);
  new DataView(perms.buffer).setInt32(0, PERMISSIONS, true);
  perms.set([0xff, 0xff, 0xff, 0xff, 0x54, 0x61, 0x64, 0x62], 4);
  perms.set(randomBytes(4), 12);
  const permsSealed = await aesCbc(fileKey, zeroIv, perms);

  const encryptDictionary =
    "<<\n/Filter /Standard\n/V 5\n/R 6\n/Length 256\n" +
    "/CF << /StdCF << /AuthEvent /DocOpen /CFM /AESV3 /Length 32 >> >>\n/StmF /StdCF\n/StrF /StdCF\n" +
    `/O <${toHex(o)}>\n/U <${toHex(u)}>\n/OE <${toHex(oe)}>\n/UE <${toHex(ue)}>\n/Perms <${toHex(permsSealed)}>\n` +
    `/P ${PERMISSIONS}\n/EncryptMetadata true\n>>`;
  return { fileKey, encryptDictionary };
}

// One string or stream under the file key: a random IV, then the padded text.
export async function sealWithFileKey(fileKey: Uint8Array, data: Uint8Array): Promise<Uint8Array> {
  const iv = randomBytes(16);
  return concatBytes(iv, await aesCbc(fileKey, iv, data, true));
}
