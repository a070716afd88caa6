// The units the text parsers know, longest spellings first so that "pg/mL"
// is not read as "pg".
export const UNIT_PATTERN = String.raw`(?:x10\^\d+\/uL|copies\/mL|cells\/mcL|cells\/uL|mcg\/dL|µg\/dL|µIU\/mL|uIU\/mL|mL\/min|mm\/hr|mIU\/L|mmol\/L|mg\/dL|mEq\/L|ng\/mL|ng\/dL|pg\/mL|IU\/mL|g\/dL|g\/L|K\/uL|M\/uL|U\/L|seconds|ratio|mmHg|sec|fL|pg|%)(?![A-Za-zµ/])`;

/** Digits, blanks and points only: a number or a date, never a test name. */
export const NOT_A_NAME = /^[\d\s.]+$/;
