// Printing a generated page: every text from the records is escaped before it
// goes into the markup, and the page is printed from a hidden frame.

export function escapeHtml(text: string): string {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;").replace(/'/g, "&#39;");
}

export const PRODUCT_FULL_NAME = "Quorvane Medical Tracking System";

const PRINT_DELAY_MS = 250;
const REMOVE_DELAY_MS = 1_000;

/** Writes the page into a hidden zero-size frame, prints it after 250 ms and removes the frame a second later. */
export function printHtml(html: string): void {
  const frame = document.createElement("iframe");
  frame.setAttribute("aria-hidden", "true");
  frame.style.cssText = "position:fixed;width:0;height:0;border:0;right:0;bottom:0";
  document.body.appendChild(frame);
  const doc = frame.contentDocument;
  if (!doc) {
    frame.remove();
    throw new Error("The print frame could not be opened");
  }
  doc.open();
  doc.write(html);
  doc.close();
  setTimeout(() => {
    frame.contentWindow?.focus();
    frame.contentWindow?.print();
    setTimeout(() => frame.remove(), REMOVE_DELAY_MS);
  }, PRINT_DELAY_MS);
}

export const usLongDate = (date: Date) => date.toLocaleDateString("en-US", { weekday: "long", year: "numeric", month: "long", day: "numeric" });

/** A "YYYY-MM-DD" day read at local noon, so that no time zone moves it to another day. */
export function dayAtNoon(day: string): Date {
  const [y, m, d] = day.split("-").map(Number);
  return new Date(y, (m || 1) - 1, d || 1, 12);
}

export const PRINT_STYLE =
  "body{font-family:system-ui,-apple-system,'Segoe UI',sans-serif;max-width:800px;margin:0 auto;padding:24px;color:#111;line-height:1.45}" +
  "h1{font-size:22px;margin:0 0 12px}h2{font-size:16px;margin:20px 0 6px}.box{border:1px solid #ccc;border-radius:8px;padding:12px}" +
  ".text{white-space:pre-wrap}footer{margin-top:32px;font-size:12px;color:#555}";
