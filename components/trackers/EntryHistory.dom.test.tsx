// @vitest-environment happy-dom
import { afterEach, describe, expect, it } from "vitest";
import { cleanup, render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { formatLocalDate } from "@/lib/store";
import type { TrackerEntry } from "@/lib/trackers/storage";
import { EntryHistory, type EntryItemProps } from "./EntryHistory";
import { EntryIconButtons } from "./parts";

afterEach(cleanup);

const DAY_MS = 86_400_000;
const TYPES = [
  { id: "a", name: "A", icon: "🅰" },
  { id: "b", name: "B", icon: "🅱" },
] as never;

/** 120 entries, `perDay` to a day going back from today, types a and b in turn. */
const entries = (perDay: number): TrackerEntry[] =>
  Array.from({ length: 120 }, (_, i) => {
    const at = new Date(Date.now() - Math.floor(i / perDay) * DAY_MS);
    return { id: `e${i}`, date: formatLocalDate(at), timestamp: at.toISOString(), episodeType: i % 2 ? "b" : "a" };
  });

const Item = ({ entry }: EntryItemProps) => <li data-testid="item">{entry.id}</li>;
const Summary = ({ entries: all }: { entries: TrackerEntry[] }) => <p>Summary over {all.length}</p>;

function open(perDay: number, groupByDate = false) {
  render(
    <EntryHistory
      entries={entries(perDay)}
      typeField="episodeType"
      types={TYPES}
      defaultWindow={null}
      groupByDate={groupByDate}
      heading={(n) => `${n} entries`}
      empty={{ text: "Nothing yet" }}
      noMatch="No match"
      Summary={Summary}
      Item={Item}
      onEdit={() => {}}
      onDelete={() => {}}
      onAddFirst={() => {}}
    />,
  );
}

const drawn = () => screen.queryAllByTestId("item").length;
const more = () => screen.queryByRole("button", { name: "Show older entries" });

describe("the History list draws a page at a time", () => {
  it.each([
    ["one list", 1, false, [50, 100, 120]],
    ["whole date groups", 3, true, [51, 102, 120]],
  ])("%s: the summary and heading count all, the button draws the rest page by page", async (_, perDay, grouped, pages) => {
    const user = userEvent.setup();
    open(perDay, grouped);
    expect(screen.getByText("Summary over 120")).toBeTruthy();
    expect(screen.getByRole("heading", { name: "120 entries" })).toBeTruthy();
    expect(drawn()).toBe(pages[0]);
    await user.click(more()!);
    expect(drawn()).toBe(pages[1]);
    expect(document.activeElement).toBe(more());
    await user.click(more()!);
    expect(drawn()).toBe(pages[2]);
    expect(more()).toBeNull();
    // The button went away: focus stays on the list, not lost to the page.
    expect(within(document.activeElement as HTMLElement).getByRole("heading", { name: "120 entries" })).toBeTruthy();
  });

  it.each([
    ["type", "Episode type", "🅰 A", 60],
    ["window", "Time window", "Last 30 days", 31],
  ])("a %s change starts again from the first page", async (_, label, choice, count) => {
    const user = userEvent.setup();
    open(1);
    await user.click(more()!);
    expect(drawn()).toBe(100);
    await user.selectOptions(screen.getByLabelText(label), choice);
    expect(screen.getByRole("heading", { name: `${count} entries` })).toBeTruthy();
    expect(drawn()).toBe(Math.min(count, 50));
    expect(more() !== null).toBe(count > 50);
  });
});

describe("an entry an AI client added", () => {
  it("carries the AI-added mark beside its buttons, and no other entry does", () => {
    const ButtonsItem = ({ entry, onEdit, onDelete }: EntryItemProps) => (
      <li>
        {entry.id}
        <EntryIconButtons onEdit={onEdit} onDelete={onDelete} editLabel={`Edit ${entry.id}`} deleteLabel={`Delete ${entry.id}`} />
      </li>
    );
    const today = formatLocalDate(new Date());
    render(
      <EntryHistory
        entries={[
          { id: "typed", date: today, timestamp: `${today}T09:00:00`, episodeType: "a" },
          { id: "from-ai", date: today, timestamp: `${today}T10:00:00`, episodeType: "a", source: "ai-mcp" },
        ]}
        typeField="episodeType"
        types={TYPES}
        defaultWindow={null}
        empty={{ text: "Nothing yet" }}
        noMatch="No match"
        Item={ButtonsItem}
        onEdit={() => {}}
        onDelete={() => {}}
        onAddFirst={() => {}}
      />,
    );
    const marked = screen.getAllByText("AI-added").map((mark) => mark.closest("li")!.firstChild!.textContent);
    expect(marked).toEqual(["from-ai"]);
  });
});
