// Calls back once each time the local calendar date changes, checked every
// minute, so that a session left open for days keeps its reminders armed.
const localDate = (time: Date) => `${time.getFullYear()}-${time.getMonth() + 1}-${time.getDate()}`;

export function watchLocalDate(onChange: () => void, intervalMs = 60_000): () => void {
  let today = localDate(new Date());
  const timer = setInterval(() => {
    const now = localDate(new Date());
    if (now === today) return;
    today = now;
    onChange();
  }, intervalMs);
  return () => clearInterval(timer);
}
