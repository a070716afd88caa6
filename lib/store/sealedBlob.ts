// A file kept in a row (a picture, a PDF) sealed as bytes with the profile's
// key: the vector and AES-GCM output, kept as a file of their own in a marked
// object (so that a row read past the layer does not load the bytes), read
// back as a Blob of the row's type.
import { decryptBytes, encryptBytes } from "@/lib/session/crypto";

const SEALED_MARK = "aes-gcm:v1";

export type SealedBlob = { sealed: typeof SEALED_MARK; bytes: Blob };

export const isPlainBlob = (value: unknown): value is Blob => typeof Blob !== "undefined" && value instanceof Blob;

export function isSealedBlob(value: unknown): value is SealedBlob {
  if (typeof value !== "object" || value === null) return false;
  const { sealed, bytes } = value as Partial<SealedBlob>;
  return sealed === SEALED_MARK && isPlainBlob(bytes);
}

export async function sealBlob(blob: Blob, namespace: string): Promise<SealedBlob> {
  const sealed = await encryptBytes(new Uint8Array(await blob.arrayBuffer()), namespace);
  return { sealed: SEALED_MARK, bytes: new Blob([sealed]) };
}

export async function openBlob(sealed: SealedBlob, type: unknown): Promise<Blob> {
  const plain = await decryptBytes(new Uint8Array(await sealed.bytes.arrayBuffer()));
  return new Blob([plain], typeof type === "string" ? { type } : {});
}
