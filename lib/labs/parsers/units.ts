// The units the text parsers know, longest spellings first so that "pg/mL"
// is not read as "pg". Cell counts come as "x10E3/uL", "x10^3/uL" or "10^3/uL".
export const UNIT_PATTERN = String.raw`(?:x?10(?:\^|E)\d+\/uL|mL\/min\/1\.73\s?m2|copies\/mL|cells\/mcL|cells\/uL|mOsm\/kg|mcg\/dL|µg\/dL|ug\/dL|ug\/mL|µIU\/mL|uIU\/mL|mIU\/mL|mL\/min|mm\/hr|mIU\/L|mmol\/L|umol\/L|µmol\/L|nmol\/L|pmol\/L|mg\/dL|mEq\/L|ng\/mL|ng\/dL|ng\/L|pg\/mL|IU\/mL|IU\/L|EU\/dL|g\/dL|g\/L|mg\/L|K\/uL|M\/uL|U\/mL|U\/L|\/hpf|\/lpf|\/uL|seconds|ratio|mmHg|sec|fL|pg|%)(?![A-Za-zµ/])`;

/** Digits, blanks and points only: a number or a date, never a test name. */
export const NOT_A_NAME = /^[\d\s.]+$/;
