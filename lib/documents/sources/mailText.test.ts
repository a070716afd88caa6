// Text copied out of an e-mail read as the message shows it: a raw body's
// quoted-printable decoded, a reply's quote marks taken off, and nothing
// else of any text changed.
import { describe, expect, it } from "vitest";
import { mailText } from "./mailText";

describe("text copied out of an e-mail", () => {
  it.each([
    [
      "a body declared quoted-printable, soft breaks and characters of two bytes",
      "Content-Transfer-Encoding: quoted-printable\n\nGamma-GT 88 U/l (<60) erh=\n=C3=B6ht\nDr. M=C3=BCller, =3D done",
      "Content-Transfer-Encoding: quoted-printable\n\nGamma-GT 88 U/l (<60) erhöht\nDr. Müller, = done",
    ],
    ["a body copied without its headers, shown by a character of two bytes", "Insulin 12 =C2=B5U/ml (2,6-24,9)", "Insulin 12 µU/ml (2,6-24,9)"],
    ["bytes of no UTF-8 character are the code page's", "Content-Transfer-Encoding: quoted-printable\n\nInsulin 12 =B5U/ml", "Content-Transfer-Encoding: quoted-printable\n\nInsulin 12 µU/ml"],
    ["a reply's quoted lines, at every level", "Thanks!\n> Dear Mr. Hale,\n> \n> Potassium 5.4 mmol/L (high)\n>> Sodium 141 mmol/L\n> > TSH 2.1", "Thanks!\nDear Mr. Hale,\n\nPotassium 5.4 mmol/L (high)\nSodium 141 mmol/L\nTSH 2.1"],
  ])("%s", (_, copied, shown) => {
    expect(mailText(copied)).toBe(shown);
  });

  it.each([
    ["an equals sign before a number, in no quoted-printable body", "Cholesterol =188\nLDL =10A\nline ends in =\nnext"],
    ["comparators starting lines, as a portal's fields are pasted", "eGFR\n>59 mL/min/1.73m2\n> 60\n> 90 mL/min"],
    ["one line starting with a mark, no reply's quote", "> Potassium 5.4 mmol/L"],
  ])("%s is kept as it is", (_, text) => {
    expect(mailText(text)).toBe(text);
  });

  it("keeps a quoted line whose marks may be a number's comparator as printed", () => {
    expect(mailText("> Results:\n> eGFR\n> >60 mL/min\n> 60")).toBe("Results:\neGFR\n> >60 mL/min\n> 60");
  });
});
