import { useState, type FormEvent } from "react";
import { useUser } from "./UserProvider";

export function LoginScreen() {
  const { login } = useUser();
  const [pin, setPin] = useState("");
  const [error, setError] = useState("");
  const [busy, setBusy] = useState(false);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    const trimmed = pin.trim();
    if (!trimmed) return setError("Please enter a PIN");
    if (trimmed.length < 4) return setError("PIN must be at least 4 characters");
    setError("");
    setBusy(true);
    try {
      await login(trimmed);
    } catch (caught) {
      setError(caught instanceof Error ? caught.message : String(caught));
    } finally {
      setBusy(false);
    }
  };

  return (
    <form onSubmit={submit} className="mx-auto mt-24 grid max-w-sm gap-4 p-6">
      <h1 className="text-2xl font-semibold">🔐 Quorvane Center</h1>
      <input
        type="password"
        value={pin}
        maxLength={20}
        autoFocus
        placeholder="Enter your PIN"
        aria-label="PIN"
        onChange={(event) => {
          setPin(event.target.value);
          setError("");
        }}
      />
      {error && <p role="alert">{error}</p>}
      <button type="submit" disabled={busy}>
        🚀 Launch Quorvane Center
      </button>
    </form>
  );
}
