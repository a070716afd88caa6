// Today's doses and adherence.
export * from "./buckets";
export * from "./slots";
export * from "./adherence";
export * from "./storage";
