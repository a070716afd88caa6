import { Link } from "react-router";

export default function SettingsPage() {
  return (
    <section className="p-6" aria-labelledby="settings-title">
      <h1 id="settings-title" className="text-2xl font-semibold">
        Settings
      </h1>
      <Link className="mt-4 inline-block underline" to="/">
        Home
      </Link>
    </section>
  );
}
