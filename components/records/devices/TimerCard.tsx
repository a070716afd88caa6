import { Pencil, RotateCcw, Trash2 } from "lucide-react";
import { AddToCalendarButton } from "@/components/records/calendar/AddToCalendarButton";
import { Card } from "@/components/ui/Card";
import { fileSlug, type CalendarEvent } from "@/lib/records/calendar";
import { deviceDisplayName, deviceTypeInfo, timeRemaining, type DeviceTimer } from "@/lib/records/devices";

const shortDate = (iso: string) => new Date(iso).toLocaleDateString(undefined, { dateStyle: "short" });

function changeEvent(timer: DeviceTimer): CalendarEvent {
  const typeName = deviceDisplayName(timer);
  return {
    title: `Change ${timer.name} (${typeName})`,
    description: `Time to change your ${typeName} (${timer.name}). Started ${shortDate(timer.inserted_at)}.`,
    start: timer.expires_at,
    durationMinutes: 30,
    reminderMinutesBefore: 1440,
  };
}

type Props = { timer: DeviceTimer; onEdit: () => void; onRestart: () => void; onStop: () => void };

export function TimerCard({ timer, onEdit, onRestart, onStop }: Props) {
  const info = deviceTypeInfo(timer.type, timer.customName);
  const remaining = timeRemaining(timer);
  const ids = [timer.serialNumber && `SN: ${timer.serialNumber}`, timer.lotNumber && `Lot: ${timer.lotNumber}`].filter(Boolean).join(" · ");
  const ICON_BUTTON = "min-h-11 min-w-11 rounded-md hover:bg-accent";
  return (
    <Card className={`flex flex-wrap items-center gap-3 p-4 ${remaining.expired ? "border-destructive bg-destructive/5" : ""}`}>
      <span aria-hidden className={`flex h-12 w-12 shrink-0 items-center justify-center rounded-full text-2xl ${info.iconBg}`}>
        {info.icon}
      </span>
      {/* The details keep a readable width; on a narrow card the buttons wrap under them. */}
      <div className="min-w-0 flex-1 basis-48 text-sm">
        <h2 className="text-base font-semibold">{timer.name}</h2>
        <p className="text-muted-foreground">
          {deviceDisplayName(timer)} · started {shortDate(timer.inserted_at)}
        </p>
        {ids && <p className="text-xs text-muted-foreground">{ids}</p>}
        <span className={`mt-1 inline-block whitespace-nowrap rounded-full px-2 py-0.5 text-xs font-medium ${remaining.expired ? "bg-destructive text-destructive-foreground" : "bg-secondary text-secondary-foreground"}`}>
          {remaining.text}
        </span>
      </div>
      {timer.photo && <img src={timer.photo} alt={`Photo of ${timer.name}`} className="h-14 w-14 rounded-md object-cover" />}
      <div className="ml-auto flex items-center gap-1">
        {remaining.expired ? (
          <button type="button" className="inline-flex min-h-11 items-center gap-1 rounded-md border border-input px-3 text-sm font-medium hover:bg-accent" onClick={onRestart}>
            <RotateCcw aria-hidden className="h-4 w-4" /> Restart
          </button>
        ) : (
          <AddToCalendarButton compact label="Calendar" event={changeEvent(timer)} filename={`change-${timer.type}-${fileSlug(timer.name)}.ics`} />
        )}
        <button type="button" className={ICON_BUTTON} aria-label={`Edit ${timer.name}`} title="Edit" onClick={onEdit}>
          <Pencil aria-hidden className="mx-auto h-4 w-4" />
        </button>
        <button type="button" className={`${ICON_BUTTON} text-destructive`} aria-label={`Stop ${timer.name}`} title="Stop timer" onClick={onStop}>
          <Trash2 aria-hidden className="mx-auto h-4 w-4" />
        </button>
      </div>
    </Card>
  );
}
