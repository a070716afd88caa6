// Pieces shared by the list card and the timeline item of an event.
import { Link } from "react-router";
import { Pencil, Trash2 } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { statusBadge, type MedicalEvent } from "@/lib/records/timeline/medicalEvent";
import { usDate } from "@/lib/records/timeline/view";
import { statusClasses } from "./eventLook";

const BADGE = "rounded border px-2 py-0.5 text-xs font-medium";

export function EventBadges({ event }: { event: MedicalEvent }) {
  return (
    <>
      <span className={`${BADGE} ${statusClasses(event.status)}`}>{statusBadge(event.status)}</span>
      {event.type === "diagnosis" && event.severity && <span className={`${BADGE} bg-muted`}>{event.severity}</span>}
    </>
  );
}

export function EventDetails({ event, arrow = " - " }: { event: MedicalEvent; arrow?: string }) {
  return (
    <div className="space-y-1 text-sm">
      <p className="text-muted-foreground">
        {usDate(event.date)}
        {event.endDate && arrow + usDate(event.endDate)}
      </p>
      {event.provider && <p>👩‍⚕️ {event.provider}</p>}
      {event.location && <p>📍 {event.location}</p>}
      {event.description && <p className="whitespace-pre-wrap break-words">{event.description}</p>}
      {event.notes && <p className="whitespace-pre-wrap break-words text-muted-foreground">Notes: {event.notes}</p>}
    </div>
  );
}

export function EventActions({ event, onEdit, onDelete }: { event: MedicalEvent; onEdit: () => void; onDelete?: () => void }) {
  return (
    <span className="flex shrink-0 items-center gap-1">
      {event.providerId && (
        <Link to={`/providers#${encodeURIComponent(event.providerId)}`} className={`${buttonStyles.outline} min-h-9 px-2 text-xs`}>
          View Provider
        </Link>
      )}
      <button type="button" className={buttonStyles.ghost} aria-label={`Edit ${event.title}`} onClick={onEdit}>
        <Pencil aria-hidden className="h-4 w-4" />
      </button>
      {onDelete && (
        <button type="button" className={buttonStyles.ghost} aria-label={`Delete ${event.title}`} onClick={onDelete}>
          <Trash2 aria-hidden className="h-4 w-4" />
        </button>
      )}
    </span>
  );
}
