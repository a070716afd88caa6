// Text files as the code pages of people's computers save them: each is read
// as written, or the characters it may have been written otherwise are
// unsure; no character is ever read as another without a word.
import { readdirSync, readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { knownTitleCount } from "./tableTitles";
import { decodeText, SHIFTED_REFUSED, UNCLEAR_UTF16, UTF32_REFUSED } from "./decodeText";
import { NO_CODE_PAGE } from "./codePages";

// A code page of one byte a character, written by turning its reading of each byte around.
function codePageBytes(text: string, codePage: string): Uint8Array {
  const decoder = new TextDecoder(codePage);
  const byteOf = new Map<string, number>();
  for (let byte = 255; byte >= 0; byte--) byteOf.set(decoder.decode(Uint8Array.of(byte)), byte);
  return Uint8Array.from(text, (char) => {
    const byte = byteOf.get(char);
    if (byte === undefined) throw new Error(`"${char}" has no byte in ${codePage}`);
    return byte;
  });
}

const LINES: Record<string, string> = {
  german: "Untersuchung\tErgebnis\tEinheit\tReferenzbereich\nHämoglobin\t11,8\tg/dl\t12,0–16,0\nGlukose nüchtern\t96\tmg/dl\t70–99\nÖstradiol\t48\tpg/ml\t< 50",
  french: "Analyse\tRésultat\tUnité\tValeurs de référence\nHémoglobine\t13,4\tg/dl\t11,5 – 15,0\nCréatinine\t71\tµmol/l\t45 – 84\nProtéine C réactive à jeun\t2,8\tmg/l\t< 5,0",
  spanish: "Prueba\tResultado\tUnidades\tValores de referencia\nHemoglobina glicosilada\t7,4\t%\t4,0 – 6,0\nAlbúmina\t3,9\tg/dL\t3,5 – 5,2\nMicroalbuminuria\t41\tmg/g\t< 30",
  danish: "Undersøgelse\tResultat\tEnhed\tReferenceinterval\nHæmoglobin\t8,1\tmmol/l\t7,3–9,5\nKalium\t4,9\tmmol/l\t3,5–4,6",
  polish: "Badanie\tWynik\tJednostka\tZakres referencyjny\nŻelazo\t48\tug/dl\t60-180\nCholesterol całkowity\t214\tmg/dl\t<190\nGlukoza na czczo\t94\tmg/dl\t70-99\nPotas w surowicy\t5,1\tmmol/l\t3,5-5,1",
  czech: "Vyšetření\tVýsledek\tJednotky\tRef. meze\nDraslík\t5,4\tmmol/l\t3,8-5,0\nKyselina močová\t412\tumol/l\t202-417\nŽelezo\t9,1\tumol/l\t10,7-28,6",
  hungarian: "Vizsgálat\tEredmény\tMértékegység\tReferencia tartomány\nProtrombin idő\t12,8\ts\t9,8-12,1\nFehérvérsejtszám\t11,6\tG/l\t4,0-10,0\nÖsszfehérje\t61\tg/l\t64-83",
  russian: "Исследование\tРезультат\tЕд. изм.\tРеферентные значения\nГемоглобин\t118\tг/л\t120-150\nЩелочная фосфатаза\t96\tЕд/л\t40-150\nЛейкоциты\t9,8\t10^9/л\t4,0-9,0",
  greek: "Εξέταση\tΑποτέλεσμα\tΜονάδες\tΤιμές αναφοράς\nΑιμοσφαιρίνη\t11,6\tg/dL\t12,0 - 16,0\nΣάκχαρο\t112\tmg/dL\t70 - 100\nΟυρία\t41\tmg/dL\t15 - 45",
  turkish: "Tetkik\tSonuç\tBirim\tReferans aralığı\nAçlık kan şekeri\t126\tmg/dL\t70-100\nÜrik asit\t6,2\tmg/dL\t3,5-7,2\nDemir bağlama kapasitesi\t310\tµg/dL\t250-450",
  hebrew: "בדיקה\tתוצאה\tיחידות\tטווח תקין\nהמוגלובין\t11.2\tg/dL\t12.0-16.0\nגלוקוז\t105\tmg/dL\t70-99",
  arabic: "الفحص\tالنتيجة\tالوحدة\tالمعدل الطبيعي\nالهيموغلوبين\t13.4\tg/dL\t12.0-16.0\nالكرياتينين\t1.4\tmg/dL\t0.6-1.2",
  english: "Test\tResult\tUnits\tReference Range\nWBC\t7.2\t10^3/µL\t4.0–11.0\nFerritin\t133\tng/mL\t30 – 537\nTSH\t2.1\tµIU/mL\t0.4–4.0",
  lithuanian: "Tyrimas\tRezultatas\tVienetai\tNorma\nGliukozė\t6,1\tmmol/l\t3,9-5,6\nŠlapimo rūgštis\t402\tµmol/l\t202-416",
  ukrainian: "Показник\tРезультат\tОдиниці виміру\tРеферентні значення\nГемоглобін\t112\tг/л\t120-150\nЗагальний білірубін\t18,2\tмкмоль/л\t3,4-20,5\nҐлікований гемоглобін\t6,1\t%\t4,0-6,0",
  greekTonos: "Εξέταση\tΑποτέλεσμα\tΜονάδες\tΤιμές αναφοράς\nΆζωτο ουρίας\t26\tmg/dL\t7 - 20\nΌγκος ερυθρών\t88\tfL\t80 - 98",
  thai: "รายการตรวจ\tผลการตรวจ\tหน่วย\tค่าอ้างอิง\nน้ำตาลในเลือด\t142\tmg/dL\t70-100\nฮีโมโกลบิน\t11.9\tg/dL\t13.0-17.0",
  russianUnits: "Исследование\tРезультат\tЕд. изм.\tРеферентные значения\nТТГ\t2,10\tмкМЕ/мл\t0,4 - 4,0\nС-реактивный белок\t7,4\tмг/л\tдо 5,0",
};

const WRITTEN: ReadonlyArray<[string, string[]]> = [
  ["windows-1252", ["english", "german", "french", "spanish", "danish"]],
  ["macintosh", ["english", "german", "french", "spanish", "danish"]],
  ["windows-1250", ["polish", "czech", "hungarian", "german"]],
  ["iso-8859-2", ["polish", "czech", "hungarian"]],
  ["windows-1251", ["russian", "ukrainian", "russianUnits"]],
  ["koi8-r", ["russian", "russianUnits"]],
  ["koi8-u", ["ukrainian", "russian"]],
  ["windows-1253", ["greek", "greekTonos"]],
  ["iso-8859-7", ["greek", "greekTonos"]],
  ["windows-874", ["thai"]],
  ["windows-1254", ["turkish", "german"]],
  ["windows-1255", ["hebrew"]],
  ["windows-1256", ["arabic", "french"]],
  ["windows-1257", ["lithuanian"]],
];

describe("a text file in a code page", () => {
  const cases = WRITTEN.flatMap(([codePage, languages]) => languages.map((language) => [`${language} in ${codePage}`, codePage, LINES[language]] as const));

  it.each(cases)("%s: every character is read as written, or is unsure", (_, codePage, text) => {
    const { text: read, unsure } = decodeText(codePageBytes(text, codePage), undefined, knownTitleCount);
    const printed = [...text];
    const misread = [...read].filter((char, at) => char !== printed[at] && !unsure.has(char));
    expect(misread).toEqual([]);
    expect(read.length).toBe(text.length);
  });

  it("reads most of them whole", () => {
    const whole = cases.filter(([, codePage, text]) => decodeText(codePageBytes(text, codePage), undefined, knownTitleCount).text === text);
    expect(whole.length).toBeGreaterThanOrEqual(Math.ceil(cases.length * 0.8));
  });

  it.each([
    ["micro signs and dashes", LINES.english, "windows-1252"],
    ["dashes alone", "Test\tResult\tReference\nFerritin\t133\t30–537\nGlucose\t5.1\t3.9 – 6.1", "windows-1252"],
    ["names beginning with Ά", LINES.greekTonos, "windows-1253"],
    ["units of a prefix before capitals", LINES.russianUnits, "windows-1251"],
  ])("reads a report's %s as sure (%#)", (_, lines, codePage) => {
    const { text, unsure } = decodeText(codePageBytes(lines, codePage), undefined, knownTitleCount);
    expect([text, [...unsure.keys()]]).toEqual([lines, []]);
  });

  it("reads a web page in the code page it names", () => {
    const page = `<meta charset="koi8-r"><p>${LINES.russian}</p>`;
    expect(decodeText(codePageBytes(page, "koi8-r"), "koi8-r").text).toBe(page);
  });
});

describe("a text file no decoder here can settle", () => {
  const ascii = (text: string) => Uint8Array.from(text, (char) => char.charCodeAt(0));

  it.each([
    ["UTF-32 little-endian", Uint8Array.of(0xff, 0xfe, 0, 0, 0x41, 0, 0, 0), UTF32_REFUSED],
    ["UTF-32 big-endian", Uint8Array.of(0, 0, 0xfe, 0xff, 0, 0, 0, 0x41), UTF32_REFUSED],
    // ISO-2022-KR: its designation, then shift-out into Korean letters and shift-in back.
    ["Korean as e-mail programs shift into it", ascii("\x1b$)C\nGlucose \x0e0x:9\x0f 98 mg/dL"), SHIFTED_REFUSED],
    ["an escape of no Japanese text", ascii("Glucose \x1b[1m98\x1b[0m mg/dL"), SHIFTED_REFUSED],
    // A control byte, which no code page reads as a letter, and letters past ASCII in each row.
    ["rows of letters no code page gives", Uint8Array.of(...ascii("Glucose \x01"), 0xe9, 0xe9, ...ascii(" 5.1 mg/dL\nSodium "), 0xe9, ...ascii(" 139 mmol/L\n")), NO_CODE_PAGE],
  ])("is refused with a sentence: %s", (_, bytes, refusal) => {
    expect(() => decodeText(bytes)).toThrow(refusal);
  });

  it("leaves unsure, and reads, a file whose rows print no such letter", () => {
    const bytes = Uint8Array.of(...ascii("Patient: \x01"), 0xc0, ...ascii("\nGlucose 5.1 mg/dL 3.9-6.1\nSodium 139 mmol/L 136-145\n"));
    const { text, unsure } = decodeText(bytes);
    expect([text.split("\n").slice(1, 3), [...unsure.keys()]]).toEqual([["Glucose 5.1 mg/dL 3.9-6.1", "Sodium 139 mmol/L 136-145"], ["À"]]);
  });

  it("reads a DOS file whose end-of-file mark follows its text", () => {
    const text = LINES.russian;
    expect(decodeText(Uint8Array.of(...codePageBytes(text, "ibm866"), 0x1a), undefined, knownTitleCount).text).toBe(text);
  });
});

describe("a text file in UTF-16 without its byte-order mark", () => {
  const utf16 = (text: string, littleEndian: boolean) => {
    const bytes = new Uint8Array(text.length * 2);
    for (let at = 0; at < text.length; at++) new DataView(bytes.buffer).setUint16(at * 2, text.charCodeAt(at), littleEndian);
    return bytes;
  };

  it.each([true, false])("is read in its byte order (little-endian: %s)", (littleEndian) => {
    expect(decodeText(utf16(LINES.greek, littleEndian)).text).toBe(LINES.greek);
  });

  it("is refused with a sentence where its zero bytes stand on both sides", () => {
    expect(() => decodeText(Uint8Array.of(0x41, 0, 0, 0x42, 0x43, 0))).toThrow(UNCLEAR_UTF16);
  });
});

describe("the text files people's computers write, as producers/files keeps them", () => {
  // Each file NAME.EXT is its source NAME.ENCODING.EXT written in that encoding by iconv.
  const folder = new URL("../../../tests/support/producers/files/", import.meta.url);
  const written = readdirSync(new URL("sources/", folder))
    .map((source) => /^([^.]+)\.([^.]+)\.(txt|csv)$/.exec(source))
    .flatMap((found) => (found && found[2] !== "utf-8-bom" ? [[`${found[1]}.${found[3]}`, found[2], found[0]] as const] : []));
  const read = (file: string) => new Uint8Array(readFileSync(new URL(file, folder)));
  const MULTI_BYTE = ["shift_jis", "euc-jp", "iso-2022-jp", "gbk", "gb18030", "big5", "euc-kr", "utf-16", "utf-16le", "utf-16be"];

  it.each(written)("%s (%s): every character is read as written, or is unsure", (file, encoding, source) => {
    const printed = new TextDecoder().decode(read(`sources/${source}`));
    const { text, unsure } = decodeText(read(file), undefined, knownTitleCount);
    const misread = [...text].filter((char, at) => char !== [...printed][at] && !unsure.has(char));
    expect([misread, [...text].length]).toEqual([[], [...printed].length]);
    // Two bytes a character tell their code page apart: these are read whole.
    if (MULTI_BYTE.includes(encoding)) expect([text, [...unsure.keys()]]).toEqual([printed, []]);
  });
});
