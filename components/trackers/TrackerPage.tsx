// A whole tracker page assembled from one config: the registry record, the
// definition, the entry form and the page's own texts, rules and item views.
// See README.md beside this file for how to build a new page on it.
import { useState, type ComponentType, type ReactNode } from "react";
import { useNavigate } from "react-router";
import { Loader2 } from "lucide-react";
import { Tabs } from "radix-ui";
import { Card } from "@/components/ui/Card";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { useShownDay } from "@/components/shell/useToday";
import { redFlagPanel, type RedFlagPanel as Panel } from "@/lib/trackers/definitions";
import type { EpisodeType, FormValues, TrackerDefinition } from "@/lib/trackers/definitions/shape";
import type { FormRules } from "@/lib/trackers/forms/editorForm";
import type { EntryFormSchema, FormState } from "@/lib/trackers/forms/schema";
import type { TrackerRecord } from "@/lib/trackers/registry";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { newestFirst, type EntryWindow } from "@/lib/trackers/entry-log";
import { AnalyticsTab, type AnalyticsConfig } from "./AnalyticsCards";
import { DateBar } from "./DateBar";
import { EmergencyCriteriaCard } from "./EmergencyCriteriaCard";
import { EntryHistory, type EntryItemProps, type HistoryConfig } from "./EntryHistory";
import { InlineEntryForm, type InlineConfig } from "./InlineEntryForm";
import type { SectionSlot } from "./SchemaForm";
import { TrackerDialog, type DialogTexts } from "./TrackerDialog";
import { StartCard, type StartTexts } from "./StartCard";
import { ShownEntry } from "./parts";
import { useEntryEditor, type EditorConfig, type EditorMessages } from "./useEntryEditor";
import { useTrackerEntries, type LoadFailure } from "./useTrackerEntries";
import { UnreadableRowsNote } from "@/components/ui/UnreadableRowsNote";

export type PageTexts = {
  icon?: ReactNode;
  title: string;
  subtitle: string;
  /** A line of the page's own under the subtitle (a pointer to a neighbouring tracker). */
  intro?: ReactNode;
  loading: string;
  /** The emergency card's heading, when not the 911 one. */
  emergencyTitle?: string;
  emergencyFooter?: string;
  tabsLabel: string;
  tabs: { add: string; history: string; analytics: string };
  /** A line under the tabs, on every tab. */
  tabsNote?: ReactNode;
  /** The type grid's card; pages with `start` have none. */
  typeCard?: {
    title: string;
    text?: string;
    /** Further types behind a toggle button under the card's own (skin's connective-tissue types). */
    more?: { icon: string; label: string; text: string; types: readonly EpisodeType[] };
  };
  /** A button under the type cards that opens a new entry on the form's own default type. */
  newButton?: string;
  /** Heading of the day's entries, followed by their count in parentheses; a function names the count itself. */
  dayHeading: string | ((count: number) => string);
  dialog: DialogTexts;
};

type RedFlagTexts = {
  input: (values: FormState) => FormValues;
  pastText: string;
  /** The panel's title, when not "🚨 Red flags detected". */
  heading?: string;
  nowLabel?: string;
  nowText?: string;
  pastLabel?: string;
  actionsHeading?: string;
  /** The panel's last line; "" for none. */
  footer?: string;
  /** Draws the panel in place of the standard red-flag box (a page whose panel reads differently). */
  View?: ComponentType<{ panel: Panel }>;
};

/** A dialog of its own for some episode types (the page's main dialog serves the others). */
export type PageDialog = {
  types: readonly string[];
  form: EntryFormSchema;
  rules?: FormRules;
  texts: DialogTexts;
  redFlags?: RedFlagTexts;
  /** Per section, what the schema cannot say; `change` lets a slot's own buttons set fields. */
  slots?: (values: FormState, change: (patch: FormState) => void) => Record<string, SectionSlot>;
};

export type TrackerPageConfig = {
  record: TrackerRecord;
  /** Pages whose entries have no types or red flags (measurement logs) need none. */
  definition?: TrackerDefinition;
  /** The dialog's form (pages with `inline` forms: the first of them). */
  form: EntryFormSchema;
  rules?: FormRules;
  /** How a loaded entry is held in memory (older shapes mapped to the current one). Keep it a module constant. */
  normalize?: (entry: TrackerEntry) => TrackerEntry;
  newId: (now: Date) => string;
  /** The entry field holding the type id (default `episodeType`). */
  typeField?: string;
  /** The day's entries newest first (default: in the order stored). */
  dayNewestFirst?: boolean;
  /** The live warning panel: which values the definition's rules read, and the page's own lines. */
  redFlags?: RedFlagTexts;
  /** Per section, what the schema cannot say; `change` lets a slot's own buttons set fields. */
  slots?: (values: FormState, change: (patch: FormState) => void) => Record<string, SectionSlot>;
  /** Dialogs of their own for some episode types. */
  dialogs?: readonly PageDialog[];
  /** False: the dialogs ask no date or time; a new entry is dated on the day shown, at the moment it is saved. */
  withWhen?: boolean;
  /** False keeps the dialog's save button disabled (a field the entry cannot go without). */
  canSave?: (values: FormState) => boolean;
  check?: EditorConfig["check"];
  finish?: EditorConfig["finish"];
  confirmDelete?: EditorConfig["confirmDelete"];
  afterSave?: EditorConfig["afterSave"];
  /** In place of the type grid: one button that opens the dialog, and the card of an empty day. */
  start?: StartTexts;
  /** In place of the type grid and the dialog: forms on the add tab itself; entries are added and deleted, never edited. */
  inline?: InlineConfig;
  /** The day's card stays, counting 0, on a day without entries (measurement logs keep it anyway). */
  dayCardWhenEmpty?: boolean;
  /** The day list shows at most this many entries, newest first. */
  dayLimit?: number;
  texts: PageTexts;
  messages: EditorMessages & { loadFailed: LoadFailure };
  /** "today": the add tab lists today's entries; "date-bar": a day picker chooses the day listed. */
  dayView?: "today" | "date-bar";
  /** With the date bar: whether a new entry starts on the selected day (default) or on today. */
  newEntryOn?: "selected-day" | "today";
  /** The History tab's window and type filter also choose what the Analytics tab counts. */
  sharedSelection?: boolean;
  /** Read the entries again whenever an AI client writes to this tracker. */
  reloadOnDataChange?: boolean;
  /** Cards of the add tab between the type card and the day's entries (links to other trackers). */
  extraCards?: ReactNode | ((view: { day: string; entries: TrackerEntry[]; reload: () => void }) => ReactNode);
  DayItem: ComponentType<EntryItemProps>;
  history: HistoryConfig;
  analytics: AnalyticsConfig;
  /** A fourth tab of the page's own after Analytics (a registry the entries draw on). */
  extraTab?: { value: string; label: string; content: ReactNode };
};

const TAB = "min-h-11 flex-1 rounded-md px-3 text-sm font-medium data-[state=active]:bg-background data-[state=active]:shadow";
const PICK = "min-h-11 rounded-md border border-border p-3 text-left hover:bg-accent focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring";
const asIs = (entry: TrackerEntry) => entry;
const NO_DEFINITION: TrackerDefinition = { EPISODE_TYPES: [], getEpisodeType: () => ({ id: "", name: "", icon: "", description: "" }) };

function Loading({ text }: { text: string }) {
  return (
    <Card className="flex items-center justify-center gap-2 p-8" role="status">
      <Loader2 aria-hidden className="h-5 w-5 animate-spin" />
      {text}
    </Card>
  );
}

function TypeButtons({ types, onPick }: { types: readonly EpisodeType[]; onPick: (id: string) => void }) {
  return (
    <div className="grid gap-2 sm:grid-cols-2">
      {types.map((type) => (
        <button key={type.id} type="button" className={PICK} onClick={() => onPick(type.id)}>
          <span className="font-medium">
            {type.icon} {type.name}
          </span>
          <span className="block text-xs text-muted-foreground">{type.description}</span>
        </button>
      ))}
    </div>
  );
}

function MoreTypes({ more, onPick }: { more: NonNullable<NonNullable<PageTexts["typeCard"]>["more"]>; onPick: (id: string) => void }) {
  const [open, setOpen] = useState(false);
  return (
    <>
      <button type="button" className={`${PICK} w-full`} aria-expanded={open} onClick={() => setOpen(!open)}>
        <span className="font-medium">
          <span aria-hidden>{more.icon}</span> {more.label}
        </span>
        <span className="block text-xs text-muted-foreground">{more.text}</span>
      </button>
      {open && <TypeButtons types={more.types} onPick={onPick} />}
    </>
  );
}

export function TrackerPage({ config }: { config: TrackerPageConfig }) {
  const { record, definition: def = NO_DEFINITION, texts } = config;
  const navigate = useNavigate();
  const { store, entries, unreadable, loading, canWrite, reload } = useTrackerEntries(record, config.normalize ?? asIs, config.messages.loadFailed, config.reloadOnDataChange);
  const [tab, setTab] = useState("add");
  const [window, setWindow] = useState<EntryWindow>(config.history.defaultWindow);
  const [type, setType] = useState("all");
  const { today, day, setDay } = useShownDay();
  const dayView = config.dayView ?? "today";
  const shownDay = dayView === "date-bar" ? day : today;
  const withWhen = config.withWhen !== false;
  const main: PageDialog = { types: [], form: config.form, rules: config.rules, texts: texts.dialog, redFlags: config.redFlags, slots: config.slots };
  const dialogs = config.dialogs ?? [];
  const pageDialogOf = (type: string) => dialogs.find((d) => d.types.includes(type)) ?? main;
  const editor = useEntryEditor(record, {
    schema: config.form,
    rules: config.rules,
    dialogFor: (type) => {
      const d = pageDialogOf(type);
      return { schema: d.form, rules: d.rules, withWhen };
    },
    newId: config.newId,
    messages: config.messages,
    store,
    canWrite,
    reload,
    newEntryDate: (dayView === "date-bar" && config.newEntryOn !== "today") || !withWhen || config.history.formDate ? day : undefined,
    check: config.check,
    finish: config.finish,
    confirmDelete: config.confirmDelete,
    afterSave: config.afterSave,
  });
  const shown = [main, ...dialogs].find((d) => d.form === editor.dialog.schema) ?? main;
  const pageForms = [config.form, ...dialogs.map((d) => d.form), ...(config.inline?.forms.map((f) => f.form) ?? [])];
  const redFlags = shown.redFlags;
  const panel = redFlags && ((values: FormState) => redFlagPanel(def, redFlags.input(values), redFlags));

  if (loading) return <Loading text={texts.loading} />;
  const typeField = config.typeField ?? "episodeType";
  const shared = config.sharedSelection ? { window, setWindow, type, setType } : undefined;
  const replace = (entry: TrackerEntry) => async (next: TrackerEntry) => {
    if (!canWrite()) return false;
    await store.update(entry, next);
    reload();
    return true;
  };
  const onDay = entries.filter((e) => e.date === shownDay);
  const ordered = config.dayNewestFirst || config.dayLimit ? newestFirst(onDay) : onDay;
  const dayEntries = config.dayLimit ? ordered.slice(0, config.dayLimit) : ordered;
  const dayHeading = typeof texts.dayHeading === "function" ? texts.dayHeading(onDay.length) : `${texts.dayHeading} (${onDay.length})`;
  const { DayItem, start, inline, texts: { typeCard } } = config;
  return (
    <div className="space-y-4">
      <header className="space-y-1">
        <h1 className="flex items-center gap-2 text-2xl font-bold">
          {texts.icon}
          {texts.title}
        </h1>
        <p className="text-muted-foreground">{texts.subtitle}</p>
        {texts.intro}
      </header>
      {record.emergencyKey && def.EMERGENCY_CRITERIA && (
        <EmergencyCriteriaCard storageKey={record.emergencyKey} criteria={def.EMERGENCY_CRITERIA} title={texts.emergencyTitle} footerNote={texts.emergencyFooter} />
      )}
      <Tabs.Root value={tab} onValueChange={setTab}>
        <Tabs.List aria-label={texts.tabsLabel} className="flex flex-wrap gap-1 rounded-lg bg-muted p-1">
          <Tabs.Trigger value="add" className={TAB}>{texts.tabs.add}</Tabs.Trigger>
          <Tabs.Trigger value="history" className={TAB}>{texts.tabs.history}</Tabs.Trigger>
          <Tabs.Trigger value="analytics" className={TAB}>{texts.tabs.analytics}</Tabs.Trigger>
          {config.extraTab && <Tabs.Trigger value={config.extraTab.value} className={TAB}>{config.extraTab.label}</Tabs.Trigger>}
        </Tabs.List>
        {texts.tabsNote && <p className="mt-3 text-xs text-muted-foreground">{texts.tabsNote}</p>}
        <UnreadableRowsNote count={unreadable} className="mt-3" />
        <Tabs.Content value="add" className="mt-4 space-y-4">
          {dayView === "date-bar" && (
            <Card className="p-4">
              <DateBar date={day} onChange={setDay} />
            </Card>
          )}
          {inline && (
            <InlineEntryForm {...inline} record={record} store={store} day={shownDay} newId={config.newId} messages={config.messages} canWrite={canWrite} reload={reload} />
          )}
          {start && <StartCard start={start} empty={onDay.length === 0} date={shownDay} onOpen={() => editor.openNew()} />}
          {typeCard && (
            <Card className="space-y-3 p-4">
              <h2 className="text-lg font-semibold">{typeCard.title}</h2>
              {typeCard.text && <p className="text-sm text-muted-foreground">{typeCard.text}</p>}
              <TypeButtons types={def.EPISODE_TYPES} onPick={(id) => editor.openNew({ [typeField]: id })} />
              {typeCard.more && <MoreTypes more={typeCard.more} onPick={(id) => editor.openNew({ [typeField]: id })} />}
              {texts.newButton && (
                <button type="button" className={`${buttonStyles.default} w-full`} onClick={() => editor.openNew()}>
                  {texts.newButton}
                </button>
              )}
            </Card>
          )}
          {typeof config.extraCards === "function" ? config.extraCards({ day: shownDay, entries: onDay, reload }) : config.extraCards}
          {(dayEntries.length > 0 || inline || config.dayCardWhenEmpty) && (
            <Card className="space-y-2 p-4">
              <h2 className="text-lg font-semibold">{dayHeading}</h2>
              <ul className="space-y-2">
                {dayEntries.map((entry) => (
                  <ShownEntry.Provider key={entry.id} value={entry}>
                    <DayItem entry={entry} onEdit={() => editor.openEdit(entry)} onDelete={() => void editor.remove(entry)} onReplace={replace(entry)} />
                  </ShownEntry.Provider>
                ))}
              </ul>
            </Card>
          )}
          {def.RELATED_TRACKERS && def.RELATED_TRACKERS.length > 0 && (
            <Card className="space-y-2 p-4">
              <h2 className="text-lg font-semibold">Related Trackers</h2>
              <div className="grid gap-2 sm:grid-cols-2">
                {def.RELATED_TRACKERS.map((t) => (
                  <button key={t.id} type="button" className="min-h-11 rounded-md border border-border p-3 text-left hover:bg-accent" onClick={() => navigate(t.path)}>
                    {t.icon} {t.name}
                    <span className="block text-xs text-muted-foreground">{t.description}</span>
                  </button>
                ))}
              </div>
            </Card>
          )}
        </Tabs.Content>
        <Tabs.Content value="history" className="mt-4">
          <EntryHistory {...config.history} shared={shared} day={{ date: day, setDate: setDay }} typeField={typeField} entries={entries} types={def.EPISODE_TYPES} onEdit={editor.openEdit} onDelete={(e) => void editor.remove(e)} onAddFirst={() => setTab("add")} />
        </Tabs.Content>
        <Tabs.Content value="analytics" className="mt-4">
          <AnalyticsTab {...config.analytics} entries={entries} forms={pageForms} shared={shared && { ...shared, typeField }} />
        </Tabs.Content>
        {config.extraTab && (
          <Tabs.Content value={config.extraTab.value} className="mt-4">
            {config.extraTab.content}
          </Tabs.Content>
        )}
      </Tabs.Root>
      {!inline && <TrackerDialog editor={editor} schema={shown.form} texts={shown.texts} redFlags={panel} redFlagView={redFlags?.View} slots={shown.slots} canSave={config.canSave} withWhen={withWhen} />}
    </div>
  );
}
