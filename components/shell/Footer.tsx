export function Footer() {
  return (
    <footer className="mx-4 mt-8 border-t border-border px-4 py-6 text-center text-xs text-muted-foreground">
      <p>Quorvane — made by chronically ill people, for chronically ill people. Your data stays on your device.</p>
      <p className="mt-1 italic">This wasn't built with compliance. It was built with defiance.</p>
    </footer>
  );
}
