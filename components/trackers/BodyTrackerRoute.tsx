import type { ReactNode } from "react";
import { Link } from "react-router";
import { ArrowLeft } from "lucide-react";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { PageContainer } from "@/components/shell/PageContainer";

export type BackLink = { label: string; to: string };

const TO_BODY: BackLink = { label: "Back to Body", to: "/body" };

/** A tracker's route: the page wrapper around the tracker and the link back to its hub under it ("Back to Body" unless told). */
export function BodyTrackerRoute({ currentPage, back = TO_BODY, children }: { currentPage?: string; back?: BackLink; children: ReactNode }) {
  return (
    <PageContainer currentPage={currentPage}>
      {children}
      <div className="mt-6 flex justify-center">
        <Link to={back.to} className={`${buttonStyles.outline} gap-2`}>
          <ArrowLeft aria-hidden className="h-4 w-4" />
          {back.label}
        </Link>
      </div>
    </PageContainer>
  );
}
