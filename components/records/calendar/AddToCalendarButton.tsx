import { DropdownMenu } from "radix-ui";
import { CalendarPlus } from "lucide-react";
import type { MouseEvent } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { toast } from "@/lib/feedback/toast";
import { DEFAULT_ICS_NAME, downloadIcs, webCalendarUrl, type CalendarEvent } from "@/lib/records/calendar";
import { openExternal } from "@/lib/shell/openExternal";

type Props = {
  event?: CalendarEvent;
  events?: readonly CalendarEvent[];
  filename?: string;
  className?: string;
  compact?: boolean;
  label?: string;
};

const ITEM =
  "flex cursor-pointer flex-col rounded px-3 py-2 text-sm outline-none data-[highlighted]:bg-accent data-[highlighted]:text-accent-foreground";
const COMPACT =
  "inline-flex min-h-8 items-center gap-1 rounded-md border border-input bg-background px-2 py-1 text-xs font-medium hover:bg-accent focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring";

// Clicks stay inside the button and its menu, so a surrounding card or row
// does not react to them.
const keepInside = (event: MouseEvent) => event.stopPropagation();

// Offers one event to the web calendar or as a calendar file, or a list of
// events as one file.
export function AddToCalendarButton({ event, events, filename = DEFAULT_ICS_NAME, className = "", compact, label = "Add to Calendar" }: Props) {
  const list = events && events.length > 0 ? events : undefined;
  if (!list && !event) return null;

  const save = async () => {
    try {
      await downloadIcs(list ?? event!, filename);
    } catch (error) {
      // The reason can name the event: it goes to the toast, not the console.
      console.error("Failed to save calendar file");
      toast({ title: "Calendar file not saved", description: error instanceof Error ? error.message : String(error), variant: "destructive" });
    }
  };
  const openWebCalendar = () => {
    try {
      void openExternal(webCalendarUrl(event!));
    } catch (error) {
      toast({ title: "Calendar not opened", description: error instanceof Error ? error.message : String(error), variant: "destructive" });
    }
  };

  return (
    <DropdownMenu.Root modal={false}>
      <DropdownMenu.Trigger className={`${compact ? COMPACT : buttonStyles.outline} ${className}`} onClick={keepInside}>
        <CalendarPlus aria-hidden className={compact ? "h-3.5 w-3.5" : "h-4 w-4"} />
        {label}
      </DropdownMenu.Trigger>
      <DropdownMenu.Portal>
        <DropdownMenu.Content
          align="start"
          sideOffset={4}
          onClick={keepInside}
          className="z-50 min-w-56 rounded-md border border-border bg-popover p-1 text-popover-foreground shadow-md"
        >
          {!list && (
            <DropdownMenu.Item className={ITEM} onSelect={openWebCalendar}>
              <span className="font-medium">Google Calendar</span>
              <span className="text-xs text-muted-foreground">Opens in browser</span>
            </DropdownMenu.Item>
          )}
          <DropdownMenu.Item className={ITEM} onSelect={() => void save()}>
            <span className="font-medium">Download .ics</span>
            <span className="text-xs text-muted-foreground">
              {list ? `${list.length} events • Apple / Outlook / anything` : "Apple / Outlook / anything"}
            </span>
          </DropdownMenu.Item>
        </DropdownMenu.Content>
      </DropdownMenu.Portal>
    </DropdownMenu.Root>
  );
}
