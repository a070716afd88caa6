// The typefaces the pages serve from their own "/fonts/" folder, copied at
// build time out of the @fontsource packages (Latin letters, regular and
// bold). Plain data: the build configuration reads it too.

export type FontFaceSource = { family: string; pkg: string; weights: readonly number[] };

export const FONT_FACES: readonly FontFaceSource[] = [
  { family: "Atkinson Hyperlegible", pkg: "atkinson-hyperlegible", weights: [400, 700] },
  { family: "Poppins", pkg: "poppins", weights: [400, 700] },
  { family: "Lexend", pkg: "lexend", weights: [400, 700] },
  { family: "OpenDyslexic", pkg: "opendyslexic", weights: [400, 700] },
  { family: "Patrick Hand", pkg: "patrick-hand", weights: [400] },
  { family: "Kalam", pkg: "kalam", weights: [400, 700] },
  { family: "Inter", pkg: "inter", weights: [400, 700] },
  { family: "Crimson Pro", pkg: "crimson-pro", weights: [400, 700] },
  { family: "JetBrains Mono", pkg: "jetbrains-mono", weights: [400, 700] },
];

export const fontFileName = (pkg: string, weight: number) => `${pkg}-latin-${weight}-normal.woff2`;

// Site path → file in node_modules, for every face.
export function fontFiles(): Record<string, string> {
  const files: Record<string, string> = {};
  for (const face of FONT_FACES) {
    for (const weight of face.weights) {
      const name = fontFileName(face.pkg, weight);
      files[`fonts/${name}`] = `node_modules/@fontsource/${face.pkg}/files/${name}`;
    }
  }
  return files;
}

// The @font-face rules of every face; text shows in a fallback until its font arrives.
export function fontFaceCss(): string {
  return FONT_FACES.flatMap((face) =>
    face.weights.map(
      (weight) =>
        `@font-face{font-family:"${face.family}";font-style:normal;font-weight:${weight};font-display:swap;` +
        `src:url("/fonts/${fontFileName(face.pkg, weight)}") format("woff2");}`,
    ),
  ).join("\n");
}
