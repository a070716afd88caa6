#!/bin/sh
# Writes the files of this folder as a PDF viewer copies the text of other
# producers' prints (poppler-utils' pdftotext: -raw, the order the text was
# drawn in, a line of single blanks for each printed line), so the tests need
# no such program.
set -eu
cd "$(dirname "$0")"
pdftotext -raw ../kinds/trend-arrows.chromium.pdf trend-arrows.raw.txt
pdftotext -raw ../kinds/viral-load-log.chromium.pdf viral-load-log.raw.txt
