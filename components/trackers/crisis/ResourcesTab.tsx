// The Resources tab: the emergency numbers, and the offline directory of
// crisis services with its search and filters.
import { useMemo, useState } from "react";
import { Globe, MessageCircle, MessageSquare, Phone, Smartphone } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { Card } from "@/components/ui/Card";
import { Badge } from "@/components/trackers/parts";
import { SelectField, TextField } from "@/components/trackers/FormControls";
import { openExternal } from "@/lib/shell/openExternal";
import { formatPhone, readTextInstruction } from "@/lib/trackers/crisis/phone";
import {
  CATEGORY_OPTIONS,
  COUNTRY_OPTIONS,
  CRISIS_RESOURCES,
  filterResources,
  keyWords,
  NO_FILTER,
  TYPE_OPTIONS,
  type CrisisResource,
  type ResourceType,
} from "@/lib/trackers/crisis/resources";
import { useReachOut } from "./useReachOut";

const TYPE_ICON: Record<ResourceType, typeof Phone> = { hotline: Phone, chat: MessageCircle, text: MessageSquare, website: Globe, app: Smartphone };

const CATEGORY_COLOR: Record<string, string> = {
  suicide: "bg-red-100 text-red-900",
  "mental-health": "bg-blue-100 text-blue-900",
  substance: "bg-purple-100 text-purple-900",
  "domestic-violence": "bg-orange-100 text-orange-900",
  "sexual-assault": "bg-pink-100 text-pink-900",
  lgbtq: "bg-gradient-to-r from-red-200 via-yellow-200 to-blue-200 text-gray-900",
  youth: "bg-green-100 text-green-900",
  veterans: "bg-indigo-100 text-indigo-900",
  "eating-disorders": "bg-yellow-100 text-yellow-900",
  poison: "bg-emerald-100 text-emerald-900",
};

function ResourceCard({ resource: r }: { resource: CrisisResource }) {
  const { call, text } = useReachOut();
  const texting = readTextInstruction(r.text);
  const Icon = TYPE_ICON[r.type];
  return (
    <li className="space-y-2 rounded-md border border-border p-3">
      <div className="flex flex-wrap items-center gap-2">
        <Icon aria-hidden className="h-5 w-5 text-primary" />
        <h3 className="font-semibold">{r.name}</h3>
        <Badge className={CATEGORY_COLOR[r.category] ?? undefined}>{keyWords(r.category)}</Badge>
      </div>
      <p className="text-sm">{r.description}</p>
      <div className="flex flex-wrap gap-2">
        {r.phone && (
          <button type="button" className={buttonStyles.default} onClick={() => call(r.phone!)} aria-label={`Call ${r.name}`}>
            <Phone aria-hidden className="h-4 w-4" />
            Call
          </button>
        )}
        {texting && (
          <button type="button" className={buttonStyles.outline} onClick={() => text(texting.number, texting.keyword)} aria-label={`Text ${r.name}`}>
            <MessageSquare aria-hidden className="h-4 w-4" />
            Text
          </button>
        )}
        <button type="button" className={buttonStyles.outline} onClick={() => void openExternal(r.website)} aria-label={`Visit ${r.name}`}>
          <Globe aria-hidden className="h-4 w-4" />
          Visit
        </button>
      </div>
      <div className="flex flex-wrap items-center gap-x-3 gap-y-1 text-xs text-muted-foreground">
        {r.phone && (
          <a
            href={`tel:${r.phone}`}
            className="font-medium text-primary underline"
            onClick={(e) => {
              e.preventDefault();
              call(r.phone!);
            }}
          >
            {formatPhone(r.phone)}
          </a>
        )}
        {r.text && <span>{r.text}</span>}
        <span>{r.hours}</span>
        <span>{r.country}</span>
        <Badge>{r.cost}</Badge>
        <span>Languages: {r.languages.join(", ")}</span>
      </div>
      <div className="flex flex-wrap items-center gap-1 text-xs">
        <span className="text-muted-foreground">Specialties:</span>
        {r.specialties.map((s) => (
          <Badge key={s}>{s}</Badge>
        ))}
      </div>
    </li>
  );
}

function Directory() {
  const [filter, setFilter] = useState(NO_FILTER);
  const shown = useMemo(() => filterResources(CRISIS_RESOURCES, filter), [filter]);
  const set = (patch: Partial<typeof filter>) => setFilter((f) => ({ ...f, ...patch }));
  return (
    <Card className="space-y-4 p-4">
      <h2 className="text-lg font-semibold">Find Crisis Resources</h2>
      <p className="text-sm text-muted-foreground">
        <strong>Private by design:</strong> this list lives on your device — searching and filtering it uses no internet and shares nothing. Tapping{" "}
        <strong>Call</strong> or <strong>Visit</strong> opens your phone or browser to connect you directly with that service; Quorvane never tracks
        your location or sends your data anywhere.
      </p>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-4">
        <TextField label="Search" value={filter.search} placeholder="Search resources..." onChange={(search) => set({ search })} />
        <SelectField label="Category" value={filter.category} options={CATEGORY_OPTIONS} onChange={(category) => set({ category })} />
        <SelectField label="Type" value={filter.type} options={TYPE_OPTIONS} onChange={(type) => set({ type })} />
        <SelectField label="Country" value={filter.country} options={COUNTRY_OPTIONS} onChange={(country) => set({ country })} />
      </div>
      {shown.length === 0 ? (
        <div className="py-6 text-center" role="status">
          <p className="font-medium">No resources match your filters</p>
          <p className="text-sm text-muted-foreground">Try adjusting your search or filter criteria.</p>
        </div>
      ) : (
        <ul className="space-y-3" aria-label="Crisis resources">
          {shown.map((r) => (
            <ResourceCard key={r.id} resource={r} />
          ))}
        </ul>
      )}
    </Card>
  );
}

export function ResourcesTab() {
  const { call } = useReachOut();
  return (
    <div className="space-y-4">
      <Card className="space-y-2 border-destructive/50 p-4">
        <h2 className="text-lg font-semibold">In Immediate Danger?</h2>
        <p className="text-sm">Call 911 (US), 999 (UK), 112 (EU), or your local emergency number immediately.</p>
        <button type="button" className={buttonStyles.destructive} onClick={() => call("911")}>
          Call 911
        </button>
      </Card>
      <Card className="space-y-2 p-4">
        <h2 className="text-lg font-semibold">988 Suicide &amp; Crisis Lifeline</h2>
        <p className="text-sm">Free, confidential support 24/7 for people in distress</p>
        <button type="button" className={buttonStyles.default} onClick={() => call("988")}>
          Call 988
        </button>
      </Card>
      <Directory />
      <Card className="space-y-2 p-4 text-center">
        <h2 className="text-lg font-semibold">You Are Not Alone</h2>
        <p className="text-sm text-muted-foreground">
          These resources exist because people care about you. Reaching out for help is a sign of strength, not weakness. 💜
        </p>
      </Card>
    </div>
  );
}
