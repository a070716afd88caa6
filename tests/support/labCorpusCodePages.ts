// Text files in the encodings people's computers in each country save them:
// Chinese in GBK, GB18030 and Big5, Korean in EUC-KR, Japanese in EUC-JP and
// Shift-JIS, Greek in ISO-8859-7, Hebrew in Windows-1255, Arabic and Persian
// in Windows-1256, Thai in Windows-874, Cyrillic in Windows-1251 and KOI8-U,
// Serbian Latin in Windows-1250, Russian in ISO-8859-5 and DOS's code page,
// Japanese as e-mail programs write it (ISO-2022-JP), and UTF-16 with and
// without its mark. Each
// is written from producers/files/sources by render.sh (iconv).
import type { LabFixture, TruthRow } from "./labTruth";
import { pasteLines, row } from "./labTruth";

// The type a browser gives a file by its name.
const TYPES: Readonly<Record<string, string>> = { txt: "text/plain", csv: "text/csv", html: "text/html" };
const savedFile = (name: string): Pick<LabFixture, "produced" | "saved"> => ({
  produced: `files/${name}`,
  saved: { name, type: TYPES[name.slice(name.lastIndexOf(".") + 1)], encoding: "utf-8" },
});

const report = (name: string, file: string, collected: string | undefined, rows: TruthRow[]): LabFixture => ({
  name,
  ...savedFile(file),
  ...(collected ? { collected } : {}),
  rows,
});
const on = (collected: string, truth: TruthRow): TruthRow => ({ ...truth, collected });

/** Reports in the code pages of the countries they come from, each with the rows a careful reader takes. */
export const CODE_PAGE_LAYOUTS: LabFixture[] = [
  report("Chinese report in GBK, arrows in a 提示 column", "zh-hekang.txt", "2025-07-14", [
    row("白细胞计数", "11.2", "10^9/L", "3.5-9.5", 3.5, 9.5, "H"),
    row("血红蛋白", "108", "g/L", "115-150", 115, 150, "L"),
    row("血小板计数", "265", "10^9/L", "125-350", 125, 350),
    row("空腹血糖", "6.8", "mmol/L", "3.9-6.1", 3.9, 6.1, "H"),
    row("总胆固醇", "4.6", "mmol/L", "<5.2", null, 5.2),
    row("丙氨酸氨基转移酶", "52", "U/L", "7-40", 7, 40, "H"),
  ]),
  report("Chinese report in GB18030 flagging 偏高 and 偏低, a name of one character", "zh-renhe.txt", "2025-11-03", [
    row("肌酐", "128", "μmol/L", "57-111", 57, 111, "H"),
    row("尿素", "8.9", "mmol/L", "3.1-8.0", 3.1, 8, "H"),
    row("尿酸", "302", "μmol/L", "208-428", 208, 428),
    row("钾", "3.2", "mmol/L", "3.5-5.3", 3.5, 5.3, "L"),
    row("C反应蛋白", "12.6", "mg/L", "0-10", 0, 10, "H"),
  ]),
  report("Taiwanese report in Big5", "tw-anhe.txt", "2025-08-05", [
    row("飯前血糖", "132", "mg/dL", "70-100", 70, 100, "H"),
    row("糖化血色素", "7.1", "%", "4.0-6.0", 4, 6, "H"),
    row("肌酸酐", "0.8", "mg/dL", "0.5-1.1", 0.5, 1.1),
    row("三酸甘油酯", "168", "mg/dL", "<150", null, 150, "H"),
    row("高密度膽固醇", "38", "mg/dL", ">40", 40, null, "L"),
  ]),
  report("Hong Kong report in Big5", "hk-kowloon.txt", "2025-05-19", [
    row("總膽固醇", "6.1", "mmol/L", "<5.2", null, 5.2, "H"),
    row("低密度膽固醇", "4.2", "mmol/L", "<3.4", null, 3.4, "H"),
    row("甲狀腺刺激素", "2.31", "mIU/L", "0.35-4.94", 0.35, 4.94),
    row("血紅素", "12.9", "g/dL", "13.0-17.0", 13, 17, "L"),
  ]),
  report("Korean report in EUC-KR under its patient's line", "ko-hanbit.txt", "2025-06-11", [
    row("백혈구", "10.8", "10^3/uL", "4.0-10.0", 4, 10, "H"),
    row("혈색소", "11.4", "g/dL", "12.0-16.0", 12, 16, "L"),
    row("공복혈당", "98", "mg/dL", "70-110", 70, 110),
    row("총콜레스테롤", "232", "mg/dL", "0-200", 0, 200, "H"),
    row("크레아티닌", "0.72", "mg/dL", "0.5-1.2", 0.5, 1.2),
  ]),
  report("Korean report in EUC-KR flagging 높음 and 낮음", "ko-daegu.txt", "2025-08-27", [
    row("AST", "72", "U/L", "0-40", 0, 40, "H"),
    row("ALT", "95", "U/L", "0-40", 0, 40, "H"),
    row("알부민", "3.1", "g/dL", "3.5-5.2", 3.5, 5.2, "L"),
    row("칼륨", "4.4", "mmol/L", "3.5-5.1", 3.5, 5.1),
    row("헤모글로빈A1c", "5.6", "%", "4.0-6.0", 4, 6),
  ]),
  // "검사일" is the day of the test, which need not be the day of the draw: the review asks for it.
  report("Korean report in UTF-16 with its byte-order mark", "ko-hanmaum.txt", undefined, [
    row("AST", "41", "U/L", "0-40", 0, 40, "H"),
    row("ALT", "58", "U/L", "0-40", 0, 40, "H"),
    row("감마지티피", "33", "U/L", "8-61", 8, 61),
    row("요산", "5.2", "mg/dL", "2.6-6.0", 2.6, 6),
  ]),
  report("Japanese report in EUC-JP", "ja-sakuradai.txt", "2025-09-03", [
    row("総蛋白", "6.2", "g/dL", "6.6-8.1", 6.6, 8.1, "L"),
    row("アルブミン", "3.9", "g/dL", "4.1-5.1", 4.1, 5.1, "L"),
    row("尿酸", "7.9", "mg/dL", "3.7-7.8", 3.7, 7.8, "H"),
    row("LDLコレステロール", "128", "mg/dL", "65-139", 65, 139),
    row("クレアチニン", "0.95", "mg/dL", "0.65-1.07", 0.65, 1.07),
  ]),
  report("Japanese report in Shift-JIS, its date in 年月日 and limits 以下 and 以上", "ja-minato.txt", "2025-10-07", [
    row("HbA1c（NGSP）", "6.8", "%", "4.6-6.2", 4.6, 6.2, "H"),
    row("空腹時血糖", "132", "mg/dL", "73-109", 73, 109, "H"),
    row("中性脂肪", "96", "mg/dL", "30-149", 30, 149),
    row("eGFR", "58.2", "mL/min/1.73m2", "60.0以上", 60, null, "L"),
    row("CRP", "0.42", "mg/dL", "0.14以下", null, 0.14, "H"),
  ]),
  report("Greek report in ISO-8859-7", "el-iatriki.txt", "2025-10-21", [
    row("Κάλιο", "5,8", "mmol/L", "3,5 - 5,1", 3.5, 5.1, "H"),
    row("Νάτριο", "136", "mmol/L", "136 - 145", 136, 145),
    row("Ασβέστιο", "8,1", "mg/dL", "8,6 - 10,2", 8.6, 10.2, "L"),
    row("Φερριτίνη", "12", "ng/mL", "15 - 150", 15, 150, "L"),
  ]),
  report("Greek report in ISO-8859-7 whose names begin with Ά", "el-kriti.txt", "2025-06-06", [
    row("Άζωτο ουρίας", "26", "mg/dL", "7 - 20", 7, 20, "H"),
    row("Αλβουμίνη", "3,2", "g/dL", "3,5 - 5,2", 3.5, 5.2, "L"),
    row("Ουρικό οξύ", "5,6", "mg/dL", "3,4 - 7,0", 3.4, 7),
    row("Ολική χολερυθρίνη", "0,8", "mg/dL", "0,2 - 1,2", 0.2, 1.2),
  ]),
  report("Hebrew report in Windows-1255 with a סימון column", "he-tsafon.txt", "2025-11-14", [
    row("המוגלובין", "11.2", "g/dL", "12.0-16.0", 12, 16, "L"),
    row("גלוקוז", "118", "mg/dL", "70-100", 70, 100, "H"),
    row("כולסטרול", "176", "mg/dL", "0-200", 0, 200),
    row("נתרן", "139", "mmol/L", "135-145", 135, 145),
  ]),
  report("Hebrew report in UTF-16 with its byte-order mark", "he-haifa.txt", "2025-12-02", [
    row("טריגליצרידים", "212", "mg/dL", "0-150", 0, 150, "H"),
    row("ויטמין B12", "180", "pg/mL", "200-900", 200, 900, "L"),
    row("ברזל", "85", "ug/dL", "60-170", 60, 170),
  ]),
  report("Arabic report in Windows-1256", "ar-alamal.txt", "2025-10-14", [
    row("الجلوكوز الصائم", "131", "mg/dL", "70-100", 70, 100, "H"),
    row("الهيموغلوبين", "10.9", "g/dL", "12.0-15.5", 12, 15.5, "L"),
    row("الكرياتينين", "0.9", "mg/dL", "0.6-1.2", 0.6, 1.2),
    row("الكالسيوم", "9.4", "mg/dL", "8.5-10.5", 8.5, 10.5),
  ]),
  report("Persian report in Windows-1256 flagging بالا and پايين", "fa-pars.txt", "2025-09-14", [
    row("قند ناشتا", "118", "mg/dL", "70-100", 70, 100, "H"),
    row("هموگلوبين", "11.4", "g/dL", "12-16", 12, 16, "L"),
    row("كلسترول", "185", "mg/dL", "<200", null, 200),
    row("تري گليسيريد", "210", "mg/dL", "<150", null, 150, "H"),
  ]),
  report("Thai report in Windows-874 flagging สูง and ต่ำ", "th-siam.txt", "2025-08-12", [
    row("น้ำตาลในเลือด", "142", "mg/dL", "70-100", 70, 100, "H"),
    row("ฮีโมโกลบิน", "11.9", "g/dL", "13.0-17.0", 13, 17, "L"),
    row("ครีเอตินิน", "1.0", "mg/dL", "0.7-1.2", 0.7, 1.2),
    row("โคเลสเตอรอลรวม", "188", "mg/dL", "<200", null, 200),
  ]),
  report("Thai report of English names in UTF-16 with no byte-order mark", "th-sukjai.txt", "2025-03-05", [
    row("Glucose", "126", "mg/dL", "70-100", 70, 100, "H"),
    row("Cholesterol", "245", "mg/dL", "<200", null, 200, "H"),
    row("Creatinine", "0.7", "mg/dL", "0.5-1.1", 0.5, 1.1),
    row("Hemoglobin", "10.8", "g/dL", "12.0-16.0", 12, 16, "L"),
  ]),
  report("Russian report in Windows-1251, columns kept by blanks", "ru-donlab.txt", "2025-09-22", [
    row("Аланинаминотрансфераза (АЛТ)", "48", "Ед/л", "0 - 33", 0, 33, "H"),
    row("Ферритин", "9,5", "нг/мл", "13 - 150", 13, 150, "L"),
    row("Холестерин общий", "5,9", "ммоль/л", "3,2 - 5,6", 3.2, 5.6, "H"),
    row("Калий", "4,3", "ммоль/л", "3,5 - 5,1", 3.5, 5.1),
  ]),
  report("Russian report in Windows-1251 with limits written до and a unit мкМЕ/мл", "ru-vita.txt", "2025-04-08", [
    row("С-реактивный белок", "7,4", "мг/л", "до 5,0", null, 5, "H"),
    row("ТТГ", "2,10", "мкМЕ/мл", "0,4 - 4,0", 0.4, 4),
    row("Билирубин общий", "23,9", "мкмоль/л", "до 21,0", null, 21, "H"),
    row("Глюкоза", "5,4", "ммоль/л", "3,9 - 6,1", 3.9, 6.1),
  ]),
  report("Russian report in ISO-8859-5", "ru-sever.txt", "2025-08-19", [
    row("Мочевина", "8,9", "ммоль/л", "2,5 - 8,3", 2.5, 8.3, "H"),
    row("Креатинин", "104", "мкмоль/л", "44 - 80", 44, 80, "H"),
    row("Мочевая кислота", "311", "мкмоль/л", "142 - 339", 142, 339),
  ]),
  report("Russian DOS print in code page 866, columns kept by blanks between rules", "ru-poliklinika.txt", "2025-03-11", [
    row("Гемоглобин", "131", "г/л", "130 - 160", 130, 160),
    row("Эритроциты", "4,3", "10^12/л", "4,0 - 5,0", 4, 5),
    row("Лейкоциты", "11,2", "10^9/л", "4,0 - 9,0", 4, 9, "H"),
    row("СОЭ", "28", "мм/ч", "2 - 10", 2, 10, "H"),
  ]),
  report("Japanese report in ISO-2022-JP, counts in 万/μL", "ja-yamate.txt", "2025-11-20", [
    row("白血球数", "9800", "/μL", "3300-8600", 3300, 8600, "H"),
    row("赤血球数", "412", "万/μL", "386-492", 386, 492),
    row("ヘモグロビン", "11.2", "g/dL", "11.6-14.8", 11.6, 14.8, "L"),
    row("血小板数", "28.4", "万/μL", "15.8-34.8", 15.8, 34.8),
  ]),
  report("Ukrainian report in KOI8-U", "uk-dnipro.txt", "2025-02-03", [
    row("Гемоглобін", "112", "г/л", "120-150", 120, 150, "L"),
    row("Лейкоцити", "10,4", "10^9/л", "4,0-9,0", 4, 9, "H"),
    row("Глюкоза", "5,1", "ммоль/л", "3,9-6,1", 3.9, 6.1),
    row("Загальний білірубін", "18,2", "мкмоль/л", "3,4-20,5", 3.4, 20.5),
  ]),
  report("Serbian report in Cyrillic, Windows-1251, flagging повишен and снижен", "sr-beograd.txt", "2025-03-17", [
    row("Леукоцити", "11,8", "10^9/L", "4,0 - 10,0", 4, 10, "H"),
    row("Хемоглобин", "118", "g/L", "120 - 160", 120, 160, "L"),
    row("Глукоза", "5,2", "mmol/L", "3,9 - 6,1", 3.9, 6.1),
    row("Креатинин", "88", "µmol/L", "49 - 90", 49, 90),
  ]),
  report("Serbian report in Latin letters, Windows-1250, flagging povišen and snižen", "sr-novisad.txt", "2025-05-21", [
    row("Leukociti", "3,2", "10^9/L", "4,0 - 10,0", 4, 10, "L"),
    row("Trombociti", "455", "10^9/L", "150 - 400", 150, 400, "H"),
    row("Holesterol ukupni", "6,4", "mmol/L", "< 5,2", null, 5.2, "H"),
    // Windows-1252 reads the byte of "đ" as "ð": the file does not say which it was saved in.
    {
      ...row("Gvožðe", "14,1", "µmol/L", "10,7 - 28,6", 10.7, 28.6),
      held: `it prints "ð", which this file's bytes may also give as "đ": the file does not say which code page it was saved in`,
    },
  ]),
  // Numbers in the digits of their script, as Arabic, Persian and Japanese text may print them.
  {
    name: "Arabic report in Arabic-Indic digits with the Arabic decimal separator",
    text: pasteLines(["مختبر النور الطبي", "تاريخ سحب العينة: ١٤/١٠/٢٠٢٥", "", "الفحص\tالنتيجة\tالوحدة\tالمعدل الطبيعي", "الجلوكوز الصائم\t١٣١\tmg/dL\t٧٠-١٠٠", "الهيموغلوبين\t١٠٫٩\tg/dL\t١٢٫٠-١٥٫٥"]),
    collected: "2025-10-14",
    rows: [row("الجلوكوز الصائم", "131", "mg/dL", "70-100", 70, 100, "H"), row("الهيموغلوبين", "10.9", "g/dL", "12.0-15.5", 12, 15.5, "L")],
  },
  {
    name: "Persian report in Persian digits",
    text: pasteLines(["آزمایشگاه مهر", "تاریخ نمونه‌گیری: 2025/10/05", "", "آزمایش\tنتیجه\tواحد\tمحدوده مرجع", "قند ناشتا\t۱۱۸\tmg/dL\t۷۰-۱۰۰", "هموگلوبین\t۱۱٫۴\tg/dL\t۱۲-۱۶"]),
    collected: "2025-10-05",
    rows: [row("قند ناشتا", "118", "mg/dL", "70-100", 70, 100, "H"), row("هموگلوبین", "11.4", "g/dL", "12-16", 12, 16, "L")],
  },
  {
    name: "Japanese report in full-width digits and letters",
    text: pasteLines(["検査項目\t結果\t単位\t基準値", "空腹時血糖\t１３２\tmg/dL\t７３－１０９", "ＡＳＴ\t２８\tＵ／Ｌ\t１３－３０", "採血日：２０２５年１０月０７日"]),
    collected: "2025-10-07",
    rows: [row("空腹時血糖", "132", "mg/dL", "73-109", 73, 109, "H"), row("AST", "28", "U/L", "13-30", 13, 30)],
  },
  {
    name: "Thai report of a unit in Thai letters, which the reader cannot place",
    text: pasteLines(["รายการตรวจ\tผลการตรวจ\tหน่วย\tค่าอ้างอิง", "น้ำตาลในเลือด\t142\tมก./ดล.\t70-100", "วันที่เก็บตัวอย่าง: 12/08/2025"]),
    collected: "2025-08-12",
    rows: [{ ...row("น้ำตาลในเลือด", "142", "มก./ดล.", "70-100", null, null), held: `its unit "มก./ดล." is not one the reader knows` }],
  },
  // Spreadsheet exports and saved portal pages in the code pages of their countries; two pages name none.
  report("Korean spreadsheet export in EUC-KR with a 채취일 column", "ko-export.csv", undefined, [
    on("2025-06-11", row("백혈구", "10.8", "10^3/uL", "4.0-10.0", 4, 10, "H")),
    on("2025-06-11", row("혈색소", "11.4", "g/dL", "12.0-16.0", 12, 16, "L")),
    on("2025-06-11", row("공복혈당", "98", "mg/dL", "70-110", 70, 110)),
  ]),
  report("Chinese spreadsheet export in GBK with a 采样时间 column", "zh-export.csv", undefined, [
    on("2025-07-14", row("白细胞计数", "11.2", "10^9/L", "3.5-9.5", 3.5, 9.5, "H")),
    on("2025-07-14", row("血红蛋白", "108", "g/L", "115-150", 115, 150, "L")),
  ]),
  report("Taiwanese portal page in Big5, naming its code page", "tw-portal.html", "2025-08-05", [
    row("飯前血糖", "132", "mg/dL", "70-100", 70, 100, "H"),
    row("肌酸酐", "0.8", "mg/dL", "0.5-1.1", 0.5, 1.1),
  ]),
  report("Japanese portal page in Shift-JIS, naming no code page", "ja-portal.html", "2025-09-03", [
    row("総蛋白", "6.2", "g/dL", "6.6-8.1", 6.6, 8.1, "L"),
    row("尿酸", "7.9", "mg/dL", "3.7-7.8", 3.7, 7.8, "H"),
  ]),
  report("Korean portal page in EUC-KR, naming no code page", "ko-portal.html", "2025-06-11", [
    row("혈색소", "11.4", "g/dL", "12.0-16.0", 12, 16, "L"),
    row("칼륨", "4.4", "mmol/L", "3.5-5.1", 3.5, 5.1),
  ]),
  {
    name: "spreadsheet export with a column title the reader does not know",
    text: pasteLines(["Test,Result,Units,Reference Range,Analyzer", "WBC,10.8,10^3/uL,4.0-10.0,XN-1000", "Hemoglobin,11.4,g/dL,12.0-16.0,XN-1000", "Sodium,139,mmol/L,136-145,AU680"]),
    saved: { name: "results.csv", type: "text/csv", encoding: "utf-8" },
    rows: [
      { ...row("WBC", "10.8", "10^3/uL", "4.0-10.0", null, null), held: `it prints "XN-1000" in a column with no title` },
      { ...row("Hemoglobin", "11.4", "g/dL", "12.0-16.0", null, null), held: `it prints "XN-1000" in a column with no title` },
      { ...row("Sodium", "139", "mmol/L", "136-145", null, null), held: `it prints "AU680" in a column with no title` },
    ],
  },
  // Ranges written with a tilde or a wave dash, as Chinese and Japanese reports write them, and a Polish count unit with its point.
  {
    name: "Chinese report of ranges written with a tilde",
    text: pasteLines(["项目名称\t结果\t单位\t参考范围", "白细胞计数\t11.2\t10^9/L\t3.5～9.5", "血红蛋白\t108\tg/L\t115~150", "采样时间：2025-07-14"]),
    collected: "2025-07-14",
    rows: [row("白细胞计数", "11.2", "10^9/L", "3.5～9.5", 3.5, 9.5, "H"), row("血红蛋白", "108", "g/L", "115~150", 115, 150, "L")],
  },
  {
    name: "Japanese report of ranges written with a wave dash",
    text: pasteLines(["検査項目\t結果\t単位\t基準値", "AST\t28\tU/L\t13〜30", "ALT\t45\tU/L\t7～23", "採取日: 2025/06/18"]),
    collected: "2025-06-18",
    rows: [row("AST", "28", "U/L", "13〜30", 13, 30), row("ALT", "45", "U/L", "7～23", 7, 23, "H")],
  },
  {
    name: "Polish report of a count in tys./µl",
    text: pasteLines(["Badanie\tWynik\tJednostka\tZakres referencyjny", "WBC\t11,3\ttys./µl\t4,0 - 10,0", "Data pobrania: 2025-04-17"]),
    collected: "2025-04-17",
    rows: [row("WBC", "11,3", "tys./µl", "4,0 - 10,0", 4, 10, "H")],
  },
];
