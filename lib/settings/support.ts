// What the support dialog links to and credits.
import { FONT_FACES } from "@/lib/appearance/fontFaces";

export const SUPPORT_EMAIL = "support@quorvane.app";
export const PRIVACY_URL = "https://quorvane.app/privacy";
export const SOURCE_URL = "https://quorvane.app/source";

// Every typeface the app serves itself, with its licence.
export const TYPEFACE_CREDITS = FONT_FACES.map((face) => ({
  name: face.family,
  licence: "SIL Open Font License 1.1",
  url: `https://fontsource.org/fonts/${face.pkg}`,
}));
