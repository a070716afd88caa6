// The provider parser's configuration: prioritised patterns that pull a
// provider's name, contact details and address out of pasted text.
import type { ParsedField, ParserConfig, ParserPattern } from "./types";

const CREDENTIALS = [
  "MD", "DO", "NP", "PA", "PA-C", "FNP", "FNP-C", "FNP-BC", "RN", "BSN", "MSN", "DNP", "DDS", "DMD", "OD", "PharmD",
  "PhD", "PsyD", "LCSW", "LPC", "LMFT", "APRN", "CNP", "CRNP", "DPT", "PT", "OT", "OTR", "DC", "DPM", "AuD", "CCC-SLP",
];
// A credential ends its word: "Patients" does not start with "PA" here.
const CRED = `(?:${CREDENTIALS.join("|")})(?![a-z])`;
// A name word starts a word: a match that starts inside one would also match
// from its first letter, which is found first, so this only spares the engine
// the hopeless tries from every letter of a long run.
const NAMEWORD = "(?<![a-z])[A-Z][a-z'-]+";
// The name patterns backtrack over every word of a run of capitalised words
// before giving up; no real name is this long, so a name is cut at this many
// words (the same spirit as the parser's cap on runs of digits).
const MAX_NAME_WORDS = 12;
// Likewise no organisation's name before "Medical Group" and the like runs to
// more than this many letters and spaces.
const MAX_ORGANIZATION_CHARS = 100;
const PHONE = "\\(?[0-9]{3}\\)?[-.\\s]?[0-9]{3}[-.\\s]?[0-9]{4}";
// A number behind a fax label is the fax, whatever else reads it as a phone.
const FAX_LABEL = "(?:Fax|Facsimile|F)";
const NOT_FAX = `(?<!\\b${FAX_LABEL}\\.?[:\\s]*\\(?)(?<![0-9])`;
// Words for a phone number; a lone letter ("T:", "P.") only with its stop.
const PHONE_LABEL = "(?:(?:Call|Phone|Telephone|Tel|Contact|Office|Main|Direct)[:\\s]+|\\b(?:T|P|Ph)[.:]\\s*)";
// Words that turn "accepting new patients" into its opposite.
const NOT_ACCEPTING = "(?:not|no longer|isn't|is not|currently not)(?:\\s+currently)?\\s+";
const STREET = "(?:Street|St|Avenue|Ave|Boulevard|Blvd|Drive|Dr|Lane|Ln|Road|Rd|Parkway|Pkwy|Place|Pl|Circle|Cir|Court|Ct|Way)";
const URL_CHAR = "[^\\s<>\"{}|\\\\^`\\[\\]]";

const SPECIALTIES = [
  "Family Medicine", "Family Practice", "Internal Medicine", "Primary Care", "General Practice", "Pediatrics",
  "Pediatric Medicine", "Cardiology", "Cardiovascular", "Dermatology", "Orthopedics", "Orthopedic Surgery", "Neurology",
  "Neurological", "Psychiatry", "Psychology", "Radiology", "Emergency Medicine", "Anesthesiology", "Pathology",
  "General Surgery", "Oncology", "Medical Oncology", "Surgical Oncology", "Hematology", "Hematology/Oncology",
  "Hematology-Oncology", "Endocrinology", "Gastroenterology", "GI", "Pulmonology", "Pulmonary Medicine", "Nephrology",
  "Rheumatology", "Urology", "Ophthalmology", "Optometry", "Otolaryngology", "ENT", "Ear Nose and Throat",
  "Ear Nose & Throat", "Obstetrics", "OB/GYN", "OB-GYN", "Gynecology", "Women's Health", "Plastic Surgery",
  "Cosmetic Surgery", "Pain Management", "Pain Medicine", "Physical Therapy", "Physical Medicine", "PM&R",
  "Rehabilitation", "Occupational Therapy", "Sports Medicine", "Allergy", "Allergy and Immunology",
  "Allergy & Immunology", "Immunology", "Infectious Disease", "Geriatrics", "Geriatric Medicine", "Palliative Care",
  "Hospice", "Podiatry", "Foot and Ankle", "Foot & Ankle", "Chiropractor", "Chiropractic", "Audiology",
  "Speech Therapy", "Speech-Language Pathology", "Nutrition", "Dietetics", "Social Work", "Counseling", "Mental Health",
  "Behavioral Health", "Wound Care", "Vascular", "Vascular Surgery", "Thoracic Surgery", "Cardiac Surgery",
  "Colorectal", "Bariatric", "Weight Management", "Sleep Medicine", "Urgent Care",
];

const ORGANIZATIONS = [
  "AdventHealth", "Mayo Clinic", "Kaiser Permanente", "Cleveland Clinic", "Johns Hopkins", "Mount Sinai", "NYU Langone",
  "UCLA Health", "UCSF Health", "Stanford Health", "Scripps", "Sutter Health", "Providence", "Intermountain",
  "Geisinger", "Partners HealthCare", "Mass General", "Brigham", "Children's Hospital", "Memorial Sloan Kettering",
];

const escapeForRegex = (text: string) => text.replace(/[.*+?^${}()|[\]\\/]/g, "\\$&");
const alternation = (words: readonly string[]) => words.map(escapeForRegex).join("|");

export function cleanName(text: string): string {
  return text
    .replace(new RegExp(`(?:,\\s*|\\s+)${CRED}(?:\\s*,\\s*${CRED})*\\s*$`, "i"), "")
    .replace(/^Dr\.?\s*/i, "")
    .replace(/(?:,\s*|\s+)(?:Jr|Sr|III|IV|II)\.?$/i, "")
    .replace(/\s+/g, " ")
    .trim();
}

export function formatPhone(text: string): string {
  const digits = text.replace(/\D/g, "");
  const ten = digits.length === 11 && digits.startsWith("1") ? digits.slice(1) : digits;
  if (ten.length !== 10) return text;
  return `(${ten.slice(0, 3)}) ${ten.slice(3, 6)}-${ten.slice(6)}`;
}

export function ensureScheme(text: string): string {
  return /^https?:\/\//.test(text) ? text : "https://" + text;
}

export function cleanAddress(text: string): string {
  return text
    .replace(/^(?:Directions to|Address):?\s*/i, "")
    .replace(/\s+/g, " ")
    .trim();
}

// "Smith, John MD" → "John Smith".
function lastNameFirst(_value: string, match: RegExpExecArray): string {
  const parts = match[0].split(",");
  if (parts.length < 2) return match[0];
  return cleanName(parts.slice(1).join(" ")) + " " + parts[0];
}

const wholeMatch = (_value: string, match: RegExpExecArray) => match[0];
const always = (answer: string) => () => answer;

type Row = [name: string, field: string, priority: number, confidence: number, regex: RegExp, transform?: ParserPattern["transform"]];

const ROWS: Row[] = [
  ["name_lastname_first_with_credentials", "name", 12, 0.85, new RegExp(`(${NAMEWORD}),\\s+((?!${CRED})${NAMEWORD}(?:\\s${NAMEWORD})?),?\\s*${CRED}`, "gi"), lastNameFirst],
  ["name_with_multiple_credentials", "name", 11, 0.8, new RegExp(`(${NAMEWORD}(?:\\s+${NAMEWORD}){1,${MAX_NAME_WORDS - 1}}),?\\s*${CRED}(?:\\s*,\\s*${CRED})*`, "gi"), cleanName],
  ["name_with_credentials", "name", 10, 0.7, new RegExp(`(${NAMEWORD}\\s+(?:${NAMEWORD}\\s+){0,${MAX_NAME_WORDS - 2}}${NAMEWORD}),?\\s*${CRED}`, "gi"), cleanName],
  ["name_with_dr_prefix", "name", 9, 0.65, /Dr\.?\s+([A-Z][a-z'-]+(?:\s+[A-Z][a-z'-]+)+)/gi, cleanName],
  ["phone_with_extension", "phone", 9, 0.95, new RegExp(`(?:Call|Phone|Tel|Contact|Office)?[:\\s]*${NOT_FAX}(${PHONE})\\s*(?:ext\\.?|x|extension)\\s*([0-9]+)`, "gi"), (_v, m) => formatPhone(m[1]) + " ext. " + m[2]],
  ["phone_labeled", "phone", 8, 0.95, new RegExp(`${PHONE_LABEL}(${PHONE})`, "gi"), formatPhone],
  ["website_full_url", "website", 8, 0.95, new RegExp(`https?:\\/\\/${URL_CHAR}+`, "gi"), ensureScheme],
  ["address_three_numbers_zip_plus_four", "address", 8, 0.8, /([0-9]+[^0-9]+[0-9]+[^0-9]+[0-9]+[^0-9]+[0-9]{5}-[0-9]{4})/gi, cleanAddress],
  ["phone_standalone", "phone", 7, 0.8, new RegExp(`${NOT_FAX}(${PHONE})`, "gi"), formatPhone],
  ["website_www", "website", 7, 0.9, new RegExp(`www\\.${URL_CHAR}+\\.[a-z]{2,}${URL_CHAR}*`, "gi"), ensureScheme],
  ["address_three_numbers_zip", "address", 7, 0.7, /([0-9]+[^0-9]+[0-9]+[^0-9]+[0-9]+[^0-9]+[0-9]{5})/gi, cleanAddress],
  ["fax_number", "fax", 6, 0.9, new RegExp(`\\b${FAX_LABEL}\\.?[:\\s]+(${PHONE})`, "gi"), formatPhone],
  ["specialty_common", "specialty", 6, 0.9, new RegExp(`(?<![a-z])(${alternation(SPECIALTIES)})(?![a-z])`, "gi")],
  ["address_two_numbers_zip_plus_four", "address", 6, 0.7, /([0-9]+[^0-9]*[0-9]+[^0-9]*[0-9]{5}-[0-9]{4})/gi, cleanAddress],
  ["organization_health_system", "organization", 5, 0.9, new RegExp(`(?:${alternation(ORGANIZATIONS)})(?:\\s(?:Medical Group|Health System|Hospital|Clinic))?`, "gi")],
  ["address_with_zip_plus_four", "address", 5, 0.8, new RegExp(`([0-9]+[^0-9]*${STREET}[^0-9]*[0-9]{5}-[0-9]{4})`, "gi"), cleanAddress],
  ["address_two_numbers_zip", "address", 5, 0.6, /([0-9]+[^0-9]*[0-9]+[^0-9]*[0-9]{5})/gi, cleanAddress],
  ["organization_medical_group", "organization", 4, 0.7, new RegExp(`([A-Z][a-zA-Z\\s]{1,${MAX_ORGANIZATION_CHARS}}(?:Medical Group|Health Group|Physician Group|Associates|Clinic))`, "g")],
  ["address_with_zip", "address", 4, 0.7, new RegExp(`([0-9]+[^0-9]*${STREET}[^0-9]*[0-9]{5})`, "gi"), cleanAddress],
  ["address_one_number_zip_plus_four", "address", 4, 0.6, /([0-9]+[^0-9]*[0-9]{5}-[0-9]{4})/gi, cleanAddress],
  ["address_one_number_zip", "address", 3, 0.5, /([0-9]+[^0-9]*[0-9]{5})/gi, cleanAddress],
  ["city_state_zip", "location", 2, 0.9, /([A-Z][a-z\s]+),\s*([A-Z]{2})\s+([0-9]{5}(?:-[0-9]{4})?)/g, wholeMatch],
  ["accepts_new_patients", "acceptsNewPatients", 1, 0.9, new RegExp(`(?<!\\b${NOT_ACCEPTING})(?:Accepts|Accepting|Taking) New Patients|New Patients Welcome`, "gi"), always("Yes")],
  ["not_accepting_patients", "acceptsNewPatients", 1, 0.9, new RegExp(`\\b${NOT_ACCEPTING}(?:Accepting|Accept|Taking) New Patients|Closed to New Patients`, "gi"), always("No")],
];

const LOCATION = /^([A-Z][a-zA-Z\s]+),\s*([A-Z]{2})\s+([0-9]{5}(?:-[0-9]{4})?)$/;

// A found "City, ST 12345" becomes the three fields it names.
function splitLocation(data: Record<string, ParsedField>): Record<string, ParsedField> {
  const location = data.location;
  const parts = location && LOCATION.exec(location.value);
  if (!parts) return data;
  const { location: _dropped, ...rest } = data;
  const field = (value: string): ParsedField => ({ ...location, value: value.trim(), source: "location_split" });
  return { ...rest, city: field(parts[1]), state: field(parts[2]), zipCode: field(parts[3]) };
}

export const PROVIDER_PARSER_CONFIG: ParserConfig = {
  name: "provider",
  description: "Parse healthcare provider information from text",
  patterns: ROWS.map(([name, field, priority, confidence, regex, transform]) => ({ name, field, priority, confidence, regex, transform })),
  requiredFields: ["name"],
  postProcess: splitLocation,
};
