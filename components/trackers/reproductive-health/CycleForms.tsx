// The two day forms of the reproductive-health page. Both edit the same day
// object and save it whole; nothing is stored until a save button is pressed.
import type { ReactNode } from "react";
import { Card } from "@/components/ui/Card";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import * as def from "@/lib/trackers/definitions/reproductive-health";
import type { CycleDay } from "@/lib/trackers/definitions/reproductive-health";
import { ButtonChoice, CheckBox, CheckList, NumberField, TextField } from "../FormControls";
import { SeverityScale } from "../SeverityScale";
import { TagInput } from "../TagInput";

export type CycleFormProps = {
  formData: CycleDay;
  updateFormData: (patch: Partial<CycleDay>) => void;
  onSave: () => void;
  isLoading: boolean;
};

function Block({ title, text, children }: { title: string; text: string; children: ReactNode }) {
  return (
    <Card className="space-y-3 p-4">
      <header>
        <h2 className="font-semibold">{title}</h2>
        <p className="text-sm text-muted-foreground">{text}</p>
      </header>
      {children}
    </Card>
  );
}

const plain = (values: readonly string[]) => values.map((v) => ({ value: v, label: v }));
const Note = ({ children }: { children: ReactNode }) => <p className="text-xs text-muted-foreground">{children}</p>;

/** A scale with its two end words and the current reading under it. */
function ScaleWithEnds({ low, high, reading, children }: { low: string; high: string; reading: string; children: ReactNode }) {
  return (
    <>
      {children}
      <p className="flex justify-between text-xs text-muted-foreground">
        <span>{low}</span>
        <span className="font-medium text-foreground">{reading}</span>
        <span>{high}</span>
      </p>
    </>
  );
}

function SaveButton({ onSave, isLoading, label }: { onSave: () => void; isLoading: boolean; label: string }) {
  return (
    <button type="button" className={`${buttonStyles.default} w-full`} disabled={isLoading} onClick={onSave}>
      {isLoading ? "Saving..." : label}
    </button>
  );
}

function Tags({ formData, updateFormData, placeholder }: Pick<CycleFormProps, "formData" | "updateFormData"> & { placeholder: string }) {
  return <TagInput value={formData.tags} placeholder={placeholder} onChange={(tags) => updateFormData({ tags })} />;
}

type Texts = { title: string; text: string; placeholder: string };

/** The notes field both forms share (one `notes` per day). */
function NotesBlock({ formData, updateFormData, title, text, placeholder }: Pick<CycleFormProps, "formData" | "updateFormData"> & Texts) {
  return (
    <Block title={title} text={text}>
      <TextField label="Notes" rows={4} value={formData.notes} placeholder={placeholder} onChange={(notes) => updateFormData({ notes })} />
    </Block>
  );
}

export function MenstrualForm({ formData, updateFormData, onSave, isLoading }: CycleFormProps) {
  return (
    <div className="space-y-4">
      <Block title="📅 Last Menstrual Period (LMP)" text="When did your last period start? This helps calculate your cycle day.">
        <TextField label="Date of LMP" type="date" value={formData.lmpDate ?? ""} onChange={(v) => updateFormData({ lmpDate: v || null })} />
        <Note>💡 Update this when your next period starts</Note>
      </Block>
      <Block title="🩸 Flow Level" text="Track your menstrual flow intensity">
        <ButtonChoice label="Flow" value={formData.flow} options={def.FLOW_LEVELS.map((f) => ({ value: f.value, label: `${f.emoji} ${f.label}` }))} onChange={(flow) => updateFormData({ flow })} />
      </Block>
      <Block title="💢 Pain Level" text="Rate your menstrual pain from 0 (none) to 10 (severe)">
        <ScaleWithEnds low="No pain" high="Severe pain" reading={`Pain Level: ${formData.pain}/10`}>
          <SeverityScale title="Pain" voiceSlot="menstrual:pain" value={formData.pain} onChange={(v) => updateFormData({ pain: v ?? 0 })} />
        </ScaleWithEnds>
      </Block>
      <Block title="😊 Mood & Emotions" text="Select all moods that apply to you today">
        <CheckList legend="Moods" options={plain(def.CYCLE_MOODS)} value={formData.mood} onChange={(mood) => updateFormData({ mood })} />
      </Block>
      <Block title="🤒 Symptoms" text="Track any symptoms you're experiencing">
        <CheckList legend="Symptoms" options={plain(def.CYCLE_SYMPTOMS)} value={formData.symptoms} onChange={(symptoms) => updateFormData({ symptoms })} />
      </Block>
      <Block title="🔥 Libido Level" text="Libido tracking">
        <ScaleWithEnds low="No libido" high="High libido" reading={`Libido Level: ${formData.libido}/10`}>
          <SeverityScale title="Libido" allowNone={false} label={(v) => def.LIBIDO_LABELS[v] ?? String(v)} value={formData.libido} onChange={(v) => updateFormData({ libido: v ?? 0 })} />
        </ScaleWithEnds>
      </Block>
      <NotesBlock formData={formData} updateFormData={updateFormData} title="📝 Notes & Observations" text="Add any additional notes about your menstrual cycle" placeholder="How are you feeling today? Any patterns you've noticed? The cycle goblins want to know! 🧚‍♀️" />
      <Block title="🏷️ Custom Tags" text="Add custom tags to categorize this entry">
        <Tags formData={formData} updateFormData={updateFormData} placeholder="Add tags like 'heavy-day', 'pms', 'cramps'..." />
      </Block>
      <SaveButton onSave={onSave} isLoading={isLoading} label="💾 Save Menstrual Entry" />
    </div>
  );
}

const withNone = (options: readonly { value: string; label: string }[], none: string) => [...options, { value: "", label: none }];

/** The fertility form; the temperature box holds what was typed (`bbtText`), which the page reads on save. */
export function FertilityForm({ formData, updateFormData, onSave, isLoading, bbtText, onBbtText }: CycleFormProps & { bbtText: string; onBbtText: (text: string) => void }) {
  return (
    <div className="space-y-4">
      <Block title="🌡️ Temperature & Fluid" text="Core fertility tracking data">
        <NumberField
          label="Basal Body Temperature (BBT) °F"
          value={bbtText}
          placeholder="98.6"
          hint="📈 Temperature typically rises after ovulation"
          onChange={onBbtText}
        />
        <ButtonChoice label="Cervical Fluid" value={formData.cervicalFluid ?? ""} options={withNone(def.CERVICAL_FLUIDS, "None noted")} onChange={(v) => updateFormData({ cervicalFluid: v })} />
        <Note>💡 Egg-white consistency often indicates peak fertility</Note>
      </Block>
      <Block title="🔬 Ferning & OPK" text="Track saliva ferning patterns and ovulation tests">
        <ButtonChoice label="Saliva Ferning Pattern" value={formData.ferning ?? ""} options={def.FERNING_PATTERNS} onChange={(ferning) => updateFormData({ ferning })} />
        <ButtonChoice label="Ovulation Predictor Kit (OPK)" value={formData.opk ?? ""} options={withNone(def.OPK_RESULTS, "Not tested")} onChange={(v) => updateFormData({ opk: v || null })} />
        <Note>🎯 Peak result indicates ovulation is likely within 12-36 hours</Note>
      </Block>
      <NotesBlock formData={formData} updateFormData={updateFormData} title="📝 Fertility Notes" text="Any fertility observations, patterns, or thoughts" placeholder="Any fertility signs, patterns, or observations? The fertility fairies are listening! 🧚‍♀️✨" />
      <Block title="🌺 Symptoms & Tags" text="Track fertility symptoms and add custom tags">
        <CheckList legend="Fertility Symptoms" options={plain(def.FERTILITY_SYMPTOMS)} value={formData.fertilitySymptoms} onChange={(fertilitySymptoms) => updateFormData({ fertilitySymptoms })} />
        <p className="text-sm font-medium">Custom Tags</p>
        <Tags formData={formData} updateFormData={updateFormData} placeholder="Add tags like 'ovulation', 'fertile-window', 'ttc'..." />
      </Block>
      <CheckBox label="Conception opportunity" checked={formData.spermEggExposure} onChange={(spermEggExposure) => updateFormData({ spermEggExposure })} />
      <SaveButton onSave={onSave} isLoading={isLoading} label="🌺 Save Fertility Entry" />
    </div>
  );
}
