// One provider on the providers page: contact details as safe links, and a
// slot below for the provider's appointments. Names of any length are drawn
// cut to a few lines, readable whole on demand.
import type { ReactNode } from "react";
import { Link } from "react-router";
import { Globe, MapPin, Pencil, Phone, Trash2 } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { Card } from "@/components/ui/Card";
import { ClampedText, labelOf } from "@/components/ui/ClampedText";
import { mapSearchHref, telHref, websiteHref } from "@/lib/records/links";
import type { Provider } from "@/lib/records/providers/provider";
import { openExternal } from "@/lib/shell/openExternal";

type Props = { provider: Provider; onEdit: () => void; onDelete: () => void; children?: ReactNode };

const LINK = "flex min-h-11 items-center gap-2 break-all text-left text-sm text-primary underline-offset-4 hover:underline";

export function ProviderCard({ provider, onEdit, onDelete, children }: Props) {
  const tel = telHref(provider.phone);
  const map = mapSearchHref(provider.address);
  const site = websiteHref(provider.website ?? "");
  const name = labelOf(provider.name);
  return (
    <Card id={provider.id} tabIndex={-1} className="flex scroll-mt-6 flex-col gap-3 p-4" aria-label={name} role="article">
      <div className="flex items-start justify-between gap-2">
        <div className="min-w-0">
          <ClampedText as="h2" text={provider.name} className="text-lg font-semibold" />
          {provider.specialty && <ClampedText text={provider.specialty} className="text-sm" lines={2} />}
          {provider.organization && <ClampedText text={provider.organization} className="text-sm text-muted-foreground" lines={2} />}
        </div>
        <div className="flex shrink-0">
          <button type="button" className={buttonStyles.ghost} aria-label={`Edit ${name}`} onClick={onEdit}>
            <Pencil aria-hidden className="h-4 w-4" />
          </button>
          <button type="button" className={buttonStyles.ghost} aria-label={`Delete ${name}`} onClick={onDelete}>
            <Trash2 aria-hidden className="h-4 w-4" />
          </button>
        </div>
      </div>
      <Link to={`/timeline?provider=${encodeURIComponent(provider.id)}`} className={`${buttonStyles.outline} w-fit`}>
        View Medical Timeline
      </Link>
      {provider.tags.length > 0 && (
        <ul className="flex flex-wrap gap-1" aria-label="Tags">
          {provider.tags.map((tag) => (
            <li key={tag} className="rounded-full bg-secondary px-2 py-0.5 text-xs text-secondary-foreground">
              {tag}
            </li>
          ))}
        </ul>
      )}
      {provider.phone && tel && (
        <button type="button" className={LINK} onClick={() => void openExternal(tel)}>
          <Phone aria-hidden className="h-4 w-4 shrink-0" /> {provider.phone}
        </button>
      )}
      {map && (
        <button type="button" className={LINK} onClick={() => void openExternal(map)}>
          <MapPin aria-hidden className="h-4 w-4 shrink-0" /> {provider.address}
        </button>
      )}
      {site && (
        <button type="button" className={LINK} onClick={() => void openExternal(site)}>
          <Globe aria-hidden className="h-4 w-4 shrink-0" /> Visit Website
        </button>
      )}
      {provider.notes && <p className="whitespace-pre-wrap break-words text-sm text-muted-foreground">{provider.notes}</p>}
      {children}
    </Card>
  );
}
