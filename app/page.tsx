import { Link } from "react-router";

export default function HomePage() {
  return (
    <section className="p-6" aria-labelledby="home-title">
      <h1 id="home-title" className="text-2xl font-semibold">
        Quorvane
      </h1>
      <p className="mt-2">Your health records, kept on your own devices.</p>
      <Link className="mt-4 inline-block underline" to="/settings">
        Settings
      </Link>
    </section>
  );
}
