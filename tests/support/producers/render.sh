#!/bin/sh
# Prints each page of this folder to PDF with the producers people's reports
# come from: Chromium's print to PDF and the WeasyPrint typesetter (Debian's
# "weasyprint" package). The PDFs are kept beside their pages, so the tests
# need neither program. The reports of kinds/ also keep the text of their
# Chromium print as a PDF viewer copies it (poppler-utils' pdftotext).
set -eu
cd "$(dirname "$0")"
for page in *.html kinds/*.html; do
  name=${page%.html}
  chromium --headless --no-sandbox --disable-gpu --no-pdf-header-footer --print-to-pdf="$name.chromium.pdf" "$page" 2>/dev/null
  weasyprint "$page" "$name.weasyprint.pdf"
  case $page in kinds/*) pdftotext -layout "$name.chromium.pdf" "$name.txt" ;; esac
  # Some also one cell a line, as viewers copy text in the order it was drawn.
  if [ -f "$name.cells.txt" ]; then pdftotext "$name.chromium.pdf" "$name.cells.txt"; fi
done
