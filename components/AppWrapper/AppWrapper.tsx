import type { ReactNode } from "react";
import { UserProvider, useUser } from "./UserProvider";
import { LoginScreen } from "./LoginScreen";

// The root component between the page tree and the user: the PIN screen until
// a profile is open, then the pages.
export function AppWrapper({ children }: { children: ReactNode }) {
  return (
    <UserProvider>
      <Gate>{children}</Gate>
    </UserProvider>
  );
}

function Gate({ children }: { children: ReactNode }) {
  const { isLoggedIn } = useUser();
  if (!isLoggedIn) return <LoginScreen />;
  return <>{children}</>;
}
