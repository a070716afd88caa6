// Vital signs and body measures a summary, a visit's notes or a nurse's
// message prints beside lab results ("Weight 70 kg", "SpO2 97 %", "BMI 24.1
// kg/m2", "Puls 88"): taken at the bedside, not in a lab, they are no lab
// results, in any of the languages the reader knows.
const VITAL_SIGNS = [
  // English
  "spo2|sp02|pulse ox(?:imetry)?|o2 sat(?:uration)? \\(pulse ox(?:imetry)?\\)|bmi|body mass index|(?:body )?weight|(?:body )?height|(?:body )?temp(?:erature)?",
  "pulse(?: rate)?|heart rate|hr|resp(?:iratory|iration)? rate|blood pressure|bp|systolic(?: bp)?|diastolic(?: bp)?",
  // German, French, Spanish, Italian, Dutch, Polish
  "(?:körper)?gewicht|(?:körper)?größe|temperatur|puls|herzfrequenz|blutdruck|atemfrequenz",
  "poids|taille|température|pouls|fréquence cardiaque|tension(?: artérielle)?|pression artérielle",
  "peso|talla|altura|temperatura|pulso|frecuencia cardíaca|tensión(?: arterial)?|presión arterial",
  "altezza|polso|frequenza cardiaca|pressione(?: arteriosa)?",
  "lengte|temperatuur|pols|hartslag|bloeddruk",
  "waga|wzrost|tętno|ciśnienie(?: tętnicze)?",
].join("|");
const VITAL_SIGN = new RegExp(`^(?:${VITAL_SIGNS})[\\s:]*$`, "iu");

/** Whether a row's name is a vital sign's or a body measure's, no lab test's. */
export const isVitalSign = (name: string): boolean => VITAL_SIGN.test(name.trim());
