import { useEffect } from "react";
import { useNavigate } from "react-router";
import { useUser } from "@/components/AppWrapper";

export default function LogoutPage() {
  const { logout } = useUser();
  const navigate = useNavigate();
  useEffect(() => {
    logout();
    navigate("/", { replace: true });
  }, [logout, navigate]);
  return (
    <div className="flex min-h-[60vh] flex-col items-center justify-center gap-2">
      <p className="text-4xl" aria-hidden>
        🚪
      </p>
      <p className="text-muted-foreground">Logging out...</p>
    </div>
  );
}
