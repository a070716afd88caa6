#!/bin/sh
# Writes the files of this folder from sources/ with the programs that write
# such files on people's computers, so the tests need none of them:
#   NAME.ENCODING.EXT  the text in that encoding (iconv; "utf-8-bom" adds the
#                      byte-order mark Excel writes), kept as NAME.EXT;
# and from this folder's own pages (*.html), written as portals write them:
#   *.html             printed by Chromium and by WeasyPrint; spans.html also
#                      saved by Chromium as a single-file page (spans.mhtml);
#   *.tr               typeset by groff as PostScript, made a PDF by
#                      Ghostscript's ps2pdf; scan.tr as pictures of its pages
#                      only, with no text (Ghostscript's pdfimage8);
#   *.ps               made a PDF by ps2pdf;
# and a Chromium print rewritten by qpdf: linearised with object streams,
# and turned a quarter.
set -eu
cd "$(dirname "$0")"
for source in sources/*.*.*; do
  base=${source#sources/}
  name=${base%%.*}
  rest=${base#*.}
  encoding=${rest%.*}
  extension=${rest##*.}
  case $encoding in
    utf-8-bom) { printf '\357\273\277'; cat "$source"; } > "$name.$extension" ;;
    *) iconv -f UTF-8 -t "$encoding" "$source" > "$name.$extension" ;;
  esac
done
# Pages written in a code page (sources/NAME.ENCODING.html) are printed too, as a browser shows them.
for page in *.html; do
  name=${page%.html}
  chromium --headless --no-sandbox --disable-gpu --no-pdf-header-footer --print-to-pdf="$name.chromium.pdf" "$page" 2>/dev/null
  weasyprint "$page" "$name.weasyprint.pdf"
done
node save-mhtml.mjs spans.html spans.mhtml
groff -t -Tps sources/groff-report.tr > /tmp/groff-report.$$.ps
ps2pdf /tmp/groff-report.$$.ps groff-report.ps2pdf.pdf
groff -t -Tps sources/cbc-delta.tr > /tmp/cbc-delta.$$.ps
ps2pdf /tmp/cbc-delta.$$.ps cbc-delta.ps2pdf.pdf
groff -Tps sources/scan.tr > /tmp/scan.$$.ps
gs -q -dNOPAUSE -dBATCH -sDEVICE=pdfimage8 -r150 -sOutputFile=scan.pdfimage.pdf /tmp/scan.$$.ps
rm -f /tmp/groff-report.$$.ps /tmp/cbc-delta.$$.ps /tmp/scan.$$.ps
ps2pdf sources/lis-landscape.ps lis-landscape.ps2pdf.pdf
ps2pdf sources/driver-xshow.ps driver-xshow.ps2pdf.pdf
qpdf --linearize --object-streams=generate layout-hidden.chromium.pdf layout-hidden.qpdf.pdf
qpdf --rotate=+90 spans.weasyprint.pdf spans.turned.pdf
