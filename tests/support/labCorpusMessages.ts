// Results as people paste them out of their messages: an e-mail from a
// doctor's office or a portal's message (greeting, results, signature,
// disclaimer), a reply quoting it behind "> " marks, a raw message's body
// left in quoted-printable, a nurse's phone message, a person's own notes.
// What is no result (a goal, a dose, a vital sign, a phone number, a date)
// is never stored as one.
import { heldRow, pasteLines, row, type LabFixture } from "./labTruth";

const leftOver = (printed: string, name: string, value: string, unit: string, reference: string, flag: "" | "H" | "L" = "") =>
  heldRow(`it prints "${printed}" where no value, unit, flag or reference stands`, name, value, unit, reference, flag);

const quotedReply: LabFixture = {
  name: "a reply quoting a clinic's message of results behind its quote marks",
  text: pasteLines([
    "Thank you! So is the potassium something to worry about?",
    "",
    "On Tue, Mar 11, 2025 at 4:12 PM Lakeview Clinic <noreply@lakeview.example> wrote:",
    "> Dear Mr. Hale,",
    "> ",
    "> Your lab results are available:",
    "> ",
    "> Potassium 5.4 mmol/L (high)",
    "> Sodium 141 mmol/L",
    ">> Creatinine 0.9 mg/dL",
    "> > TSH 2.1 mIU/L",
    "> ",
    "> Regards, Lakeview Clinic",
  ]),
  rows: [
    row("Potassium", "5.4", "mmol/L", "", null, null, "H"),
    row("Sodium", "141", "mmol/L", "", null, null),
    row("Creatinine", "0.9", "mg/dL", "", null, null),
    row("TSH", "2.1", "mIU/L", "", null, null),
  ],
};

const rawQuotedPrintable: LabFixture = {
  name: "a raw message's body copied in quoted-printable under its headers",
  text: pasteLines([
    'Content-Type: text/plain; charset="UTF-8"',
    "Content-Transfer-Encoding: quoted-printable",
    "",
    "Dear Mr. Novak,",
    "",
    "here are your results:",
    "",
    "TSH 3.9 mIU/L (0.4-4.0)",
    "Free T4 1.2 ng/dL (0.8-1.8)",
    "Vitamin B12 412 pg/mL (200-900)",
    "Folate 9.8 ng/mL (>3.9)",
    "CRP 0.4 mg/dL (ref <0.5) and ferritin was a little low which we will discu=",
    "ss at your visit.",
    "",
    "Best regards, Dr. M=C3=BCller",
  ]),
  rows: [
    row("TSH", "3.9", "mIU/L", "0.4-4.0", 0.4, 4),
    row("Free T4", "1.2", "ng/dL", "0.8-1.8", 0.8, 1.8),
    row("Vitamin B12", "412", "pg/mL", "200-900", 200, 900),
    row("Folate", "9.8", "ng/mL", ">3.9", 3.9, null),
    // The review shows the row with the word of the sentence after it ("a little low", of the ferritin) as its flag.
    leftOver("and", "CRP", "0.4", "mg/dL", "<0.5", "L"),
  ],
};

const softBrokenRows: LabFixture = {
  name: "a German practice's message copied raw without its headers, a row cut by a soft break",
  text: pasteLines([
    "Ihre Laborwerte vom 12.03.2025:",
    "",
    "Kalium 4,2 mmol/l (3,5-5,1)",
    "Natrium 140 mmol/l (135-145)",
    "Kreatinin 1,3 mg/dl (0,7-1,2) erh=C3=B6ht",
    "Leukozyten 7,1 /nl (3,9-10,2)",
    "Insulin 12 =C2=B5U/ml (2,6-24,9)",
    "Gamma-GT 88 U/l (<60) erh=",
    "=C3=B6ht",
    "",
    "Mit freundlichen Gr=C3=BC=C3=9Fen",
    "Praxis Dr. Lenz",
  ]),
  rows: [
    row("Kalium", "4,2", "mmol/l", "3,5-5,1", 3.5, 5.1),
    row("Natrium", "140", "mmol/l", "135-145", 135, 145),
    row("Kreatinin", "1,3", "mg/dl", "0,7-1,2", 0.7, 1.2, "H"),
    row("Leukozyten", "7,1", "/nl", "3,9-10,2", 3.9, 10.2),
    row("Insulin", "12", "µU/ml", "2,6-24,9", 2.6, 24.9),
    row("Gamma-GT", "88", "U/l", "<60", null, 60, "H"),
  ],
};

export const MESSAGE_LAYOUTS: readonly LabFixture[] = [quotedReply, rawQuotedPrintable, softBrokenRows];
