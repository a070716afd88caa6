// Writes a small PDF whose pages show texts at known positions, for tests of
// text extraction. Helvetica or Courier, no compression, a correct
// cross-reference table. A text may be sized, turned by its own text matrix,
// letter-spaced, drawn in pieces (glyph by glyph, or cut into parts), or
// marked as a part of its own as tagged PDFs mark their cells; a page may be
// turned (/Rotate) or given another media box (landscape). A text may be
// invisible (render mode 3), as OCR programs lay their words over a page picture.
// Characters outside the fonts' encoding are drawn under spare codes that the
// font's ToUnicode map names, so any text reads back as written.
// Plain JavaScript so that the end-to-end tests can use it as well.

const escapePdfString = (text) => text.replace(/[\\()]/g, (c) => "\\" + c);

// Windows code page 1252 above 0x7F where it is not Latin-1.
const WIN_ANSI_EXTRA = { "€": 0x80, "…": 0x85, "‘": 0x91, "’": 0x92, "“": 0x93, "”": 0x94, "•": 0x95, "–": 0x96, "—": 0x97 };
// Codes no character of the encoding uses, lent to the other characters.
const SPARE_CODES = [...Array(31).keys()].map((i) => i + 1).concat([0x7f, 0x81, 0x8d, 0x8f, 0x90, 0x9d]);

// Helvetica advance widths (thousandths of the font size), printable ASCII.
const HELVETICA_ASCII = [
  278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556, 556, 556, 556, 556,
  556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833,
  722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556,
  556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334,
  260, 334, 584,
];
const HELVETICA_OTHER = { "°": 400, "±": 584, "×": 584, "÷": 584, "¹": 333, "²": 333, "³": 333, "·": 278, "\u00a0": 278, "—": 1000, "•": 350, "‘": 222, "’": 222, "“": 333, "”": 333 };

function glyphWidth(char, font) {
  if (font === "Courier") return 600;
  const code = char.codePointAt(0);
  if (code >= 0x20 && code <= 0x7e) return HELVETICA_ASCII[code - 0x20];
  return HELVETICA_OTHER[char] ?? 556;
}

/**
 * How far a text reaches in text space: its glyphs' widths at the size, and
 * the character spacing between them.
 */
export function textWidth(text, { size = 12, font = "Helvetica", charSpacing = 0 } = {}) {
  const glyphs = [...text];
  const widths = glyphs.reduce((sum, char) => sum + (glyphWidth(char, font) * size) / 1000, 0);
  return widths + charSpacing * Math.max(0, glyphs.length - 1);
}

// The texts a piece-drawn text is cut into.
function piecesOf(text, pieces) {
  if (!pieces) return [text];
  if (pieces === "glyphs") return [...text];
  const cuts = [0, ...pieces, text.length];
  return cuts.slice(1).map((end, index) => text.slice(cuts[index], end)).filter(Boolean);
}

// Gives every character a one-byte code: its own where the encoding has it,
// a spare one otherwise.
function characterCodes(pages) {
  const codes = new Map();
  let spare = 0;
  for (const page of pages) {
    for (const { text } of page.texts) {
      for (const char of text) {
        if (codes.has(char)) continue;
        const point = char.codePointAt(0);
        const own = WIN_ANSI_EXTRA[char] ?? ((point >= 0x20 && point <= 0x7e) || (point >= 0xa0 && point <= 0xff) ? point : undefined);
        if (own !== undefined) codes.set(char, own);
        else if (spare < SPARE_CODES.length) codes.set(char, SPARE_CODES[spare++]);
        else throw new Error(`minimalPdf: more than ${SPARE_CODES.length} characters outside the encoding`);
      }
    }
  }
  return codes;
}

function toUnicodeMap(codes) {
  const hex = (n, width) => n.toString(16).toUpperCase().padStart(width, "0");
  const utf16 = (char) => [...char].map((c) => {
    const point = c.codePointAt(0);
    if (point < 0x10000) return hex(point, 4);
    const high = 0xd800 + ((point - 0x10000) >> 10);
    const low = 0xdc00 + ((point - 0x10000) & 0x3ff);
    return hex(high, 4) + hex(low, 4);
  }).join("");
  const entries = [...codes].map(([char, code]) => `<${hex(code, 2)}> <${utf16(char)}>`);
  const blocks = [];
  for (let at = 0; at < entries.length; at += 100) {
    const block = entries.slice(at, at + 100);
    blocks.push(`${block.length} beginbfchar\n${block.join("\n")}\nendbfchar`);
  }
  return [
    "/CIDInit /ProcSet findresource begin 12 dict begin begincmap",
    "/CMapName /Minimal-UCS def /CMapType 2 def",
    "1 begincodespacerange <00> <FF> endcodespacerange",
    ...blocks,
    "endcmap CMapName currentdict /CMap defineresource pop end end",
  ].join("\n");
}

function widthsFor(codes, font) {
  const widths = Array(256).fill(font === "Courier" ? 600 : 556);
  for (const [char, code] of codes) widths[code] = glyphWidth(char, font);
  return widths;
}

// One text as show operations: each piece in its own text object, placed
// along the text's direction after the pieces before it.
function showText(item, codes) {
  const { x, y, text, size = 12, font = "Helvetica", charSpacing = 0, gap = 0, align = "left" } = item;
  const [a, b, c, d] = item.matrix ?? [1, 0, 0, 1];
  const fontName = font === "Courier" ? "F2" : "F1";
  const measure = { size, font, charSpacing };
  const pieces = piecesOf(text, item.pieces);
  const total = textWidth(text, measure) + gap * (pieces.length - 1);
  let along = align === "right" ? -total : 0;
  return pieces
    .map((piece) => {
      const px = x + along * a;
      const py = y + along * b;
      along += textWidth(piece, measure) + charSpacing + gap;
      const bytes = [...piece].map((char) => String.fromCharCode(codes.get(char))).join("");
      // Character spacing outlives its text object, so every text sets its own.
      const mode = item.invisible ? "3 Tr " : "";
      const text = `BT ${mode}/${fontName} ${size} Tf ${charSpacing} Tc ${a} ${b} ${c} ${d} ${round(px)} ${round(py)} Tm (${escapePdfString(bytes)}) Tj ET`;
      return item.marked ? `/Span BMC ${text} EMC` : text;
    })
    .join("\n");
}

const round = (n) => Math.round(n * 1000) / 1000;

function mediaBoxOf(box) {
  if (!box) return [0, 0, 612, 792];
  return box.length === 2 ? [0, 0, box[0], box[1]] : box;
}

/**
 * @param {Array<import("./minimalPdf.d.mts").PdfText[] | import("./minimalPdf.d.mts").PdfPage>} input
 */
export function minimalPdf(input) {
  const pages = input.map((page) => (Array.isArray(page) ? { texts: page } : page));
  const codes = characterCodes(pages);
  const objects = [];
  const add = (body) => objects.push(body);
  const firstPage = 8;
  const pageIds = pages.map((_, index) => firstPage + index * 2);
  const fontDictionary = (base, id) =>
    `<< /Type /Font /Subtype /Type1 /BaseFont /${base} /Encoding /WinAnsiEncoding /FirstChar 0 /LastChar 255 /Widths ${id} 0 R /ToUnicode 6 0 R >>`;
  add("<< /Type /Catalog /Pages 2 0 R >>");
  add(`<< /Type /Pages /Kids [${pageIds.map((id) => `${id} 0 R`).join(" ")}] /Count ${pages.length} >>`);
  add(fontDictionary("Helvetica", 4));
  add(`[${widthsFor(codes, "Helvetica").join(" ")}]`);
  add(fontDictionary("Courier", 7));
  const cmap = toUnicodeMap(codes);
  add(`<< /Length ${cmap.length} >>\nstream\n${cmap}\nendstream`);
  add(`[${widthsFor(codes, "Courier").join(" ")}]`);
  pages.forEach((page, index) => {
    const stream = page.texts.map((item) => showText(item, codes)).join("\n");
    const rotate = page.rotate ? ` /Rotate ${page.rotate}` : "";
    add(
      `<< /Type /Page /Parent 2 0 R /MediaBox [${mediaBoxOf(page.mediaBox).join(" ")}]${rotate} /Resources << /Font << /F1 3 0 R /F2 5 0 R >> >> /Contents ${pageIds[index] + 1} 0 R >>`,
    );
    add(`<< /Length ${stream.length} >>\nstream\n${stream}\nendstream`);
  });
  let out = "%PDF-1.4\n";
  const offsets = objects.map((body, index) => {
    const at = out.length;
    out += `${index + 1} 0 obj\n${body}\nendobj\n`;
    return at;
  });
  const xrefAt = out.length;
  out += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n`;
  out += offsets.map((at) => String(at).padStart(10, "0") + " 00000 n \n").join("");
  out += `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${xrefAt}\n%%EOF\n`;
  // Every character of the file is one byte.
  return Uint8Array.from(out, (char) => char.charCodeAt(0));
}
