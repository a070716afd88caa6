// The user's stored date of birth, read while `active` (an entry dialog is
// open) so that an entry dated before it is refused. `birthDate` is undefined
// until read, or when none is stored or it cannot be read; a save awaits
// `settled()` so that it never runs ahead of the read.
import { useEffect, useRef, useState } from "react";
import { storedBirthDate } from "@/lib/records/demographics/storage";

export function useBirthDate(active: boolean) {
  const [birthDate, setBirthDate] = useState<string>();
  const reading = useRef<Promise<string | undefined>>(undefined);
  useEffect(() => {
    if (!active) return;
    let live = true;
    const read = storedBirthDate().catch((error: unknown) => {
      console.error("Failed to read the date of birth:", error);
      return undefined;
    });
    reading.current = read;
    void read.then((date) => live && setBirthDate(date));
    return () => {
      live = false;
      reading.current = undefined;
    };
  }, [active]);
  return { birthDate, settled: () => reading.current ?? Promise.resolve(birthDate) };
}
