import { Outlet } from "react-router";
import { AppWrapper } from "@/components/AppWrapper";
import { ConfirmHost, Toaster } from "@/components/feedback";
import { AppearanceApplier } from "@/components/shell/AppearanceApplier";
import { Footer } from "@/components/shell/Footer";
import { GoblinModeProvider } from "@/components/shell/GoblinMode";
import { MedicalDisclaimer } from "@/components/shell/MedicalDisclaimer";
import { PinKeyMigration } from "@/components/shell/PinKeyMigration";
import { ReminderServices } from "@/components/shell/ReminderServices";
import { RoutineBar } from "@/components/routines/RoutineBar";
import { ShellFrame } from "@/components/shell/ShellFrame";
import { WebBuildBootstrap } from "@/components/shell/WebBuildBootstrap";
import { WebSafetyNotice } from "@/components/shell/WebSafetyNotice";
import { loadReminderMedications } from "@/lib/records/medications";

// Every route renders here: the appearance applier first (so the PIN screen is
// themed), then the gate; the pages and the application-wide hosts exist only
// while a profile is open.
export default function RootLayout() {
  return (
    <>
      <AppearanceApplier />
      <AppWrapper>
        <PinKeyMigration />
        <GoblinModeProvider>
          <ShellFrame>
            <Outlet />
            <Footer />
            <RoutineBar />
          </ShellFrame>
          <Toaster />
          <MedicalDisclaimer />
          <WebSafetyNotice />
          <WebBuildBootstrap />
          <ConfirmHost />
          <ReminderServices loadMedications={loadReminderMedications} />
        </GoblinModeProvider>
      </AppWrapper>
    </>
  );
}
