import { useState } from "react";
import { Link, useSearchParams } from "react-router";
import { DataManagementDialog } from "@/components/backup/DataManagementDialog";

export default function SettingsPage() {
  const [params] = useSearchParams();
  const [dataOpen, setDataOpen] = useState(params.get("section") === "data");
  return (
    <section className="p-6" aria-labelledby="settings-title">
      <h1 id="settings-title" className="text-2xl font-semibold">
        Settings
      </h1>
      <button type="button" className="mt-4 block underline" onClick={() => setDataOpen(true)}>
        Data Management
      </button>
      <Link className="mt-4 block underline" to="/sync">
        Device Sync
      </Link>
      <Link className="mt-4 inline-block underline" to="/">
        Home
      </Link>
      {dataOpen && <DataManagementDialog onClose={() => setDataOpen(false)} />}
    </section>
  );
}
