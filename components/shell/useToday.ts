// Today's local date ("YYYY-MM-DD") for a page that stays open: it turns at
// local midnight, looked at every minute and whenever the page is shown
// again (a computer waking from sleep runs late timers late).
import { useEffect, useState } from "react";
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
  return today;
}
