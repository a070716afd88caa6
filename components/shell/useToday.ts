// Today's local date ("YYYY-MM-DD") for a page that stays open: it turns at
// local midnight, with a timer set for that moment, and is looked at again
// every minute and whenever the page is shown (a computer waking from sleep
// runs late timers late).
import { useEffect, useRef, useState } from "react";
import { formatLocalDate } from "@/lib/store";

const CHECK_MS = 60_000;

export function useToday(): string {
  const [today, setToday] = useState(() => formatLocalDate());
  useEffect(() => {
    const check = () => setToday(formatLocalDate());
    const timer = setInterval(check, CHECK_MS);
    document.addEventListener("visibilitychange", check);
    window.addEventListener("focus", check);
    return () => {
      clearInterval(timer);
      document.removeEventListener("visibilitychange", check);
      window.removeEventListener("focus", check);
    };
  }, []);
  useEffect(() => {
    const now = new Date();
    const midnight = new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1);
    const turn = setTimeout(() => setToday(formatLocalDate()), midnight.getTime() - now.getTime());
    return () => clearTimeout(turn);
  }, [today]);
  return today;
}

/**
 * The day a page with a day picker shows, starting on `start` or today.
 * While it shows today it moves on at local midnight, so a page left open
 * overnight shows, and dates new entries on, the new day; a day the person
 * picked stays.
 */
export function useShownDay(start?: string): { today: string; day: string; setDay: (day: string) => void } {
  const today = useToday();
  const [day, setDay] = useState(start ?? today);
  const shownToday = useRef(today);
  useEffect(() => {
    const before = shownToday.current;
    if (before === today) return;
    shownToday.current = today;
    setDay((shown) => (shown === before ? today : shown));
  }, [today]);
  return { today, day, setDay };
}
