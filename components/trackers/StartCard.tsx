// The add tab's stand-in for the type grid on pages whose entries have no type:
// one button that opens the dialog, and the card of a day with no entries.
import { Card } from "@/components/ui/Card";
import { buttonStyles } from "@/components/feedback/buttonStyles";

export type StartTexts = { button: string; emptyDay: { title: string; text: string; button: string } };

export function StartCard({ start, empty, onOpen }: { start: StartTexts; empty: boolean; onOpen: () => void }) {
  return (
    <>
      <button type="button" className={`${buttonStyles.default} min-h-14 w-full text-base`} onClick={onOpen}>
        {start.button}
      </button>
      {empty && (
        <Card className="space-y-2 p-8 text-center">
          <h2 className="text-lg font-semibold">{start.emptyDay.title}</h2>
          <p className="text-muted-foreground">{start.emptyDay.text}</p>
          <button type="button" className={buttonStyles.outline} onClick={onOpen}>
            {start.emptyDay.button}
          </button>
        </Card>
      )}
    </>
  );
}
