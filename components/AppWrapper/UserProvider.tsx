import { createContext, useCallback, useContext, useEffect, useMemo, useState, type ReactNode } from "react";
import { getPref } from "@/lib/prefs";
import { logIn, logOut } from "@/lib/session/login";

export type UserSession = {
  userPin: string | null;
  isLoggedIn: boolean;
  // `onStep` hears what the unlock is doing, for the PIN screen to say.
  login: (pin: string, onStep?: (text: string) => void) => Promise<void>;
  logout: () => void;
  switchUser: () => void;
};

export const AUTO_LOCK_PREF = "quorv-auto-lock-background";
export const USE_USER_OUTSIDE = "useUser must be used within a UserProvider";

const SessionContext = createContext<UserSession | null>(null);

export function UserProvider({ children }: { children: ReactNode }) {
  const [userPin, setUserPin] = useState<string | null>(null);

  const login = useCallback((pin: string, onStep?: (text: string) => void) => logIn(pin, () => setUserPin(pin), onStep), []);
  const logout = useCallback(() => logOut(() => setUserPin(null)), []);

  // Auto-lock: the preference is read each time the window is hidden, so
  // switching it in the settings takes effect at once.
  const isLoggedIn = userPin !== null;
  useEffect(() => {
    if (!isLoggedIn) return;
    const lockWhenHidden = () => {
      if (document.visibilityState === "hidden" && getPref(AUTO_LOCK_PREF) === "true") logout();
    };
    document.addEventListener("visibilitychange", lockWhenHidden);
    return () => document.removeEventListener("visibilitychange", lockWhenHidden);
  }, [isLoggedIn, logout]);

  const session = useMemo(
    () => ({ userPin, isLoggedIn, login, logout, switchUser: logout }),
    [userPin, isLoggedIn, login, logout],
  );
  return <SessionContext.Provider value={session}>{children}</SessionContext.Provider>;
}

export function useUser(): UserSession {
  const session = useContext(SessionContext);
  if (!session) throw new Error(USE_USER_OUTSIDE);
  return session;
}
