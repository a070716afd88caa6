// Flags printed in words, in the languages reports come in: "High",
// "slightly high", "élevé", "erhöht", "alto", "bajo", "niedrig", "anormal",
// "повышен", "Υψηλό", "Høj", "Yüksek", "podwyższony", "zvýšený", "magas",
// "crescut", "korkea", "підвищено", "cao", "tinggi", "مرتفع", "גבוה".
// One list serves the lexer of row cells and the naming of a flag.
// Where a value lies against its range, in words ("Above range").
const AGAINST_RANGE = String.raw`(?:[ \t]+the)?(?:[ \t]+(?:normal|reference))?[ \t]+range`;
const HIGH = [
  `above${AGAINST_RANGE}`,
  "high",
  "elevated",
  "increased",
  "raised",
  "élevée?",
  "augmentée?",
  "haute?",
  "erhöht",
  "erhoeht",
  "hoch",
  "alt[oa]",
  "elevad[oa]",
  "aumentad[oa]",
  "elevat[oa]",
  "aumentat[oa]",
  "hoog",
  "verhoogd",
  // Russian, Greek, Danish, Norwegian, Swedish, Turkish, Polish, Czech, Hungarian.
  "повышен[аоы]?",
  "повышенн(?:ый|ая|ое)",
  "высок(?:ий|ая|ое)",
  "выше[ \t]+нормы",
  "υψηλ[όήάο]",
  "αυξημέν(?:ο|η|ος)",
  "høj",
  "høy",
  "forhøjet",
  "forhøyet",
  "hög",
  "förhöjd",
  "yüksek",
  "wysok[iae]",
  "podwyższon[aye]",
  "powyżej[ \t]+normy",
  "vysok[ýáé]",
  "zvýšen[ýáé]",
  "magas",
  "emelkedett",
  // Romanian, Finnish, Ukrainian, Vietnamese, Indonesian, Arabic, Hebrew.
  "crescut[ăa]?",
  "ridicat[ăa]?",
  "korkea",
  "koholla",
  "підвищен(?:о|ий|а|е)?",
  "високий",
  "вище[ \t]+норми",
  "cao",
  "tăng",
  "tinggi",
  "مرتفع[ةا]?",
  "عال[يٍ]?",
  "גבוה(?:ה)?",
];
const LOW = [
  `below${AGAINST_RANGE}`,
  "low",
  "decreased",
  "reduced",
  "bas(?:se)?",
  "diminuée?",
  "baj[oa]",
  "disminuid[oa]",
  "niedrig",
  "erniedrigt",
  "vermindert",
  "tief",
  "bass[oa]",
  "ridott[oa]",
  "diminuit[oa]",
  "baix[oa]",
  "diminuíd[oa]",
  "laag",
  "verlaagd",
  "понижен[аоы]?",
  "пониженн(?:ый|ая|ое)",
  "снижен[аоы]?",
  "низк(?:ий|ая|ое)",
  "ниже[ \t]+нормы",
  "χαμηλ[όήάο]",
  "μειωμέν(?:ο|η|ος)",
  "lav",
  "nedsat",
  "redusert",
  "låg",
  "sänkt",
  "düşük",
  "nisk[iae]",
  "obniżon[aye]",
  "poniżej[ \t]+normy",
  "nízk[ýáé]",
  "snížen[ýáé]",
  "alacsony",
  "csökkent",
  "scăzut[ăa]?",
  "matala",
  "alentunut",
  "знижен(?:о|ий|а|е)?",
  "низький",
  "нижче[ \t]+норми",
  "thấp",
  "giảm",
  "rendah",
  "منخفض[ةا]?",
  "נמוך(?:ה)?",
];
// How far out a value lies, which names no flag of its own: "slightly high" is high.
const QUALIFIERS = [
  "slightly",
  "mildly",
  "moderately",
  "markedly",
  "very",
  "leicht",
  "stark",
  "deutlich",
  "légèrement",
  "ligeramente",
  "levemente",
  "muy",
  "très",
  "sehr",
  "molto",
  "lievemente",
];
const QUALIFIED = (words: readonly string[]) => String.raw`(?:(?:${QUALIFIERS.join("|")})[ \t]+)?(?:${words.join("|")})`;

// Words that say a value is out of range, or critical, without saying which way.
const ABNORMAL = [
  `out[ \t]+of${AGAINST_RANGE}`,
  `outside${AGAINST_RANGE}`,
  "anormale?",
  "anomal[oa]",
  "abnormaal",
  "auffällig",
  "pathologisch",
  "anormal",
  "отклонение",
  "παθολογικ[όή]",
  "afvigende",
  "unormal",
  "avvikende",
  "avvikande",
  "nieprawidłow[ya]",
  "abnormální",
  "patologick[ýá]",
  "kóros",
  "anormal[ăa]",
  "poikkeava",
  "відхилення",
  "bất thường",
  "غير[ \t]+طبيعي",
  "חריג(?:ה)?",
];
const CRITICAL = ["kritisch", "critique", "cr[ií]tic[oa]", "kritiek", "критическ(?:ий|ое|ая)", "κρίσιμ[οη]", "kritisk", "kritik", "krytyczn[yae]", "kritick[ýá]", "kritikus"];

/** A flag in words, as a regular-expression source (match it ignoring case, with the u flag). */
export const FLAG_IN_WORDS = `${QUALIFIED(HIGH)}|${QUALIFIED(LOW)}|${ABNORMAL.join("|")}|${CRITICAL.join("|")}`;

const HIGH_WORD = new RegExp(`^${QUALIFIED(HIGH)}$`, "iu");
const LOW_WORD = new RegExp(`^${QUALIFIED(LOW)}$`, "iu");
const ABNORMAL_WORD = new RegExp(`^(?:${ABNORMAL.join("|")})$`, "iu");
const CRITICAL_WORD = new RegExp(`^(?:${CRITICAL.join("|")})$`, "iu");

/** The flag a flag in words names, or nothing for any other text. */
export function wordFlag(text: string): "H" | "L" | "ABNORMAL" | "CRITICAL" | undefined {
  const words = text.trim().replace(/\s+/g, " ");
  if (HIGH_WORD.test(words)) return "H";
  if (LOW_WORD.test(words)) return "L";
  if (ABNORMAL_WORD.test(words)) return "ABNORMAL";
  return CRITICAL_WORD.test(words) ? "CRITICAL" : undefined;
}
