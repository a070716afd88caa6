// The History list draws its entries a page at a time: years of daily logs
// would otherwise be drawn all at once when the tab opens. The next page comes
// when the end of the list scrolls near, or from the button after the list.
import { useCallback, useEffect, useRef, useState, type ReactNode, type RefObject } from "react";
import { buttonStyles } from "@/components/feedback/buttonStyles";

export const HISTORY_PAGE = 50;

/**
 * How many entries the list draws, and `more` to draw the next page. A new
 * `selection` (window or filters) starts again from the first page.
 */
export function usePagedCount(selection: string) {
  const [paged, setPaged] = useState({ selection, limit: HISTORY_PAGE });
  const limit = paged.selection === selection ? paged.limit : HISTORY_PAGE;
  const more = useCallback(() => setPaged({ selection, limit: limit + HISTORY_PAGE }), [selection, limit]);
  return { limit, more };
}

/** The first whole date groups holding `limit` entries or just over (at least one group). */
export function firstGroups<T>(groups: readonly [string, T[]][], limit: number): [string, T[]][] {
  let count = 0;
  let taken = 0;
  while (taken < groups.length && count < limit) count += groups[taken++][1].length;
  return groups.slice(0, taken);
}

type Props = {
  onMore: () => void;
  /** True when the next page holds everything left: the button goes away, so focus moves to `list`. */
  drawsRest: boolean;
  list: RefObject<HTMLElement | null>;
};

/** The sentinel and the "Show older entries" button after a list that has more to draw. */
export function MoreEntries({ onMore, drawsRest, list }: Props) {
  const sentinel = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const target = sentinel.current;
    // Without an observer (older engines, test DOMs) the button alone draws more.
    if (!target || typeof IntersectionObserver === "undefined") return;
    const observer = new IntersectionObserver((seen) => seen.some((s) => s.isIntersecting) && onMore(), { rootMargin: "400px 0px" });
    observer.observe(target);
    return () => observer.disconnect();
  }, [onMore]);
  const click = () => {
    if (drawsRest) list.current?.focus({ preventScroll: true });
    onMore();
  };
  return (
    <div ref={sentinel} className="pt-2 text-center">
      <button type="button" className={buttonStyles.outline} onClick={click}>
        Show older entries
      </button>
    </div>
  );
}

/**
 * A flat list drawn a page at a time: the entries to draw, and the button (or
 * null) to put after them inside the element `list` is set on, which takes
 * focus (give it tabIndex -1) when the last page is drawn.
 */
export function usePagedList<T>(items: readonly T[], selection = "") {
  const { limit, more } = usePagedCount(selection);
  const list = useRef<HTMLDivElement>(null);
  const button: ReactNode = items.length > limit ? <MoreEntries onMore={more} drawsRest={items.length <= limit + HISTORY_PAGE} list={list} /> : null;
  return { drawn: items.slice(0, limit), button, list };
}
