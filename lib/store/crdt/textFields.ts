// The fields whose text a person writes in their own words. Each becomes a
// Y.Text in a record's document, so two devices' changes to it merge
// character by character; every other field is one value, and of two
// devices' changes to it the later one stands. The list is fixed here, not
// gathered from the tracker registry at start-up, because two devices must
// build the same document from the same content: a name that one device
// counted as text and another did not would split their documents.
// (freeText.test.ts checks that every tracker's text area is named here.)
export const TEXT_FIELDS: ReadonlySet<string> = new Set([
  // Every entry, and the daily reflection's answer
  "notes",
  "response",
  // Tracker text areas
  "auraDescription",
  "avoidanceNotes",
  "dreamNotes",
  "emergencyPlan",
  "labNotes",
  "medicationNotes",
  "therapyNotes",
  "triggerEvent",
  // Providers
  "address",
  // Medications
  "conditionTreating",
  "discontinuedReason",
  "sideEffectsOnStarting",
  "persistentSideEffects",
  // Appointment plans and reviews
  "lastVisitNotes",
  "newSymptoms",
  "appointmentGoals",
  "testsToDiscuss",
  "medicationQuestions",
  "questionsToAsk",
  "wentWell",
  "couldImprove",
  "testsOrReferrals",
  "doctorFeeling",
  "diagnosisMedChanges",
  "followUpNeeded",
]);
