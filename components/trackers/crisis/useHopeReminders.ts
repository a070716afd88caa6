// The hope reminders: the current list (the starting collection when there is
// none yet), one picked at random, and adding or removing one. A change is
// shown only once it is stored.
import { useEffect, useRef, useState } from "react";
import { toast } from "@/components/feedback";
import { getAllCategoryData, saveData, saveDataFrom } from "@/lib/daily-data";
import { onDataChanged } from "@/lib/store/changes";
import { defaultHopeReminders, HOPE_SUBCATEGORY, HOPE_TAGS, readHopeReminders, type HopeReminder } from "@/lib/trackers/crisis/hope";
import { latestRecordRow, RECORD_CATEGORY } from "@/lib/trackers/crisis/records";
import { todayDate } from "@/lib/trackers/when";

const pick = (list: readonly HopeReminder[]) => (list.length ? list[Math.floor(Math.random() * list.length)] : undefined);

const UNREAD = {
  title: "Hope reminder not saved",
  description: "Your saved reminders could not be read, so nothing was written. Reload the page and try again.",
  variant: "destructive",
} as const;

export function useHopeReminders() {
  const [reminders, setReminders] = useState<HopeReminder[]>([]);
  const [shown, setShown] = useState<HopeReminder | undefined>();
  const [loading, setLoading] = useState(true);
  const loadFailed = useRef(false);
  const rowDate = useRef<string | null>(null);

  // Read again after a merge from a paired device, so that what it brought shows.
  const [merges, setMerges] = useState(0);
  useEffect(() => onDataChanged(() => setMerges((n) => n + 1)), []);

  useEffect(() => {
    let live = true;
    (async () => {
      const row = latestRecordRow(await getAllCategoryData(RECORD_CATEGORY), HOPE_SUBCATEGORY);
      if (row) return { list: readHopeReminders(row.content), date: row.date };
      const list = defaultHopeReminders();
      const date = todayDate();
      await saveData(date, RECORD_CATEGORY, HOPE_SUBCATEGORY, list, HOPE_TAGS);
      return { list, date };
    })()
      .then(({ list, date }) => {
        if (!live) return;
        rowDate.current = date;
        setReminders(list);
        // The reminder shown stays while the list still holds it.
        setShown((current) => (current && list.some((r) => r.id === current.id) ? current : pick(list)));
      })
      .catch((error: unknown) => {
        console.error("Error loading hope reminders:", error);
        loadFailed.current = true;
        if (!live) return;
        const list = defaultHopeReminders();
        setReminders(list);
        setShown(pick(list));
      })
      .finally(() => live && setLoading(false));
    return () => {
      live = false;
    };
  }, [merges]);

  /**
   * Makes `change` of the list as stored at the write (so that a reminder a
   * merge brought meanwhile stays) and shows what was stored; false, with a
   * destructive toast, when the store refused.
   */
  async function store(change: (stored: HopeReminder[]) => HopeReminder[], failure: { title: string; description: string }): Promise<boolean> {
    if (loadFailed.current) {
      toast(UNREAD);
      return false;
    }
    const date = rowDate.current ?? todayDate();
    let written: HopeReminder[];
    try {
      written = readHopeReminders(await saveDataFrom(date, RECORD_CATEGORY, HOPE_SUBCATEGORY, (stored) => change(stored === undefined ? reminders : readHopeReminders(stored)), HOPE_TAGS));
    } catch (error) {
      console.error("Error saving hope reminders:", error);
      toast({ ...failure, variant: "destructive" });
      return false;
    }
    rowDate.current = date;
    setReminders(written);
    return true;
  }

  async function add(reminder: HopeReminder): Promise<boolean> {
    const stored = await store((list) => [...list.filter((r) => r.id !== reminder.id), reminder], { title: "Hope reminder not saved", description: "Please try again. What you wrote is still in the form." });
    if (stored) toast({ title: "Hope reminder added 💜", description: "Your reminder has been saved to help you in difficult moments. ✨" });
    return stored;
  }

  async function remove(id: string) {
    const stored = await store(
      (list) => list.filter((r) => r.id !== id),
      { title: "Hope reminder not removed", description: "Please try again." },
    );
    if (!stored) return;
    if (shown?.id === id) setShown(undefined);
    toast({ title: "Hope reminder removed", description: "The reminder has been deleted." });
  }

  return { reminders, shown, loading, add, remove, pickAnother: () => setShown(pick(reminders)) };
}
