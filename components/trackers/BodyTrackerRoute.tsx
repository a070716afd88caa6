import type { ReactNode } from "react";
import { Link } from "react-router";
import { buttonStyles } from "@/components/feedback/buttonStyles";
import { PageContainer } from "@/components/shell/PageContainer";

/** A Body tracker's route: the page wrapper around the tracker and the "Back to Body" link under it. */
export function BodyTrackerRoute({ currentPage, children }: { currentPage?: string; children: ReactNode }) {
  return (
    <PageContainer currentPage={currentPage}>
      {children}
      <div className="mt-6 flex justify-center">
        <Link to="/body" className={buttonStyles.outline}>
          Back to Body
        </Link>
      </div>
    </PageContainer>
  );
}
