// Seeds a profile for the dashboard benchmark: years of daily rows through
// the encrypted store, and the flags that skip the first-run screens.
import { unlockProfile } from "@/lib/session/crypto";
import { db, DEFAULT_USER_ID, formatLocalDate, initDatabase, nowIso } from "@/lib/store";
import { skipFirstVisitScreens } from "../seed-flags";

const SUBCATEGORIES = ["pain", "sleep", "hydration", "head-pain", "bathroom", "mental-health"];

async function seedProfile(pin: string, years: number): Promise<number> {
  const namespace = await unlockProfile(pin);
  await initDatabase(namespace);
  skipFirstVisitScreens(namespace, { onboarding: true });
  const now = nowIso();
  const metadata = { created_at: now, updated_at: now, user_id: DEFAULT_USER_ID, version: 1 };
  const rows = [];
  for (let day = 0; day < years * 365; day++) {
    const date = formatLocalDate(new Date(Date.now() - day * 86_400_000));
    for (const subcategory of SUBCATEGORIES) {
      rows.push({ date, category: "tracker", subcategory, content: { entries: [{ level: day % 10, note: "seeded" }] }, tags: [], metadata });
    }
    if (day % 3 === 0) rows.push({ date, category: "survival", subcategory: "check", content: { checked: true, checkedAt: now }, tags: [], metadata });
    if (day % 2 === 0) rows.push({ date, category: "journal", subcategory: "daily-prompts", content: { promptId: "energy-check", response: "ok", isDismissed: false }, tags: [], metadata });
  }
  for (let at = 0; at < rows.length; at += 2000) await db.daily_data.bulkAdd(rows.slice(at, at + 2000));
  return rows.length;
}

(window as unknown as { seedProfile: typeof seedProfile }).seedProfile = seedProfile;
