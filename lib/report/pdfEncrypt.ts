// Password protection of a finished report: every string and stream of the
// document the writer made is sealed with AES-256 and an /Encrypt dictionary
// joins the trailer. Reads the simple layout the writer produces (numbered
// objects, direct stream lengths, one classic cross-reference table).
import { createSecurityKeys, sealWithFileKey, toHex } from "./pdfSecurity";

const latin1 = (bytes: Uint8Array) => Array.from(bytes, (byte) => String.fromCharCode(byte)).join("");
const bytesOf = (text: string) => Uint8Array.from(text, (char) => char.charCodeAt(0) & 0xff);

const ESCAPES: Record<string, number> = { n: 10, r: 13, t: 9, b: 8, f: 12 };

// A literal string "( ... )" from `start` (at the parenthesis): its bytes and the end.
function readLiteral(text: string, start: number): { bytes: number[]; end: number } {
  const bytes: number[] = [];
  let depth = 0;
  for (let i = start; i < text.length; i++) {
    const char = text[i];
    if (char === "\\") {
      const next = text[++i];
      if (next in ESCAPES) bytes.push(ESCAPES[next]);
      else if (/[0-7]/.test(next)) {
        const octal = /^[0-7]{1,3}/.exec(text.slice(i, i + 3))![0];
        bytes.push(parseInt(octal, 8) & 0xff);
        i += octal.length - 1;
      } else if (next === "\r") {
        if (text[i + 1] === "\n") i++;
      } else if (next !== "\n") bytes.push(next.charCodeAt(0));
      continue;
    }
    if (char === "(" && depth++ > 0) bytes.push(40);
    else if (char === ")") {
      if (--depth === 0) return { bytes, end: i + 1 };
      bytes.push(41);
    } else if (i > start) bytes.push(char.charCodeAt(0));
  }
  throw new Error("encrypt: unterminated string");
}

type Sealer = (data: Uint8Array) => Promise<Uint8Array>;

// One object's body from `start` (after "obj") up to its "endobj", with its
// strings and its stream sealed; streams are skipped by their stated length.
async function sealObject(body: string, start: number, seal: Sealer): Promise<{ out: string; end: number }> {
  let out = "";
  let i = start;
  while (!body.startsWith("endobj", i)) {
    if (i >= body.length) throw new Error("encrypt: object without an end");
    const char = body[i];
    if (char === "(") {
      const { bytes, end } = readLiteral(body, i);
      out += `<${toHex(await seal(Uint8Array.from(bytes)))}>`;
      i = end;
    } else if (char === "<" && body[i + 1] === "<") {
      out += "<<";
      i += 2;
    } else if (char === "<") {
      const end = body.indexOf(">", i);
      const hex = body.slice(i + 1, end).replace(/\s/g, "");
      const padded = hex.length % 2 ? `${hex}0` : hex;
      const bytes = Uint8Array.from(padded.match(/../g) ?? [], (pair) => parseInt(pair, 16));
      out += `<${toHex(await seal(bytes))}>`;
      i = end + 1;
    } else if (body.startsWith("stream", i) && /[\r\n]/.test(body[i + 6] ?? "")) {
      const dataStart = i + 6 + (body.startsWith("\r\n", i + 6) ? 2 : 1);
      const lengths = [...out.matchAll(/\/Length\s+(\d+)(?!\s+\d+\s+R)/g)];
      if (!lengths.length) throw new Error("encrypt: stream without a direct length");
      const length = Number(lengths[lengths.length - 1][1]);
      const sealed = await seal(bytesOf(body.slice(dataStart, dataStart + length)));
      const last = lengths[lengths.length - 1];
      out = `${out.slice(0, last.index)}/Length ${sealed.length}${out.slice(last.index + last[0].length)}`;
      out += `stream\n${latin1(sealed)}\nendstream`;
      const after = body.indexOf("endstream", dataStart + length);
      if (after < 0) throw new Error("encrypt: stream without an end");
      i = after + "endstream".length;
    } else {
      out += char;
      i++;
    }
  }
  return { out, end: i + "endobj".length };
}

const OBJECT_START = /(\d+) (\d+) obj/y;

export async function encryptPdf(pdf: Uint8Array, password: string): Promise<Uint8Array> {
  const text = latin1(pdf);
  const { fileKey, encryptDictionary } = await createSecurityKeys(password, password);
  const seal: Sealer = (data) => sealWithFileKey(fileKey, data);

  const headerEnd = text.search(/\d+ \d+ obj/);
  const xrefAt = text.lastIndexOf("\nxref");
  if (headerEnd < 0 || xrefAt < 0) throw new Error("encrypt: not a document this writer made");
  let out = text.slice(0, headerEnd);
  const offsets = new Map<number, number>();

  let at = headerEnd;
  while (at < xrefAt) {
    OBJECT_START.lastIndex = at;
    const head = OBJECT_START.exec(text);
    if (!head) {
      at++;
      continue;
    }
    const sealed = await sealObject(text, at + head[0].length, seal);
    offsets.set(Number(head[1]), out.length);
    out += `${head[0]}${sealed.out}endobj\n`;
    at = sealed.end;
  }

  const trailer = /trailer\s*<<([\s\S]*?)>>\s*startxref/.exec(text.slice(xrefAt));
  if (!trailer) throw new Error("encrypt: no trailer");
  const pick = (key: string) => new RegExp(`/${key}\\s+([^/]+?)\\s*(?=/|$)`).exec(trailer[1])?.[1];
  const size = Math.max(Number(pick("Size") ?? 0), ...[...offsets.keys()].map((n) => n + 1));
  const encryptNumber = size;
  offsets.set(encryptNumber, out.length);
  out += `${encryptNumber} 0 obj\n${encryptDictionary}\nendobj\n`;

  const xrefStart = out.length;
  out += `xref\n0 ${size + 1}\n0000000000 65535 f \n`;
  for (let n = 1; n <= size; n++) {
    const offset = offsets.get(n);
    out += offset === undefined ? "0000000000 00000 f \n" : `${String(offset).padStart(10, "0")} 00000 n \n`;
  }
  const id = pick("ID") ?? `[ <${toHex(fileKey.slice(0, 16))}> <${toHex(fileKey.slice(0, 16))}> ]`;
  const info = pick("Info");
  out +=
    `trailer\n<<\n/Size ${size + 1}\n/Root ${pick("Root")}\n${info ? `/Info ${info}\n` : ""}` +
    `/Encrypt ${encryptNumber} 0 R\n/ID ${id}\n>>\nstartxref\n${xrefStart}\n%%EOF\n`;
  return bytesOf(out);
}

