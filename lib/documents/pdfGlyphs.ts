// Where a PDF page draws each glyph. The reader's own text items merge the
// glyphs of a run and guess the blanks between them, which loses what a
// letter-spaced or piece-drawn text needs; so the page's drawing operations
// are replayed through the text state (matrices, spacing, scaling, rise) and
// every glyph comes out with its origin, direction, size and advance.
import type { PdfReader } from "./pdfReader";

export type Glyph = {
  text: string;
  /** The font's name and size, which part a run where they change. */
  font: string;
  /**
   * Which marked part of the page's content it is drawn in: a tagged page
   * marks each cell, so a blank where the part changes parts the cells too.
   */
  part: number;
  /** Origin on the baseline, in page space. */
  x: number;
  y: number;
  /** Unit vector along the baseline, its angle in whole degrees, and the glyph's up. */
  along: [number, number];
  degrees: number;
  up: [number, number];
  /** The font's em in page space. */
  size: number;
  /** How far the glyph itself reaches along the baseline (spacing not counted). */
  width: number;
  /** The width of its font's blank, in ems, where the page draws one. */
  blank?: number;
  /** Which text it is drawn in, and that text's own letter spacing in ems. */
  shown: number;
  tracking: number;
};

export type PdfPage = Awaited<ReturnType<Awaited<ReturnType<PdfReader["getDocument"]>["promise"]>["getPage"]>>;

type Matrix = [number, number, number, number, number, number];
const IDENTITY: Matrix = [1, 0, 0, 1, 0, 0];

// The matrix that applies m first, then n (the PDF's order: m × n).
const times = (m: Matrix, n: Matrix): Matrix => [
  m[0] * n[0] + m[1] * n[2],
  m[0] * n[1] + m[1] * n[3],
  m[2] * n[0] + m[3] * n[2],
  m[2] * n[1] + m[3] * n[3],
  m[4] * n[0] + m[5] * n[2] + n[4],
  m[4] * n[1] + m[5] * n[3] + n[5],
];
const translation = (x: number, y: number): Matrix => [1, 0, 0, 1, x, y];
// Read by index: the reader hands matrices over as typed arrays, which Array.from walks by iterator.
const matrixOf = (m: ArrayLike<number>): Matrix => [m[0], m[1], m[2], m[3], m[4], m[5]];

// `key`: the name and size, one string per font and size, which the glyphs drawn in it share.
type FontState = { name: string; size: number; key: string };
type GraphicsState = {
  ctm: Matrix;
  font: FontState | null;
  charSpacing: number;
  wordSpacing: number;
  hScale: number;
  leading: number;
  rise: number;
};

// Most operators take no arguments, which the reader gives as null.
const NO_ARGS: readonly unknown[] = [];
const numberAt = (args: readonly unknown[], at: number) => (typeof args[at] === "number" ? (args[at] as number) : 0);

type DrawnGlyph = { unicode?: unknown; width?: unknown; isSpace?: unknown };
type FontInfo = { fontMatrix?: unknown; vertical?: unknown };

/** The page's glyphs in drawing order; throws where a text cannot be placed (a vertical font). */
export async function pageGlyphs(reader: PdfReader, page: PdfPage): Promise<Glyph[]> {
  const { OPS } = reader;
  const list = await page.getOperatorList({ annotationMode: reader.AnnotationMode.DISABLE });
  // Each font's matrix and direction, looked up once per page: the page's fonts are all loaded before its operators come.
  const fonts = new Map<string, { scale: number; vertical: boolean }>();
  const fontOf = (name: string) => {
    let font = fonts.get(name);
    if (!font) {
      let info: FontInfo = {};
      try {
        info = (page.commonObjs.has(name) ? page.commonObjs.get(name) : {}) as FontInfo;
      } catch {
        // A font the reader could not load draws as if its matrix were the usual one.
      }
      const fontMatrix = Array.isArray(info.fontMatrix) || ArrayBuffer.isView(info.fontMatrix) ? Array.from(info.fontMatrix as ArrayLike<number>) : [0.001];
      font = { scale: fontMatrix[0] ?? 0.001, vertical: info.vertical === true };
      fonts.set(name, font);
    }
    return font;
  };
  const fontKeys = new Map<string, string>();
  const fontState = (name: string, size: number): FontState => {
    const key = `${name} ${size}`;
    return { name, size, key: fontKeys.get(key) ?? fontKeys.set(key, key).get(key)! };
  };
  const glyphs: Glyph[] = [];
  const blanks = new Map<string, number>();
  const normalForms = new Map<string, string>();
  // Ligatures and other compatibility forms are read as their letters; the
  // micro sign stays as printed ("µmol/L"), where the normal form would make it a Greek mu.
  const asPrinted = (unicode: string) => unicode.length === 1 && (unicode < "\u0080" || unicode === "\u00b5");
  const normalized = (unicode: string) =>
    asPrinted(unicode) ? unicode : (normalForms.get(unicode) ?? normalForms.set(unicode, reader.normalizeUnicode(unicode)).get(unicode)!);
  let state: GraphicsState = { ctm: IDENTITY, font: null, charSpacing: 0, wordSpacing: 0, hScale: 1, leading: 0, rise: 0 };
  const saved: GraphicsState[] = [];
  let textMatrix = IDENTITY;
  let part = 0;
  let shown = 0;
  let lineMatrix = IDENTITY;
  const moveLine = (x: number, y: number) => {
    lineMatrix = times(translation(x, y), lineMatrix);
    textMatrix = lineMatrix;
  };
  const show = (items: readonly unknown[]) => {
    const font = state.font;
    if (!font || font.size === 0) return;
    const { scale, vertical } = fontOf(font.name);
    if (vertical) throw new Error("a font written top to bottom");
    // Text space to page space; a glyph's advance only moves the origin
    // along the baseline, so one matrix serves the whole text.
    const page = times(textMatrix, state.ctm);
    const alongX = font.size * state.hScale * page[0];
    const alongY = font.size * state.hScale * page[1];
    const upX = font.size * page[2];
    const upY = font.size * page[3];
    const alongLength = Math.hypot(alongX, alongY);
    const upLength = Math.hypot(upX, upY);
    const along: [number, number] = [alongX / alongLength, alongY / alongLength];
    const up: [number, number] = [upX / upLength, upY / upLength];
    const degrees = Math.round((Math.atan2(along[1], along[0]) * 180) / Math.PI);
    const name = font.key;
    const tracking = (state.charSpacing * state.hScale * Math.hypot(page[0], page[1])) / upLength;
    shown++;
    // How far along the baseline the text has gone, in text space.
    let advanced = 0;
    for (const item of items) {
      if (typeof item === "number") {
        advanced += (-item / 1000) * font.size * state.hScale;
        continue;
      }
      const glyph = item as DrawnGlyph;
      const width = (typeof glyph.width === "number" ? glyph.width : 0) * scale * font.size;
      // Ligatures and compatibility forms as the reader's own text gives them ("ﬁ" is "fi").
      const text = typeof glyph.unicode === "string" ? normalized(glyph.unicode) : "";
      // The code of a blank may draw a letter in a font subset that numbers its glyphs in the order used (an office suite's export): only a blank that draws nothing measures the font's blank.
      if (glyph.isSpace === true && width > 0 && !text.trim()) blanks.set(name, width / font.size);
      if (text.trim() && alongLength > 0 && upLength > 0) {
        glyphs.push({
          text,
          font: name,
          // Known once the whole page is drawn; held from the start, so that every glyph keeps one shape.
          blank: undefined,
          part,
          shown,
          tracking,
          x: page[4] + state.rise * page[2] + advanced * page[0],
          y: page[5] + state.rise * page[3] + advanced * page[1],
          along,
          degrees,
          up,
          size: upLength,
          width: (width / font.size) * alongLength,
        });
      }
      const spacing = state.charSpacing + (glyph.isSpace === true ? state.wordSpacing : 0);
      advanced += (width + spacing) * state.hScale;
    }
    textMatrix = times(translation(advanced, 0), textMatrix);
  };
  const { fnArray, argsArray } = list;
  for (let index = 0; index < fnArray.length; index++) {
    const args = (argsArray[index] ?? NO_ARGS) as unknown[];
    switch (fnArray[index]) {
      case OPS.save:
        saved.push({ ...state });
        break;
      case OPS.restore:
        state = saved.pop() ?? state;
        break;
      case OPS.transform:
        state.ctm = times(args.map(Number) as Matrix, state.ctm);
        break;
      case OPS.beginMarkedContent:
      case OPS.beginMarkedContentProps:
      case OPS.endMarkedContent:
        part++;
        break;
      case OPS.paintFormXObjectBegin: {
        part++;
        saved.push({ ...state });
        const matrix = args[0];
        if (matrix && (Array.isArray(matrix) || ArrayBuffer.isView(matrix))) state.ctm = times(matrixOf(matrix as ArrayLike<number>), state.ctm);
        break;
      }
      case OPS.paintFormXObjectEnd:
        part++;
        state = saved.pop() ?? state;
        break;
      case OPS.beginText:
        textMatrix = lineMatrix = IDENTITY;
        break;
      case OPS.setFont:
        state.font = fontState(String(args[0]), numberAt(args, 1));
        break;
      case OPS.setGState:
        for (const entry of (args[0] ?? []) as unknown[][]) {
          if (entry[0] === "Font" && Array.isArray(entry[1])) state.font = fontState(String(entry[1][0]), Number(entry[1][1]) || 0);
        }
        break;
      case OPS.setCharSpacing:
        state.charSpacing = numberAt(args, 0);
        break;
      case OPS.setWordSpacing:
        state.wordSpacing = numberAt(args, 0);
        break;
      case OPS.setHScale:
        state.hScale = numberAt(args, 0) / 100;
        break;
      case OPS.setLeading:
        state.leading = numberAt(args, 0);
        break;
      case OPS.setTextRise:
        state.rise = numberAt(args, 0);
        break;
      case OPS.setTextMatrix:
        textMatrix = lineMatrix = matrixOf(args[0] as ArrayLike<number>);
        break;
      case OPS.moveText:
        moveLine(numberAt(args, 0), numberAt(args, 1));
        break;
      case OPS.setLeadingMoveText:
        state.leading = -numberAt(args, 1);
        moveLine(numberAt(args, 0), numberAt(args, 1));
        break;
      case OPS.nextLine:
        moveLine(0, -state.leading);
        break;
      case OPS.showText:
      case OPS.showSpacedText:
        show((args[0] ?? []) as unknown[]);
        break;
    }
  }
  for (const glyph of glyphs) glyph.blank = blanks.get(glyph.font);
  return glyphs;
}
