import { useEffect, useState, type ReactNode } from "react";
import { useLocation } from "react-router";
import { firstRunScreen, type FirstRunScreen } from "@/lib/session/firstRun";
import { UserProvider, useUser } from "./UserProvider";
import { LoginScreen } from "./LoginScreen";
import { useDatabaseInit } from "./useDatabaseInit";
import { DatabaseErrorScreen, LoadingScreen, StartingScreen } from "./StatusScreens";
import { WelcomeScreen } from "./WelcomeScreen";
import { PersonalizationPrompt } from "./PersonalizationPrompt";
import { KonamiEasterEgg } from "./KonamiEasterEgg";
import { useProfileServices } from "@/components/hooks/useProfileServices";

// The root component between the page tree and the user: the PIN screen until
// a profile is open, then its database start and first-run screens, then the pages.
export function AppWrapper({ children }: { children: ReactNode }) {
  return (
    <UserProvider>
      <Gate>{children}</Gate>
    </UserProvider>
  );
}

const FIRST_RUN_EXEMPT = ["/onboarding", "/logout"];

function useFirstRun(active: boolean, userPin: string | null) {
  const [screen, setScreen] = useState<FirstRunScreen>(null);
  const [checking, setChecking] = useState(false);
  useEffect(() => {
    setScreen(null);
    if (!active) return;
    let current = true;
    setChecking(true);
    void firstRunScreen().then((next) => {
      if (!current) return;
      setScreen(next);
      setChecking(false);
    });
    return () => {
      current = false;
      setChecking(false);
    };
  }, [active, userPin]);
  return { screen, checking, close: () => setScreen(null) };
}

function Gate({ children }: { children: ReactNode }) {
  const { isLoggedIn, userPin } = useUser();
  const store = useDatabaseInit(userPin);
  const firstRun = useFirstRun(isLoggedIn && store.initialised, userPin);
  useProfileServices(isLoggedIn && store.initialised, userPin);
  const { pathname } = useLocation();
  const exempt = FIRST_RUN_EXEMPT.some((prefix) => pathname.startsWith(prefix));

  if (!isLoggedIn) return <LoginScreen />;
  if (store.showLoading || firstRun.checking) return <LoadingScreen />;
  if (store.error) return <DatabaseErrorScreen error={store.error} onRetry={store.retry} onContinue={store.dismissError} />;
  if (!store.initialised) return <StartingScreen />;
  if (firstRun.screen === "welcome" && !exempt) return <WelcomeScreen onClose={firstRun.close} />;
  if (firstRun.screen === "personalization" && !exempt) return <PersonalizationPrompt onClose={firstRun.close} />;
  return (
    <>
      {children}
      <KonamiEasterEgg />
    </>
  );
}
