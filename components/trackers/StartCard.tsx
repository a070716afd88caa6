// The add tab's stand-in for the type grid on pages whose entries have no type:
// one button that opens the dialog, and the card of a day with no entries.
import { Card } from "@/components/ui/Card";
import { buttonStyles } from "@/components/feedback/buttonStyles";

export type StartTexts = {
  /** A heading beside the button. */
  heading?: string;
  button: string;
  /** The empty day's card, or a line that names the day. */
  emptyDay: { title: string; text: string; button: string } | ((date: string) => string);
};

export function StartCard({ start, empty, date, onOpen }: { start: StartTexts; empty: boolean; date: string; onOpen: () => void }) {
  const { emptyDay } = start;
  return (
    <>
      {start.heading && <h2 className="text-lg font-semibold">{start.heading}</h2>}
      <button type="button" className={`${buttonStyles.default} min-h-14 w-full text-base`} onClick={onOpen}>
        {start.button}
      </button>
      {empty && typeof emptyDay === "function" && <Card className="p-6 text-center text-muted-foreground">{emptyDay(date)}</Card>}
      {empty && typeof emptyDay !== "function" && (
        <Card className="space-y-2 p-8 text-center">
          <h2 className="text-lg font-semibold">{emptyDay.title}</h2>
          <p className="text-muted-foreground">{emptyDay.text}</p>
          <button type="button" className={buttonStyles.outline} onClick={onOpen}>
            {emptyDay.button}
          </button>
        </Card>
      )}
    </>
  );
}
