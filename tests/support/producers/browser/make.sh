#!/bin/sh
# Writes the files of this folder from pages/ as a browser saves and copies
# them (save.mjs), and as a PDF viewer copies the text of their prints
# (poppler-utils' pdftotext: its default reading order, and -raw, the order
# the text was drawn), so the tests need neither program.
set -eu
cd "$(dirname "$0")"
PATH=/work/main/.deps/node/bin:$PATH
node save.mjs divgrid-es mhtml innerText pdf
node save.mjs rowspan-en mhtml selection pdf
node save.mjs nested-de content innerText pdf
node save.mjs hidden-en content mhtml pdf
node save.mjs br-pl mhtml innerText selection
node save.mjs cumulative-cs content selection
node save.mjs framed-en mhtml content
node save.mjs shadow-en mhtml content
node save.mjs framed-src-de mhtml content
weasyprint pages/br-pl.html br-pl.weasyprint.pdf
pdftotext rowspan-en.chromium.pdf rowspan-en.pdftotext.txt
pdftotext -raw hidden-en.chromium.pdf hidden-en.raw.txt
pdftotext br-pl.weasyprint.pdf br-pl.pdftotext.txt
pdftotext -raw divgrid-es.chromium.pdf divgrid-es.raw.txt
pdftotext nested-de.chromium.pdf nested-de.pdftotext.txt
# The copied history saved by an old Mac's editor: carriage returns alone.
tr '\n' '\r' < rowspan-en.selection.txt > rowspan-en.selection.cr.txt
rm rowspan-en.selection.txt ./*.chromium.pdf br-pl.weasyprint.pdf
