// The per-tracker assessments, in their places in the report. Each list
// holds sections in writing order; a section decides itself for which
// report style it writes.
import type { ReportSection } from "./context";
import { autoimmune } from "./sections/assessments/autoimmune";
import { bathroom } from "./sections/assessments/bathroom";
import { energy, movement, substance, upperDigestive } from "./sections/assessments/dailyLife";
import { dysautonomia } from "./sections/assessments/dysautonomia";
import { foodReactions } from "./sections/assessments/foodReactions";
import { cardiac, respiratory } from "./sections/assessments/heartLungs";
import { anxiety, crisisEpisodes, mindAndMood, sensory } from "./sections/assessments/mind";
import { joint, neuro } from "./sections/assessments/musculoskeletal";
import { headPain, pain } from "./sections/assessments/pain";
import { seizure } from "./sections/assessments/seizure";
import { skin } from "./sections/assessments/skin";
import { sleep } from "./sections/assessments/sleep";
import { foodIntake, weatherEnvironment } from "./sections/assessments/surroundings";
import { vitals } from "./sections/assessments/vitals";

// After the correlations: pain, the head pain to respiratory sections, vitals,
// skin, joint, neuro, autoimmune and bathroom.
export const BODY_ASSESSMENTS: ReportSection[] = [pain, headPain, seizure, foodReactions, cardiac, respiratory, vitals, skin, joint, neuro, autoimmune, bathroom];

// Doctor style: anxiety, mind and mood, upper digestive, energy and pacing,
// sensory, substance, movement, crisis, weather and environment, food intake.
export const MIND_AND_LIFE_ASSESSMENTS: ReportSection[] = [
  anxiety,
  mindAndMood,
  upperDigestive,
  energy,
  sensory,
  substance,
  movement,
  crisisEpisodes,
  weatherEnvironment,
  foodIntake,
];

// After the detected patterns: dysautonomia and sleep.
export const AUTONOMIC_AND_SLEEP_ASSESSMENTS: ReportSection[] = [dysautonomia, sleep];
