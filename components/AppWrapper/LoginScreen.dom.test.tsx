// @vitest-environment happy-dom
import { afterEach, describe, expect, it } from "vitest";
import { cleanup, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { resetBrowserStorage } from "@/tests/support/fakeBrowser";
import { logOut, UNLOCK_STEPS } from "@/lib/session/login";
import { LoginScreen } from "./LoginScreen";
import { UserProvider } from "./UserProvider";

afterEach(() => {
  cleanup();
  logOut(() => undefined);
});

describe("the PIN screen", () => {
  it("says what the unlock of a typed PIN is doing, and does not call it the demo", async () => {
    resetBrowserStorage();
    render(
      <UserProvider>
        <LoginScreen />
      </UserProvider>,
    );
    await userEvent.type(screen.getByLabelText("PIN"), "48151623");
    await userEvent.click(screen.getByRole("button", { name: /Launch/ }));
    expect((await screen.findByRole("status")).textContent).toBe(UNLOCK_STEPS.key);
    expect(screen.getByRole("button", { name: "👀 See the demo (no account needed)" })).toHaveProperty("disabled", true);
    await waitFor(() => expect(screen.getByRole("status").textContent).toBe(""));
    expect(screen.getByRole("button", { name: /Launch/ })).toHaveProperty("disabled", false);
  });
});
