#!/bin/sh
# Writes the files of this folder as a PDF viewer copies the text of other
# producers' prints (poppler-utils' pdftotext: -raw, the order the text was
# drawn in, a line of single blanks for each printed line), so the tests need
# no such program.
set -eu
cd "$(dirname "$0")"
pdftotext -raw ../kinds/trend-arrows.chromium.pdf trend-arrows.raw.txt
pdftotext -raw ../kinds/viral-load-log.chromium.pdf viral-load-log.raw.txt
# The urine, serology, virology and fluid reports' prints, each copied three
# ways: pdftotext's default order, -raw and -layout (a raw copy of the
# Specimen column's print is left out: it runs the specimen into the name).
for report in es-orina fluid-column section-fluid serology-cutoff-columns serology-index urinalysis-dipstick \
  urinalysis-over-chemistry urine-grades-mgdl urine-micro-ranges urine-next-page urine-routine urine-section \
  urine-table-heading virology-serology; do
  for producer in chromium weasyprint; do
    pdftotext "../kinds/$report.$producer.pdf" "$report.$producer.default.txt"
    for how in raw layout; do
      [ "$report.$how" = fluid-column.raw ] || pdftotext -$how "../kinds/$report.$producer.pdf" "$report.$producer.$how.txt"
    done
  done
done
