import { Link } from "react-router";
import { isDesktopApp } from "@/lib/host";
import { openMedicalDisclaimer, openWebSafetyNotice } from "@/lib/shell/openFlag";
import { SIDEBAR_SECTIONS } from "@/lib/shell/sidebarSections";

// A dialog opened from the drawer takes the focus the drawer would hold.
const followed = (onFollow: (() => void) | undefined, open: () => void) => {
  onFollow?.();
  open();
};

// The navigation's contents, in the desktop column and in the phone's drawer.
export function SidebarLinks({ hidden, onFollow }: { hidden: string[]; onFollow?: () => void }) {
  return (
    <>
      <Link to="/" title="Home - Quorvane Center" onClick={onFollow} className="mx-auto block rounded-lg">
        <img src="/logo.png" alt="Home" width={120} height={120} className="h-[120px] w-[120px]" />
      </Link>
      {SIDEBAR_SECTIONS.filter((section) => !hidden.includes(section.id)).map((section) => (
        <Link
          key={section.id}
          to={`/${section.targetPageId}`}
          title={section.text}
          onClick={onFollow}
          className={`sidebar-btn ${section.buttonClass}`}
        >
          <span aria-hidden>{section.emoji}</span> {section.text}
        </Link>
      ))}
      <div className="my-1 flex items-center gap-2 text-sm" aria-hidden>
        <span>🐙</span>
        <hr className="flex-1 border-border" />
        <span>💜</span>
      </div>
      <Link to="/customize" onClick={onFollow} className="sidebar-btn sidebar-btn-custom">
        <span aria-hidden>🎛️</span> Customize
      </Link>
      <Link to="/settings" onClick={onFollow} className="sidebar-btn sidebar-btn-6">
        <span aria-hidden>⚙️</span> Settings
      </Link>
      <button type="button" title="Medical disclaimer" onClick={() => followed(onFollow, openMedicalDisclaimer)} className="sidebar-btn text-xs">
        <span aria-hidden>⚕️</span> Disclaimer
      </button>
      {!isDesktopApp() && (
        <button type="button" title="Data & browser safety (web version)" onClick={() => followed(onFollow, openWebSafetyNotice)} className="sidebar-btn text-xs">
          <span aria-hidden>🔒</span> Data &amp; browser safety
        </button>
      )}
      <Link to="/logout" title="Logout — quick exit" onClick={onFollow} className="sidebar-btn sidebar-btn-5 mt-2 text-lg">
        <span aria-hidden>🚪</span> Logout
      </Link>
    </>
  );
}
