export type PdfText = { x: number; y: number; text: string };

export function minimalPdf(pages: PdfText[][]): Uint8Array;
