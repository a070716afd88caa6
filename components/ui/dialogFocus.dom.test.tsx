// @vitest-environment happy-dom
import { useState, type ReactNode } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { act, cleanup, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { EntryDialog } from "@/components/trackers/EntryDialog";
import { MAIN_CONTENT_ID } from "@/lib/shell/pageScroll";
import { SimpleDialog } from "./SimpleDialog";

afterEach(cleanup);

type DialogProps = { open: boolean; onOpenChange: (open: boolean) => void; children: ReactNode };
const DIALOGS: [string, (props: DialogProps) => ReactNode][] = [
  ["SimpleDialog", (props) => <SimpleDialog title="Simple" {...props} />],
  ["EntryDialog", (props) => <EntryDialog title="Entry" {...props} />],
];

// A page whose dialog opens from page state, as the tracker pages do; its
// opener may leave the page while the dialog is open (the page moved on).
function Page({ Dialog, stacked = false }: { Dialog: (props: DialogProps) => ReactNode; stacked?: boolean }) {
  const [open, setOpen] = useState(false);
  const [inner, setInner] = useState(false);
  const [openerShown, setOpenerShown] = useState(true);
  return (
    <main id={MAIN_CONTENT_ID} tabIndex={-1}>
      <button type="button">Before</button>
      {openerShown && (
        <button type="button" onClick={() => setOpen(true)}>
          Open
        </button>
      )}
      <Dialog open={open} onOpenChange={setOpen}>
        <input aria-label="Typed" />
        <button type="button" onClick={() => setOpen(false)}>
          Save
        </button>
        <button type="button" onClick={() => (setOpenerShown(false), setOpen(false))}>
          Save and move on
        </button>
        {stacked && (
          <>
            <button type="button" onClick={() => setInner(true)}>
              Ask
            </button>
            <SimpleDialog title="Sure?" open={inner} onOpenChange={setInner}>
              <button type="button" onClick={() => setInner(false)}>
                Yes
              </button>
            </SimpleDialog>
          </>
        )}
      </Dialog>
    </main>
  );
}

// A dialog that hands over to a second one as it closes (paste, then review).
function HandOver({ Dialog }: { Dialog: (props: DialogProps) => ReactNode }) {
  const [first, setFirst] = useState(false);
  const [second, setSecond] = useState(false);
  return (
    <main id={MAIN_CONTENT_ID} tabIndex={-1}>
      <button type="button" onClick={() => setFirst(true)}>
        Open
      </button>
      <Dialog open={first} onOpenChange={setFirst}>
        <button type="button" onClick={() => (setFirst(false), setSecond(true))}>
          Next step
        </button>
      </Dialog>
      <SimpleDialog title="Review" open={second} onOpenChange={setSecond}>
        <button type="button" onClick={() => setSecond(false)}>
          Done
        </button>
      </SimpleDialog>
    </main>
  );
}

const pageRoot = () => document.getElementById(MAIN_CONTENT_ID)!.closest("body > *")!;

describe.each(DIALOGS)("%s", (_name, Dialog) => {
  it.each<[string, () => Promise<unknown>]>([
    ["Escape", () => userEvent.keyboard("{Escape}")],
    ["its own Save button", () => userEvent.click(screen.getByRole("button", { name: "Save" }))],
  ])("gives the focus back to its opener after %s, and the page under it is inert only while it is open", async (_how, close) => {
    render(<Page Dialog={Dialog} />);
    const opener = screen.getByRole("button", { name: "Open" });
    await userEvent.click(opener);
    expect(await screen.findByRole("dialog")).toBeTruthy();
    expect(pageRoot().hasAttribute("inert")).toBe(true);
    expect(screen.getByRole("dialog").closest("[inert]")).toBeNull();
    await act(async () => void (await close()));
    expect(screen.queryByRole("dialog")).toBeNull();
    // The focus moves back once the dialog's focus trap has let go of it.
    await waitFor(() => expect(document.activeElement).toBe(opener));
    expect(pageRoot().hasAttribute("inert")).toBe(false);
  });

  it("sends the focus to the page's content when its opener left the page", async () => {
    render(<Page Dialog={Dialog} />);
    await userEvent.click(screen.getByRole("button", { name: "Open" }));
    await userEvent.click(await screen.findByRole("button", { name: "Save and move on" }));
    expect(screen.queryByRole("dialog")).toBeNull();
    await waitFor(() => expect(document.activeElement?.id).toBe(MAIN_CONTENT_ID));
  });

  it("gives the focus to its own opener when the dialog it handed over to closes", async () => {
    render(<HandOver Dialog={Dialog} />);
    await userEvent.click(screen.getByRole("button", { name: "Open" }));
    await userEvent.click(await screen.findByRole("button", { name: "Next step" }));
    await userEvent.click(await screen.findByRole("button", { name: "Done" }));
    await waitFor(() => expect(document.activeElement).toBe(screen.getByRole("button", { name: "Open" })));
  });

  it("under a confirmation stays inert until that closes, then is released with the page when it closes", async () => {
    render(<Page Dialog={Dialog} stacked />);
    await userEvent.click(screen.getByRole("button", { name: "Open" }));
    const ask = await screen.findByRole("button", { name: "Ask" });
    const outer = ask.closest("[role=dialog]")!;
    await userEvent.click(ask);
    await screen.findByRole("button", { name: "Yes" });
    expect(outer.closest("[inert]")).not.toBeNull();
    expect(pageRoot().hasAttribute("inert")).toBe(true);
    await userEvent.click(screen.getByRole("button", { name: "Yes" }));
    expect(outer.closest("[inert]")).toBeNull();
    expect(pageRoot().hasAttribute("inert")).toBe(true);
    await waitFor(() => expect(document.activeElement).toBe(ask));
    await userEvent.keyboard("{Escape}");
    expect(pageRoot().hasAttribute("inert")).toBe(false);
    await waitFor(() => expect(document.activeElement).toBe(screen.getByRole("button", { name: "Open" })));
  });
});
