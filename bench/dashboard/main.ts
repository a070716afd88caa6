// Seeds a profile for the dashboard benchmark: years of daily rows through
// the encrypted store, and the flags that skip the first-run screens.
import { db, formatLocalDate } from "@/lib/store";
import { openSeedProfile } from "../seed-flags";

const SUBCATEGORIES = ["pain", "sleep", "hydration", "head-pain", "bathroom", "mental-health"];

async function seedProfile(pin: string, years: number): Promise<number> {
  const metadata = await openSeedProfile(pin, { onboarding: true });
  const rows = [];
  for (let day = 0; day < years * 365; day++) {
    const date = formatLocalDate(new Date(Date.now() - day * 86_400_000));
    for (const subcategory of SUBCATEGORIES) {
      rows.push({ date, category: "tracker", subcategory, content: { entries: [{ level: day % 10, note: "seeded" }] }, tags: [], metadata });
    }
    if (day % 3 === 0) rows.push({ date, category: "survival", subcategory: "check", content: { checked: true, checkedAt: metadata.created_at }, tags: [], metadata });
    if (day % 2 === 0) rows.push({ date, category: "journal", subcategory: "daily-prompts", content: { promptId: "energy-check", response: "ok", isDismissed: false }, tags: [], metadata });
  }
  for (let at = 0; at < rows.length; at += 2000) await db.daily_data.bulkAdd(rows.slice(at, at + 2000));
  return rows.length;
}

(window as unknown as { seedProfile: typeof seedProfile }).seedProfile = seedProfile;
