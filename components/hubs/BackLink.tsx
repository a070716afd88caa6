import { Link } from "react-router";

export function BackLink({ text = "← Back to Quorvane Center", to = "/" }: { text?: string; to?: string }) {
  return (
    <Link to={to} className="mt-8 inline-block font-medium text-primary underline-offset-4 hover:underline">
      {text}
    </Link>
  );
}
