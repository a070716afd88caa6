import { useState } from "react";
import { clockTextOf } from "@/lib/records/medications/calendarEvents";
import { INPUT } from "./fields";

// Dose times as 12-hour clock texts, each once.
export function DoseTimesField({ times, onChange }: { times: string[]; onChange: (times: string[]) => void }) {
  const [input, setInput] = useState("08:00");
  const add = () => {
    const text = clockTextOf(input);
    if (text && !times.includes(text)) onChange([...times, text]);
  };
  return (
    <div className="space-y-2 text-sm">
      <p className="font-medium">Remind me to take this?</p>
      <div className="flex flex-wrap items-center gap-2">
        <input type="time" aria-label="New dose time" className={`${INPUT} w-36 border-input`} value={input} onChange={(e) => setInput(e.target.value)} />
        <button type="button" className="min-h-11 rounded-md border border-input px-3 font-medium hover:bg-accent" onClick={add}>
          + Add time
        </button>
      </div>
      {times.length > 0 ? (
        <ul className="flex flex-wrap gap-2" aria-label="Dose times">
          {times.map((time) => (
            <li key={time} className="inline-flex items-center gap-1 rounded-full bg-secondary px-3 py-1 text-secondary-foreground">
              ⏰ {time}
              <button
                type="button"
                aria-label={`Remove dose time ${time}`}
                className="min-h-6 min-w-6 rounded-full hover:bg-accent"
                onClick={() => onChange(times.filter((t) => t !== time))}
              >
                ×
              </button>
            </li>
          ))}
        </ul>
      ) : (
        <p className="text-xs text-muted-foreground">
          Add one or more times you take it. A medication with two times shows up in two daily slots, each with its own taken check.
        </p>
      )}
    </div>
  );
}
