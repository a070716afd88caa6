// Episode types of the trackers whose other option lists live with their own
// pages. The pattern engine names episode types from these lists.
import type { EpisodeType } from "./shape";

type Row = readonly [id: string, name: string, icon: string, description: string, hex?: string];
const types = (rows: readonly Row[]): EpisodeType[] =>
  rows.map(([id, name, icon, description, hex]) => (hex ? { id, name, icon, description, hex } : { id, name, icon, description }));

export const CARDIAC_TYPES = types([
  ["arrhythmia", "Arrhythmia Event", "⚡", "PAC, PVC, SVT, AFib, or other rhythm event"],
  ["chest-pain", "Chest Pain", "💔", "Chest pain, pressure, tightness, or discomfort"],
  ["syncope", "Syncope (LOC)", "😵", "Full loss of consciousness episode"],
  ["presyncope", "Presyncope", "😶‍🌫️", "Near-faint without full LOC — got horizontal in time"],
  ["palpitations", "Palpitations", "💓", "Awareness of heartbeat — flutters, skips, pounding"],
  ["general", "General Cardiac Event", "🫀", "Mixed cardiac symptoms or other heart-related event"],
]);

export const RESPIRATORY_TYPES = types([
  ["asthma-attack", "Asthma Attack", "🌬️", "Wheezing, chest tightness, inhaler use"],
  ["sob", "Shortness of Breath", "😮‍💨", "Air hunger, breathlessness without wheeze"],
  ["cough", "Cough Episode", "😷", "Persistent or unusual cough"],
  ["allergic-reaction", "Allergic Reaction", "🐝", "Hives, swelling, throat tightness, anaphylaxis concern"],
  ["wheeze", "Wheezing", "🎵", "Audible wheeze without full asthma attack"],
  ["pleuritic-pain", "Pleuritic Pain", "💉", "Sharp pain on inspiration"],
  ["general", "General Respiratory", "🫁", "Mixed or other respiratory event"],
]);

export const NEURO_TYPES = types([
  ["weakness", "Weakness", "💪", "Muscle weakness — note distribution: proximal (shoulders/hips → myopathy), distal (hands/feet → neuropathy), one-sided, or generalized. Also tracked under MSK."],
  ["numbness-tingling", "Numbness / Tingling", "🫥", "Paresthesia — numbness, pins-and-needles, or reduced sensation. Distribution matters: stocking-glove, a single dermatome/nerve, or one side of the body."],
  ["foot-drop", "Foot Drop", "🦶", "Toe catches or trips; trouble lifting the front of the foot; a slapping/high-stepping gait (peroneal nerve, L5, or central cause)."],
  ["falls", "Falls / Near-Falls", "⬇️", "A fall or near-fall — note the mechanism: legs gave out, tripped (foot drop), lost balance, or blacked out."],
  ["gait-balance", "Gait / Balance", "🚶", "Unsteadiness, wide-based or veering walk, vertigo, clumsiness, or incoordination (ataxia)."],
  ["vision", "Vision Change", "👁️", "Blurring, double vision (diplopia), transient vision loss, or eye pain on movement (optic neuritis — MS-relevant)."],
  ["tremor", "Tremor", "🤝", "Shaking — note type: at rest, with action/reaching (intention), or holding a posture."],
  ["cramping", "Spasticity / Cramping", "🪢", "Muscle cramps, spasms, stiffness, or velocity-dependent tightness (spasticity). Also tracked under MSK."],
  ["fasciculations", "Fasciculations", "🌊", "Visible twitching / fine wormy movements under the skin (motor-unit irritability). Also tracked under MSK."],
  ["speech-swallow", "Speech / Swallowing", "🗣️", "Slurred speech (dysarthria), word-finding trouble, or difficulty swallowing / choking (dysphagia) — bulbar symptoms."],
  ["sensory-episode", "Sensory Episode", "⚡", "Electric-shock down the spine on bending the neck (Lhermitte), a banding/squeezing torso sensation (MS hug), burning, or symptoms brought on by heat (Uhthoff)."],
  ["general", "General Neuro Event", "🧠", "Other or mixed neurological symptom."],
]);

export const DYSAUTONOMIA_TYPES = types([
  ["pots", "POTS / IST Episode", "💓", "Heart rate changes — orthostatic or inappropriate sinus tachycardia"],
  ["blood-pressure", "Blood Pressure", "🩸", "BP changes, circulation symptoms"],
  ["gi-symptoms", "GI Symptoms", "🤢", "Gastroparesis, nausea, digestive issues"],
  ["temperature", "Temp Regulation", "🌡️", "Sweating, temperature control issues"],
  ["spo2", "SpO2 Episode", "💨", "Oxygen desaturation, breathing issues"],
  ["general", "General Episode", "🔄", "Mixed symptoms, complex episodes"],
]);

export const BATHROOM_TYPES = types([
  ["normal-bm", "Normal", "💩", "Everything went smoothly! 🎉", "#10b981"],
  ["constipation", "Stuck", "🪨", "Didn't go, hard, infrequent, or made you regret breakfast choices", "#f59e0b"],
  ["diarrhea", "Too much", "💦", "Loose, urgent, or 'oh god where's a bathroom'", "#3b82f6"],
  ["urinary", "Urinary", "🚽", "Pee-related — frequency, urgency, burning, leakage", "#eab308"],
  ["blood-or-red-flag", "🚨 Red flag", "🩸", "Blood, severe pain, obstruction signs — call your doctor", "#dc2626"],
  ["general", "Mystery Quorv", "💀", "Something weird happened and you want to remember it", "#6b7280"],
]);

export const FOOD_ALLERGEN_TYPES = types([
  ["mild", "Mild Reaction", "😬", "Itching, mild rash, mild GI — no airway involvement", "#eab308"],
  ["moderate", "Moderate Reaction", "⚠️", "Hives, swelling, GI distress, but no airway/breathing involvement", "#f97316"],
  ["severe-anaphylaxis", "Severe / Anaphylaxis", "🚨", "Multisystem — skin + airway/breathing. EpiPen + 911 territory", "#dc2626"],
  ["celiac-autoimmune", "Celiac / Autoimmune", "🌾", "Gluten / autoimmune flare — GI + brain fog + joint + fatigue", "#d97706"],
  ["intolerance", "Intolerance", "🥛", "FODMAP, lactose, histamine, etc. — GI-dominant, non-IgE", "#3b82f6"],
  ["confirmed-exposure", "Known Allergen Exposure", "⚠️", "Exposed to a known allergen — track what happened", "#a855f7"],
  ["unknown-trigger", "Unknown Trigger", "❓", "Got sick, don't know why — capture context to find pattern", "#6b7280"],
  ["general", "General", "🍽️", "Other food-related reaction", "#78716c"],
]);

export const AUTOIMMUNE_TYPES = types([
  ["sicca-eyes", "Dry Eyes (Sicca)", "👁️", "Gritty, burning, dry eyes; needing artificial tears (Sjögren’s / sicca complex)"],
  ["sicca-mouth", "Dry Mouth / Hydration Failure", "💧", "Dry mouth, trouble swallowing dry food, can’t stay hydrated, salivary gland swelling (sicca)"],
  ["raynauds", "Raynaud's", "🥶", "Fingers/toes turning white→blue→red with cold or stress; numb/painful (vasospasm). Also tracked under Skin."],
  ["mechanic-hands", "Mechanic's Hands", "🖐️", "Cracked, fissured, scaly skin on the sides of fingers/palms (antisynthetase-specific). Also tracked under Skin."],
  ["inflammatory-rash", "Inflammatory / Photosensitive Rash", "🦋", "Malar (butterfly), heliotrope, Gottron’s, or sun-triggered rash. Also tracked under Skin."],
  ["arthralgia", "Inflammatory Joint Pain", "🔥", "Achy, swollen, warm joints — the inflammatory kind (vs mechanical/EDS). Also tracked under Joints."],
  ["morning-stiffness", "Morning Stiffness", "🌅", "Stiffness on waking; note how long — >30–60 min reads inflammatory. Also tracked under Joints."],
  ["myalgia", "Muscle Pain / Inflammatory Weakness", "💪", "Aching, tender, or weak muscles (myositis-pattern). Also tracked under Joints."],
  ["constitutional", "Constitutional Flare", "🤒", 'Whole-body flare: profound fatigue, low-grade fever, malaise, brain fog, feeling "fluish" without infection'],
  ["oral-ulcers", "Oral / Nasal Ulcers", "👄", "Painless or painful sores in the mouth or nose (lupus/Behçet-associated)"],
  ["serositis", "Serositis (Pleuritic Pain)", "🫁", "Sharp chest pain worse with breathing/lying down (pleuritis/pericarditis) — flag if severe"],
  ["lymphadenopathy", "Swollen Glands / Lymph Nodes", "🫧", "Tender or enlarged lymph nodes (neck, armpit, groin) or salivary/parotid swelling"],
  ["dysphagia", "Difficulty Swallowing", "🗣️", "Food sticking, choking, or trouble swallowing (esophageal dysmotility — scleroderma/myositis). Also tracked under Neuro."],
  ["alopecia", "Hair Loss", "💇", "Patchy or diffuse autoimmune hair loss (lupus, alopecia areata)"],
  ["general", "General Autoimmune Event", "🧬", "Other or mixed autoimmune/CTD symptom"],
]);

export const PAIN_TYPES = types([
  ["acute", "Acute Pain", "⚡", "New pain — injury, sudden onset, recent change", "#ef4444"],
  ["chronic-flare", "Chronic Flare", "🌋", "Existing chronic pain spiking above your baseline", "#f97316"],
  ["post-surgical", "Post-Surgical", "🩹", "Pain after a surgery or procedure", "#f59e0b"],
  ["general", "General Pain", "🔥", "Other pain that doesn't fit above", "#6b7280"],
]);

export const JOINT_TYPES = types([
  ["subluxation", "Subluxation", "🦴", "Partial joint dislocation, self-reduced or spontaneous"],
  ["dislocation", "Dislocation", "⚠️", "Full dislocation requiring reduction"],
  ["joint-pain", "Joint Pain", "😣", "Pain without dislocation"],
  ["swelling", "Swelling", "🎈", "Joint swelling / effusion"],
  ["instability", "Instability", "🌀", "Joint feels loose / giving way (ligamentous)"],
  ["weakness", "Weakness", "💪", "Muscle weakness — proximal, distal, focal, or generalized (HMSN, polymyositis, myopathy, anti-synthetase)"],
  ["cramping", "Cramping", "🪢", "Muscle cramps / spasms — acute painful contractions (electrolyte, neuropathic, exertion)"],
  ["fasciculations", "Fasciculations", "🌊", "Visible twitching under skin / fine wormy movements (HMSN, motor neuron involvement)"],
  ["muscle-tightness", "Muscle Tightness", "🔒", 'Sustained muscle tightness, hypertonicity, knots that won\'t release (the "massage therapists give up" kind)'],
  ["rom-restriction", "ROM Restriction", "🚧", "Limited range of motion"],
  ["morning-stiffness", "Morning Stiffness", "🌅", "Stiffness on waking — note how long it lasts; >30–60 min reads inflammatory (RA/spondyloarthritis)"],
  ["inflammatory-swelling", "Symmetric Swelling / Warmth", "🔥", "Warm, symmetric joint swelling (inflammatory) vs one-off mechanical swelling"],
  ["enthesitis", "Enthesitis", "📍", "Pain where tendons/ligaments insert into bone (heel, elbow) — spondyloarthritis clue"],
  ["gel-phenomenon", "Gel Phenomenon", "🧊", "Stiffness after rest/inactivity that eases once you get moving"],
  ["general", "General Joint Event", "🦴", "Mixed or other joint event"],
]);

export const SKIN_TYPES = types([
  ["rash", "Rash", "🩹", "Generic skin rash, redness, or eruption"],
  ["hives", "Hives", "🎯", "Raised welts, often itchy, allergic-pattern"],
  ["eczema-flare", "Eczema Flare", "🌵", "Atopic dermatitis flare, dry/inflamed/itchy patches"],
  ["mole-lesion", "Mole / Lesion", "⚫", "New, changing, or concerning mole or growth (ABCDE check)"],
  ["wound", "Wound", "🩸", "Cut, scrape, burn, abrasion, or laceration"],
  ["sunburn", "Sunburn", "☀️", "UV-induced burn, mild to severe"],
  ["allergic-contact", "Contact Reaction", "🌿", "Suspected contact allergen (poison ivy, nickel, fragrance, etc.)"],
  ["general", "General Skin Event", "🧴", "Other / mixed skin observation"],
]);

export const ANXIETY_TYPES = types([
  ["panic-attack", "Panic Attack", "😱", "Intense fear with physical symptoms", "#dc2626"],
  ["generalized", "Generalized", "😰", "General worry / unease", "#eab308"],
  ["social", "Social", "😳", "Anxiety around people / social situations", "#3b82f6"],
  ["phobic", "Phobic", "⚠️", "Specific trigger / stimulus", "#8b5cf6"],
  ["ocd-shaped", "OCD-shaped", "🔁", "Intrusive thoughts + compulsion urges", "#06b6d4"],
  ["meltdown", "Meltdown", "🌪️", "Sensory / emotional overload (AuDHD)", "#a855f7"],
  ["shutdown", "Shutdown", "🔇", "Withdrawal / inability to function (AuDHD)", "#6b7280"],
  ["anticipatory", "Anticipatory", "⏰", "Worry about future events", "#f97316"],
  ["performance", "Performance", "🎭", "Fear of being judged / failing", "#ec4899"],
  ["health", "Health Anxiety", "🏥", "Worry about illness / medical issues", "#10b981"],
  ["general", "General / Other", "🌫️", "Other anxiety experience", "#64748b"],
]);

export const MENTAL_HEALTH_TYPES = types([
  ["mood", "Mood", "🎭", "Emotional state — depression, mania, mood swings", "#8b5cf6"],
  ["cognitive", "Cognitive", "🧠", "Brain fog, focus, processing, decision-making", "#06b6d4"],
  ["energy", "Energy", "⚡", "Mental energy, fatigue, drive", "#f59e0b"],
  ["motivation", "Motivation", "🎯", "Anhedonia, executive function, follow-through", "#f97316"],
  ["connection", "Connection", "🤝", "Social engagement, loneliness, intimacy", "#ec4899"],
  ["regulation", "Emotional Regulation", "🌊", "Frustration tolerance, meltdown precursors (AuDHD-aware)", "#3b82f6"],
  ["general", "General Check-in", "💜", 'Mixed / quick check-in / "just logging where I am"', "#a855f7"],
]);

export const GU_TYPES = types([
  ["voiding", "Voiding Symptoms", "💧", "Frequency, urgency, hesitancy, weak stream"],
  ["retention", "Urinary Retention", "🚨", "Difficulty emptying — SAFETY CRITICAL if >300mL"],
  ["incontinence", "Incontinence", "💦", "Leakage — stress, urge, overflow, mixed"],
  ["pain", "Pain / Dysuria", "⚡", "Burning, pelvic pain, flank pain"],
  ["infection", "Infection Symptoms", "🦠", "UTI, yeast, bacterial symptoms"],
  ["sexual-health", "Sexual Health", "🌸", "Dyspareunia, discharge, odor"],
  ["pelvic-floor", "Pelvic Floor", "🧘", "Prolapse sensation, pressure, PT tracking"],
  ["output", "Output Tracking", "📊", "Measured urine output and fluid balance"],
  ["general", "General GU Event", "🫧", "Mixed or other GU symptoms"],
]);

export const ADRENAL_TYPES = types([
  ["symptoms", "Symptoms", "🔥", "Fatigue, cortisol-pattern symptoms"],
  ["stress-dose", "Stress Dose", "💉", "Log a sick-day / stress dose of steroids"],
  ["crisis-warning", "Crisis Warning", "🚨", "Crisis warning signs — emergency guidance"],
  ["labs", "Lab Results", "🧪", "Cortisol, ACTH, electrolytes"],
  ["general", "General", "📋", "Mixed or other adrenal note"],
]);

export const THYROID_TYPES = types([
  ["symptoms", "Symptoms", "🦋", "Daily hypo/hyper symptom log"],
  ["labs", "Lab Results", "🧪", "TSH, T3, T4, antibodies"],
  ["medication", "Medication", "💊", "Dose, timing, response"],
  ["general", "General", "📋", "Mixed or other thyroid note"],
]);

export const ENT_TYPES = types([
  ["ear", "Ear", "👂", "Pain, fullness, drainage, infection"],
  ["hearing", "Hearing Change", "🔇", "Hearing loss or change — SAME-DAY if sudden"],
  ["tinnitus", "Tinnitus", "🔔", "Ringing, buzzing, or pulsatile sound"],
  ["vertigo", "Vertigo / Dizziness", "🌀", "Spinning, positional, vestibular"],
  ["sinus", "Sinus", "🤧", "Congestion, pressure, infection"],
  ["throat", "Throat / Voice", "🗣️", "Sore throat, hoarseness, swallowing"],
  ["nosebleed", "Nosebleed", "🩸", "Epistaxis tracking"],
  ["general", "General ENT", "👃", "Mixed or other ENT symptoms"],
]);
