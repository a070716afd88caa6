// The sentence a list shows when some of its saved rows could not be read:
// the rest of the list is shown, and the person knows something is missing.
type Props = { count: number; noun?: { one: string; many: string }; className?: string };

const RECORDS = { one: "saved record", many: "saved records" };

export function unreadableRowsText(count: number, noun = RECORDS): string {
  return count === 1
    ? `1 ${noun.one} could not be read and is not shown. It stays stored as it was.`
    : `${count} ${noun.many} could not be read and are not shown. They stay stored as they were.`;
}

export function UnreadableRowsNote({ count, noun, className = "" }: Props) {
  if (count <= 0) return null;
  return (
    <p role="status" className={`rounded-md border border-border bg-muted px-3 py-2 text-sm ${className}`}>
      ⚠️ {unreadableRowsText(count, noun)}
    </p>
  );
}
