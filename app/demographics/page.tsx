import { useEffect, useRef, useState } from "react";
import { IdCard } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { BackLink } from "@/components/hubs/BackLink";
import { ContactsSection } from "@/components/records/demographics/ContactsSection";
import { InsuranceSection } from "@/components/records/demographics/InsuranceSection";
import { PageContainer } from "@/components/shell/PageContainer";
import { CheckBox, TextField } from "@/components/trackers/FormControls";
import { Card } from "@/components/ui/Card";
import { demographicsProblem, emptyDemographics, toForm, toRecord, type DemographicsForm } from "@/lib/records/demographics/demographics";
import { loadDemographics, saveDemographics } from "@/lib/records/demographics/storage";
import { changedRecord } from "@/lib/daily-data/recordChange";
import { onDataChanged } from "@/lib/store/changes";

const SAVED_MESSAGE_MS = 3_000;
type Status = "idle" | "saving" | "saved" | "failed";

export default function DemographicsPage() {
  const [form, setForm] = useState<DemographicsForm>(emptyDemographics);
  const [loaded, setLoaded] = useState(false);
  const [status, setStatus] = useState<Status>("idle");
  const [refusal, setRefusal] = useState("");
  const origin = useRef({ legacyMedical: false, hadPlans: false });
  // The record as the page last read or wrote it: a save stores the person's change from it, and a
  // merge that changes the record shows at once, keeping what was typed (changedRecord).
  const read = useRef<DemographicsForm>(emptyDemographics());
  const follow = (next: DemographicsForm, from = read.current) => {
    read.current = next;
    setForm((shown) => changedRecord(next, from, shown));
  };

  useEffect(() => {
    loadDemographics()
      .then((record) => {
        if (!record) return;
        const { form: loadedForm, legacyMedical } = toForm(record);
        origin.current = { legacyMedical, hadPlans: loadedForm.insuranceInfo.medicalPlans.length > 0 || !legacyMedical };
        read.current = loadedForm;
        setForm(loadedForm);
      })
      .catch((error: unknown) => console.error("Failed to load demographics:", error))
      .finally(() => setLoaded(true));
    return onDataChanged(() => {
      loadDemographics()
        .then((record) => record && follow(toForm(record).form))
        .catch((error: unknown) => console.error("Failed to load demographics:", error));
    });
  }, []);

  useEffect(() => {
    if (status !== "saved") return;
    const timer = setTimeout(() => setStatus("idle"), SAVED_MESSAGE_MS);
    return () => clearTimeout(timer);
  }, [status]);

  const save = async () => {
    const record = toRecord(form, origin.current);
    const problem = demographicsProblem(record);
    setRefusal(problem ?? "");
    if (problem) {
      setStatus("idle");
      return;
    }
    setStatus("saving");
    try {
      const written = await saveDemographics(record, undefined, toRecord(read.current, origin.current));
      // What was typed while the save ran stays on screen.
      follow(toForm(written).form, form);
      setStatus("saved");
    } catch (error) {
      console.error("Save failed:", error);
      setStatus("failed");
    }
  };

  const set = <K extends keyof DemographicsForm>(field: K) => (value: DemographicsForm[K]) => setForm((f) => ({ ...f, [field]: value }));
  const setAddress = (field: keyof DemographicsForm["address"]) => (value: string) => setForm((f) => ({ ...f, address: { ...f.address, [field]: value } }));

  if (!loaded) {
    return (
      <PageContainer currentPage="demographics">
        <div className="mx-auto mt-16 max-w-md text-center" role="status">
          <h1 className="text-2xl font-semibold">Loading Demographics...</h1>
          <p className="text-muted-foreground">Setting up your secure data storage</p>
        </div>
      </PageContainer>
    );
  }

  return (
    <PageContainer currentPage="demographics">
      <form
        className="mx-auto max-w-[56rem] space-y-6"
        onSubmit={(e) => {
          e.preventDefault();
          void save();
        }}
      >
        <header>
          <h1 className="flex items-center gap-2 text-3xl font-bold">
            <IdCard aria-hidden className="h-8 w-8 text-primary" /> Demographics & Emergency Info
          </h1>
          <p className="text-muted-foreground">Store your personal information and emergency contacts for easy access and clinical exports.</p>
        </header>
        <Card className="space-y-3 p-5">
          <h2 className="text-xl font-semibold">Personal Information</h2>
          <div className="grid gap-3 sm:grid-cols-2">
            <TextField label="Legal Name *" value={form.legalName} onChange={set("legalName")} placeholder="Full legal name" />
            <TextField label="Preferred Name" value={form.preferredName} onChange={set("preferredName")} placeholder="What you'd like to be called" />
            <TextField type="date" label="Date of Birth" value={form.dateOfBirth} onChange={set("dateOfBirth")} />
          </div>
          <CheckBox label="Hide legal name in app interface" checked={form.hideLegalName} onChange={set("hideLegalName")} />
        </Card>
        <Card className="space-y-3 p-5">
          <h2 className="text-xl font-semibold">Contact Information</h2>
          <TextField label="Street Address" value={form.address.street} onChange={setAddress("street")} placeholder="123 Main Street" />
          <div className="grid gap-3 sm:grid-cols-3">
            <TextField label="City" value={form.address.city} onChange={setAddress("city")} />
            <TextField label="State" value={form.address.state} onChange={setAddress("state")} />
            <TextField label="ZIP Code" value={form.address.zipCode} onChange={setAddress("zipCode")} placeholder="12345" />
          </div>
          <div className="grid gap-3 sm:grid-cols-2">
            <TextField type="tel" label="Phone Number" value={form.phone} onChange={set("phone")} placeholder="(555) 123-4567" />
            <TextField type="email" label="Email Address" value={form.email} onChange={set("email")} />
          </div>
        </Card>
        <ContactsSection contacts={form.emergencyContacts} onChange={set("emergencyContacts")} />
        <InsuranceSection info={form.insuranceInfo} onChange={set("insuranceInfo")} />
        <div className="flex flex-wrap items-center gap-3">
          <button type="submit" className={buttonStyles.default} disabled={status === "saving"}>
            {status === "saving" ? "Saving..." : "Save Demographics"}
          </button>
          {status === "saved" && (
            <p role="status" className="text-sm font-medium text-green-800">
              Saved successfully!
            </p>
          )}
          {refusal && (
            <p role="alert" className="text-sm font-medium text-destructive">
              {refusal}
            </p>
          )}
          {status === "failed" && (
            <p role="alert" className="text-sm font-medium text-destructive">
              Save failed. Please try again.
            </p>
          )}
        </div>
        <BackLink text="← Back to Manage" to="/manage" />
      </form>
    </PageContainer>
  );
}
