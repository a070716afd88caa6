// Test names as Hebrew and Arabic reports print them, digits and units in
// Latin letters beside them.
export const RIGHT_TO_LEFT_NAMES: Readonly<Record<string, readonly [hebrew: string, arabic: string]>> = {
  Glucose: ["גלוקוז", "الجلوكوز"],
  Sodium: ["נתרן", "الصوديوم"],
  Potassium: ["אשלגן", "البوتاسيوم"],
  Chloride: ["כלוריד", "الكلوريد"],
  Creatinine: ["קריאטינין", "الكرياتينين"],
  Calcium: ["סידן", "الكالسيوم"],
  Albumin: ["אלבומין", "الألبومين"],
  "Cholesterol, Total": ["כולסטרול כללי", "الكوليسترول الكلي"],
  Triglycerides: ["טריגליצרידים", "الدهون الثلاثية"],
  TSH: ["הורמון מגרה בלוטת התריס", "الهرمون المنبه للغدة الدرقية"],
  Hemoglobin: ["המוגלובין", "الهيموغلوبين"],
  Hematocrit: ["המטוקריט", "الهيماتوكريت"],
  Platelets: ["טסיות", "الصفائح الدموية"],
  Ferritin: ["פריטין", "الفيريتين"],
  Iron: ["ברזל", "الحديد"],
  Magnesium: ["מגנזיום", "المغنيسيوم"],
  "Uric Acid": ["חומצה אורית", "حمض اليوريك"],
};
