// A file kept in a row (a picture, a PDF) sealed as bytes with the profile's
// key: the vector and AES-GCM output in a marked object, read back as a Blob
// of the row's type.
import { decryptBytes, encryptBytes } from "@/lib/session/crypto";

const SEALED_MARK = "aes-gcm:v1";

export type SealedBlob = { sealed: typeof SEALED_MARK; bytes: Uint8Array<ArrayBuffer> };

export function isSealedBlob(value: unknown): value is SealedBlob {
  if (typeof value !== "object" || value === null) return false;
  const { sealed, bytes } = value as Partial<SealedBlob>;
  return sealed === SEALED_MARK && bytes instanceof Uint8Array;
}

export const isPlainBlob = (value: unknown): value is Blob => typeof Blob !== "undefined" && value instanceof Blob;

export async function sealBlob(blob: Blob, namespace: string): Promise<SealedBlob> {
  return { sealed: SEALED_MARK, bytes: await encryptBytes(new Uint8Array(await blob.arrayBuffer()), namespace) };
}

export async function openBlob(sealed: SealedBlob, type: unknown): Promise<Blob> {
  const plain = await decryptBytes(sealed.bytes);
  return new Blob([plain], typeof type === "string" ? { type } : {});
}
