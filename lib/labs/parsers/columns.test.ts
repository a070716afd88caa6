import { describe, expect, it } from "vitest";
import { isRowDateTitle, titleRole } from "./columns";

// For each language a report is read in, titles its laboratories print for
// the test's name, its result, flag, unit and reference columns.
const TITLES_BY_LANGUAGE = {
  English: ["Test Name", "Result", "Flag", "Units", "Reference Range"],
  German: ["Untersuchung", "Ergebnis", "Kennzeichen", "Einheit", "Referenzbereich"],
  French: ["Analyse", "Résultat", "Indicateur", "Unités", "Intervalle de référence"],
  Spanish: ["Prueba", "Resultado", "Indicador", "Unidades", "Valores de referencia"],
  Italian: ["Esame", "Risultato", "Indicatore", "Unità di misura", "Valori di riferimento"],
  // Capitals typed without accents, as a line printer prints them.
  "Italian in capitals": ["ESAME", "RISULTATO", "INDICATORE", "UNITA'", "VALORI DI RIFERIMENTO"],
  Dutch: ["Bepaling", "Uitslag", "Vlag", "Eenheid", "Referentiewaarden"],
  Portuguese: ["Exame", "Resultado", "Interpretação", "Unidades", "Intervalo de referência"],
  Russian: ["Исследование", "Результат", "Флаг", "Единицы измерения", "Референсные значения"],
  Greek: ["Εξέταση", "Αποτέλεσμα", "Ένδειξη", "Μονάδες", "Τιμές αναφοράς"],
  Danish: ["Analyse", "Resultat", "Markering", "Enhed", "Referenceinterval"],
  Norwegian: ["Analyse", "Resultat", "Flagg", "Enhet", "Referanseområde"],
  Swedish: ["Analys", "Resultat", "Flagga", "Enhet", "Referensintervall"],
  Polish: ["Badanie", "Wynik", "Flaga", "Jednostka", "Zakres referencyjny"],
  Turkish: ["Tetkik", "Sonuç", "Durum", "Birim", "Referans Aralığı"],
  "Turkish in capitals": ["TEST ADI", "SONUÇ", "UYARI", "BİRİM", "REFERANS ARALIĞI"],
  Czech: ["Vyšetření", "Výsledek", "Příznak", "Jednotka", "Ref. meze"],
  Hungarian: ["Vizsgálat", "Eredmény", "Jelzés", "Mértékegység", "Referencia tartomány"],
  Hebrew: ["שם הבדיקה", "תוצאה", "סימון", "יחידות", "טווח תקין"],
  Arabic: ["اسم الفحص", "النتيجة", "دلالة", "الوحدة", "المعدل الطبيعي"],
  Persian: ["آزمایش", "نتیجه", "تفسیر", "واحد", "محدوده مرجع"],
  "Serbian in Latin letters": ["Analiza", "Rezultat", "Napomena", "Jedinica", "Referentne vrednosti"],
  "Serbian in Cyrillic": ["Анализа", "Резултат", "Напомена", "Јединица", "Референтне вредности"],
  "Chinese (simplified)": ["项目名称", "结果", "提示", "单位", "参考区间"],
  "Chinese (traditional)": ["檢驗項目", "檢驗結果", "註記", "單位", "參考值"],
  Japanese: ["検査項目", "結果", "判定", "単位", "基準値"],
  Korean: ["검사명", "결과", "판정", "단위", "참고치"],
  Thai: ["รายการตรวจ", "ผลการตรวจ", "การแปลผล", "หน่วย", "ค่าอ้างอิง"],
  "Hindi and English": ["जांच / Test", "परिणाम / Result", "Flag", "इकाई / Unit", "संदर्भ सीमा / Reference Range"],
};

describe("titleRole", () => {
  it.each(Object.entries(TITLES_BY_LANGUAGE))("knows the columns of a %s report by their titles", (_, titles) => {
    expect(titles.map((title) => titleRole(title))).toEqual(["name", "value", "flag", "unit", "range"]);
  });

  it.each([
    ["序号", "ignore"],
    ["今回", "value"],
    ["前回", "ignore"],
    ["Avvikelse", "flag"],
    ["缩写", "ignore"],
    ["Investigation", "name"],
    ["Observed Value", "value"],
    ["Biological Reference Interval", "range"],
    ["Bio. Ref. Range", "range"],
    // Comments on each row, in the languages read.
    ["Комментарий", "ignore"],
    ["Komentarz", "ignore"],
    ["Σχόλια", "ignore"],
    // Two titles of other roles in one are neither.
    ["Test / Result", undefined],
    ["परिणाम / Units", undefined],
  ])("reads %s as %s", (title, role) => {
    expect(titleRole(title)).toBe(role);
  });

  // A spreadsheet's column of each row's date, as programs in each country title it.
  it.each(["Data pobrania", "Дата", "Date du prélèvement", "Provtagningsdatum", "Prøvedato", "Tarih", "Mintavétel", "Datum odběru", "Ημερομηνία λήψης", "Abnahme"])(
    "reads %s as the column of each row's collection date",
    (title) => {
      expect([titleRole(title), isRowDateTitle(title)]).toEqual(["ignore", true]);
    },
  );
});
