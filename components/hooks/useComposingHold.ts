// A merge shown in a field being typed into waits while a word is being
// composed (a phone's keyboard, an input method): replacing the field's text
// then would cut the word off. `merged` shows it now or once the word is
// written; the handlers go on the field.
import { useCallback, useMemo, useRef } from "react";

export function useComposingHold(show: () => void) {
  const composing = useRef(false);
  const waiting = useRef(false);
  const latestShow = useRef(show);
  latestShow.current = show;
  const merged = useCallback(() => {
    waiting.current = composing.current;
    if (!composing.current) latestShow.current();
  }, []);
  const handlers = useMemo(
    () => ({
      onCompositionStart: () => {
        composing.current = true;
      },
      onCompositionEnd: () => {
        composing.current = false;
        // After the input that wrote the word, which the field's text takes first.
        if (waiting.current) setTimeout(merged, 0);
      },
    }),
    [merged],
  );
  return { merged, handlers };
}
