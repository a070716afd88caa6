import { useEffect } from "react";
import { useUser } from "@/components/AppWrapper";
import { migrateShellPinKeys } from "@/lib/legacyPinKeys";
import { forgetDeviceWideAnswers } from "@/lib/onboarding/finish";
import { currentNamespace } from "@/lib/session/crypto";

// Mounted with the pages, so it runs at every login: moves the shell's keys
// that older versions named after the raw PIN to the profile's namespace, and
// removes the onboarding answers they kept device-wide.
export function PinKeyMigration() {
  const { userPin } = useUser();
  useEffect(() => {
    const namespace = currentNamespace();
    if (userPin && namespace) migrateShellPinKeys(userPin, namespace);
    if (userPin) forgetDeviceWideAnswers();
  }, [userPin]);
  return null;
}
