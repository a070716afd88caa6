// The weather and environment page: the chosen day's weather and allergen
// entries, their dialogs, a week of history and the analytics.
import { useCallback, useEffect, useState } from "react";
import { Pencil, Trash2 } from "lucide-react";
import { Tabs } from "radix-ui";
import { Card } from "@/components/ui/Card";
import { toast } from "@/components/feedback";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { useUser } from "@/components/AppWrapper/UserProvider";
import { useShownDay } from "@/components/shell/useToday";
import { celebrateSave } from "@/lib/trackers/celebrate";
import { formFromEntry, type FormState } from "@/lib/trackers/forms/schema";
import { ALLERGEN_FORM, WEATHER_FORM } from "@/lib/trackers/forms/weather";
import { TRACKERS } from "@/lib/trackers/registry";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { addEntry, deleteEntry, editEntry, formatImpact, IMPACT_ANCHORS, loadDayEntries, readWindow, normalizeImpact, severityColor, typesOf, weatherType, type EnvKind } from "@/lib/trackers/weather-log";
import { DateBar } from "../DateBar";
import { Badge } from "../parts";
import { AllergenHistory, WeatherAnalytics, WeatherHistory } from "./EnvironmentAnalytics";
import { EnvironmentDialog } from "./EnvironmentDialog";
import { UnreadableRowsNote } from "@/components/ui/UnreadableRowsNote";

const TAB = "min-h-11 flex-1 rounded-md px-3 text-sm font-medium data-[state=active]:bg-background data-[state=active]:shadow";
const celebrationId = TRACKERS["weather-environment"].celebrationId;

type Toasts = { added: [string, string]; updated: [string, string]; deleted: [string, string]; failAdd: string; failUpdate: string; failDelete: string };
const TOASTS: Record<EnvKind, Toasts> = {
  weather: {
    added: ["🌤️ Weather entry saved!", "Weather impact tracked successfully"],
    updated: ["🌤️ Weather entry updated!", "Changes saved successfully"],
    deleted: ["🗑️ Weather entry deleted", "Entry removed successfully"],
    failAdd: "Error saving weather entry",
    failUpdate: "Error updating weather entry",
    failDelete: "Error deleting weather entry",
  },
  "environmental-allergens": {
    added: ["🌿 Allergen entry saved!", "Environmental allergen tracked successfully"],
    updated: ["🌿 Allergen entry updated!", "Changes saved successfully"],
    deleted: ["🗑️ Allergen entry deleted", "Entry removed successfully"],
    failAdd: "Error saving allergen entry",
    failUpdate: "Error updating allergen entry",
    failDelete: "Error deleting allergen entry",
  },
};

/** A weather entry's form: an older single type and a labelled impact read in today's shape. */
const weatherForm = (entry: TrackerEntry): FormState => {
  const impact = normalizeImpact(entry.impact);
  return { ...formFromEntry(WEATHER_FORM, entry), weatherTypes: typesOf(entry), impact: impact || undefined };
};

const weatherCheck = (v: Record<string, unknown>) => (Array.isArray(v.weatherTypes) && v.weatherTypes.length > 0 ? null : "Please select at least one weather type");
const allergenCheck = (v: Record<string, unknown>) => (typeof v.allergenName === "string" && v.allergenName.trim() ? null : "Please enter an allergen name");

function ImpactFooter({ values }: { values: FormState }) {
  return (
    <div className="space-y-1 text-xs text-muted-foreground">
      <p className="flex justify-between">
        {IMPACT_ANCHORS.map((a) => (
          <span key={a.value}>
            {a.value} {a.label}
          </span>
        ))}
      </p>
      {values.impact === undefined && <p>Leave it untouched if you didn't track impact — that records “not recorded,” not “no impact.”</p>}
      {Array.isArray(values.weatherTypes) && values.weatherTypes.length > 0 && <p>Selected: {values.weatherTypes.join(", ")}</p>}
    </div>
  );
}

type Editing = { kind: EnvKind; entry: TrackerEntry | null } | null;
const tagLine = (tags: unknown) => (Array.isArray(tags) && tags.length ? tags.map((t) => `#${String(t)}`).join(" ") : "");

export function WeatherEnvironmentTracker({ selectedDate }: { selectedDate?: string }) {
  const { userPin } = useUser();
  const { day: date, setDay: setDate } = useShownDay(selectedDate);
  const [tab, setTab] = useState("weather");
  const [lists, setLists] = useState<Record<EnvKind, TrackerEntry[]>>({ weather: [], "environmental-allergens": [] });
  const [week, setWeek] = useState<Record<EnvKind, TrackerEntry[]>>({ weather: [], "environmental-allergens": [] });
  const [unreadable, setUnreadable] = useState(0);
  const [editing, setEditing] = useState<Editing>(null);
  const [refresh, setRefresh] = useState(0);

  const reload = useCallback(async () => {
    try {
      const [weather, allergens] = await Promise.all([loadDayEntries("weather", date), loadDayEntries("environmental-allergens", date)]);
      setLists({ weather, "environmental-allergens": allergens });
    } catch (error) {
      console.error("🚨 Failed to load weather/allergen entries:", error);
      setLists({ weather: [], "environmental-allergens": [] });
    }
    try {
      const [weather, allergens] = await Promise.all([readWindow("weather", 7), readWindow("environmental-allergens", 7)]);
      setWeek({ weather: weather.records, "environmental-allergens": allergens.records });
      setUnreadable(weather.unreadable + allergens.unreadable);
    } catch (error) {
      console.error("🚨 Failed to load weather/allergen entries:", error);
    }
  }, [date]);
  useEffect(() => void reload(), [reload]);

  const afterWrite = () => {
    void reload();
    setRefresh((n) => n + 1);
  };

  const save = async (kind: EnvKind, values: Record<string, unknown>): Promise<boolean> => {
    const previous = editing?.entry ?? null;
    const t = TOASTS[kind];
    try {
      if (previous && typeof previous.timestamp === "string") {
        const overlay = kind === "weather" ? { weatherTypes: values.weatherTypes, impact: values.impact, description: values.description ?? "", tags: values.tags ?? [] } : values;
        await editEntry(kind, date, previous.timestamp, overlay);
      } else {
        await addEntry(kind, date, kind === "weather" ? { description: "", tags: [], ...values } : { symptoms: [], tags: [], ...values });
        celebrateSave(celebrationId, userPin);
      }
    } catch (error) {
      console.error(previous ? t.failUpdate : t.failAdd, error);
      toast({ title: previous ? t.failUpdate : t.failAdd, description: "Please try again", variant: "destructive" });
      return false;
    }
    const [title, description] = previous ? t.updated : t.added;
    toast({ title, description });
    afterWrite();
    return true;
  };

  const remove = async (kind: EnvKind, entry: TrackerEntry) => {
    const t = TOASTS[kind];
    try {
      await deleteEntry(kind, date, String(entry.timestamp));
    } catch (error) {
      console.error(t.failDelete, error);
      toast({ title: t.failDelete, description: "Please try again", variant: "destructive" });
      return;
    }
    toast({ title: t.deleted[0], description: t.deleted[1] });
    afterWrite();
  };

  const buttons = (kind: EnvKind, entry: TrackerEntry, name: string) => (
    <span className="ml-auto flex gap-1">
      <button type="button" className={buttonStyles.ghost} aria-label={`Edit ${name}`} onClick={() => setEditing({ kind, entry })}>
        <Pencil aria-hidden className="h-4 w-4" />
      </button>
      <button type="button" className={buttonStyles.ghost} aria-label={`Delete ${name}`} onClick={() => void remove(kind, entry)}>
        <Trash2 aria-hidden className="h-4 w-4" />
      </button>
    </span>
  );

  return (
    <div className="space-y-4 p-6">
      <header className="space-y-1">
        <h1 className="text-2xl font-bold">Weather & Environment</h1>
        <p className="text-muted-foreground">Track weather patterns and environmental allergens</p>
      </header>
      <Card className="p-4">
        <DateBar date={date} onChange={setDate} />
      </Card>
      <Tabs.Root value={tab} onValueChange={setTab}>
        <Tabs.List aria-label="Weather and environment" className="flex flex-wrap gap-1 rounded-lg bg-muted p-1">
          <Tabs.Trigger value="weather" className={TAB}>Weather</Tabs.Trigger>
          <Tabs.Trigger value="allergens" className={TAB}>Allergens</Tabs.Trigger>
          <Tabs.Trigger value="history" className={TAB}>History</Tabs.Trigger>
          <Tabs.Trigger value="analytics" className={TAB}>Analytics</Tabs.Trigger>
        </Tabs.List>
        <UnreadableRowsNote count={unreadable} className="mt-3" />
        <Tabs.Content value="weather" className="mt-4 space-y-4">
          <Card className="space-y-2 p-4">
            <h2 className="font-semibold">Weather Tracking</h2>
            <p className="text-sm text-muted-foreground">Record weather conditions and their impact on your health</p>
            <button type="button" className={buttonStyles.default} onClick={() => setEditing({ kind: "weather", entry: null })}>
              Add Weather Entry
            </button>
          </Card>
          <Card className="space-y-2 p-4">
            <h2 className="font-semibold">Today's Weather Entries</h2>
            {lists.weather.length === 0 ? (
              <p className="text-sm text-muted-foreground">No weather entries for today. Add one to start tracking!</p>
            ) : (
              <ul className="space-y-2">
                {lists.weather.map((e) => (
                  <li key={String(e.timestamp)} className="space-y-1 rounded-md border border-border p-3 text-sm">
                    <div className="flex flex-wrap items-center gap-1">
                      {typesOf(e).map((t) => (
                        <Badge key={t}>
                          {weatherType(t).icon} {t}
                        </Badge>
                      ))}
                      {buttons("weather", e, `weather entry ${typesOf(e).join(", ")}`)}
                    </div>
                    <p>
                      Impact: <strong>{formatImpact(e.impact)}</strong>
                    </p>
                    {typeof e.description === "string" && e.description && <p>{e.description}</p>}
                    {tagLine(e.tags) && <p className="text-xs text-muted-foreground">{tagLine(e.tags)}</p>}
                  </li>
                ))}
              </ul>
            )}
          </Card>
        </Tabs.Content>
        <Tabs.Content value="allergens" className="mt-4 space-y-4">
          <Card className="space-y-2 p-4">
            <h2 className="font-semibold">Environmental Allergens</h2>
            <p className="text-sm text-muted-foreground">Track allergen exposure and symptoms</p>
            <button type="button" className={buttonStyles.default} onClick={() => setEditing({ kind: "environmental-allergens", entry: null })}>
              Add Allergen Entry
            </button>
          </Card>
          <Card className="space-y-2 p-4">
            <h2 className="font-semibold">Today's Allergen Entries</h2>
            {lists["environmental-allergens"].length === 0 ? (
              <p className="text-sm text-muted-foreground">No allergen entries for today. Add one to start tracking!</p>
            ) : (
              <ul className="space-y-2">
                {lists["environmental-allergens"].map((e) => {
                  const symptoms = Array.isArray(e.symptoms) ? e.symptoms.map(String) : [];
                  return (
                    <li key={String(e.timestamp)} className="space-y-1 rounded-md border border-border p-3 text-sm">
                      <div className="flex flex-wrap items-center gap-2">
                        <span className="font-medium">{String(e.allergenType ?? "")}</span>
                        <span style={{ color: severityColor(e.severity) }}>{String(e.severity ?? "")}</span>
                        {buttons("environmental-allergens", e, `allergen entry ${String(e.allergenName ?? "")}`)}
                      </div>
                      <p>{String(e.allergenName ?? "")}</p>
                      {symptoms.length > 0 && (
                        <p>
                          Symptoms: {symptoms.slice(0, 3).join(", ")}
                          {symptoms.length > 3 && ` +${symptoms.length - 3} more`}
                        </p>
                      )}
                      {typeof e.location === "string" && e.location && <p>Location: {e.location}</p>}
                      {tagLine(e.tags) && <p className="text-xs text-muted-foreground">{tagLine(e.tags)}</p>}
                    </li>
                  );
                })}
              </ul>
            )}
          </Card>
        </Tabs.Content>
        <Tabs.Content value="history" className="mt-4 grid gap-4 sm:grid-cols-2">
          <WeatherHistory entries={week.weather} />
          <AllergenHistory entries={week["environmental-allergens"]} />
        </Tabs.Content>
        <Tabs.Content value="analytics" className="mt-4">
          <WeatherAnalytics refresh={refresh} />
        </Tabs.Content>
      </Tabs.Root>
      <EnvironmentDialog
        isOpen={editing?.kind === "weather"}
        onClose={() => setEditing(null)}
        onSave={(v) => save("weather", v)}
        initialData={editing?.kind === "weather" ? editing.entry : null}
        isEditing={!!editing?.entry}
        schema={WEATHER_FORM}
        formOf={weatherForm}
        check={weatherCheck}
        footer={(values) => <ImpactFooter values={values} />}
        texts={{ addTitle: "Add Weather Entry", addText: "Track how today's weather is affecting you", editTitle: "Edit Weather Entry", editText: "Update your weather tracking entry", save: "Save Weather Entry", update: "Update Weather Entry" }}
      />
      <EnvironmentDialog
        isOpen={editing?.kind === "environmental-allergens"}
        onClose={() => setEditing(null)}
        onSave={(v) => save("environmental-allergens", v)}
        initialData={editing?.kind === "environmental-allergens" ? editing.entry : null}
        isEditing={!!editing?.entry}
        schema={ALLERGEN_FORM}
        check={allergenCheck}
        texts={{
          addTitle: "Add Environmental Allergen Entry",
          addText: "Track environmental allergen reactions and symptoms",
          editTitle: "Edit Environmental Allergen Entry",
          editText: "Update your environmental allergen reaction",
          save: "Save Allergen Entry",
          update: "Update Allergen Entry",
        }}
      />
    </div>
  );
}
