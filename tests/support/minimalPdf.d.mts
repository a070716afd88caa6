export type PdfText = {
  x: number;
  y: number;
  text: string;
  /** Font size, 12 unless given. */
  size?: number;
  font?: "Helvetica" | "Courier";
  /** The text matrix's a b c d: [0, 1, -1, 0] runs the text upward. */
  matrix?: [number, number, number, number];
  /** Extra space after every glyph (the Tc operator), in text space. */
  charSpacing?: number;
  /** Drawn as separate texts: glyph by glyph, or cut before these indices. */
  pieces?: "glyphs" | number[];
  /** Extra space between pieces, in text space. */
  gap?: number;
  /** "right": x is where the text ends. */
  align?: "left" | "right";
  /** Each piece drawn inside marked content of its own, as tagged PDFs draw their cells. */
  marked?: boolean;
  /** Drawn in render mode 3: there to be read, never painted. */
  invisible?: boolean;
};

export type PdfPage = {
  texts: PdfText[];
  /** The page's /Rotate. */
  rotate?: 0 | 90 | 180 | 270;
  /** [width, height] or [x0, y0, x1, y1]; 612 × 792 unless given. */
  mediaBox?: [number, number] | [number, number, number, number];
};

export function minimalPdf(pages: Array<PdfText[] | PdfPage>): Uint8Array;

export function textWidth(text: string, options?: { size?: number; font?: "Helvetica" | "Courier"; charSpacing?: number }): number;
