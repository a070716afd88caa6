#!/bin/sh
# Writes the files of this folder from sources/ with programs whose PDFs the
# other producer folders do not have, so the tests need none of them
# (Debian: libreoffice-writer-nogui, libreoffice-calc-nogui, tesseract-ocr
# with its eng, deu and fra data, enscript, a2ps, imagemagick, poppler-utils,
# ghostscript, qpdf, pango's pango-view):
#   writer-*.html  opened in LibreOffice Writer as a document, saved as .odt,
#                  and that document exported to PDF: a report typed as a
#                  Writer table;
#   calc-*.csv     opened in LibreOffice Calc as a sheet (comma or semicolon)
#                  and the sheet exported to PDF;
#   lineprinter-*  printed to PostScript by GNU enscript (header line, or
#                  none with -B) or a2ps (two pages a sheet, its default),
#                  made a PDF by ps2pdf;
#   pango-*.txt    laid out by pango-view into a cairo PDF;
# and from those PDFs:
#   *.ocr.pdf      a scan: pages rendered to pictures by pdftocairo, some
#                  turned a little and speckled by ImageMagick (some made
#                  black and white, as office scanners do), read by
#                  tesseract into a PDF of the picture under its OCR text;
#   *.cairo.pdf    rewritten by pdftocairo -pdf;
#   *.distilled.pdf  distilled again by Ghostscript's pdfwrite;
#   *.locked.pdf   encrypted by qpdf with a user password ("sesame") that
#                  opening asks for; *.owner.pdf only with an owner password,
#                  forbidding printing and copying, opening freely.
set -eu
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work"

for page in sources/writer-*.html; do
  name=$(basename "$page" .html)
  soffice --headless --infilter="HTML (StarWriter)" --convert-to odt:writer8 --outdir "$work" "$page" >/dev/null
  soffice --headless --convert-to pdf:writer_pdf_Export --outdir "$work" "$work/$name.odt" >/dev/null
  cp "$work/$name.pdf" "$name.writer.pdf"
done
soffice --headless --infilter="CSV:44,34,76,1" --convert-to pdf:calc_pdf_Export --outdir "$work" sources/calc-cumulative.csv >/dev/null
cp "$work/calc-cumulative.pdf" calc-cumulative.calc.pdf
soffice --headless --infilter="CSV:59,34,76,1" --convert-to pdf:calc_pdf_Export --outdir "$work" sources/calc-bilan.csv >/dev/null
cp "$work/calc-bilan.pdf" calc-bilan.calc.pdf
soffice --headless --infilter="CSV:44,34,76,1" --convert-to pdf:calc_pdf_Export --outdir "$work" sources/calc-trend.csv >/dev/null
cp "$work/calc-trend.pdf" calc-trend.calc.pdf

enscript -q --font=Courier9 -p "$work/lipids.ps" sources/lineprinter-lipids.txt
ps2pdf "$work/lipids.ps" lineprinter-lipids.enscript.pdf
enscript -q -B --font=Courier10 -p "$work/nl.ps" sources/lineprinter-nl.txt
ps2pdf "$work/nl.ps" lineprinter-nl.enscript.pdf
# enscript reads Latin-1, as such printers' files were written.
iconv -f UTF-8 -t LATIN1 sources/lineprinter-de.txt > "$work/de.txt"
enscript -q -X latin1 --font=Courier9 -p "$work/de.ps" "$work/de.txt"
ps2pdf "$work/de.ps" lineprinter-de.enscript.pdf
a2ps -q -o "$work/it.ps" sources/lineprinter-it.txt
ps2pdf "$work/it.ps" lineprinter-it.a2ps.pdf

pango-view -q --font="DejaVu Sans 10" --margin=50 --output=pango-sv.pango.pdf sources/pango-sv.txt
pango-view -q --font="DejaVu Sans Mono 9" --margin=50 --output=pango-pt.pango.pdf sources/pango-pt.txt
pango-view -q --font="DejaVu Serif 10" --margin=50 --output=pango-ru.pango.pdf sources/pango-ru.txt

# A scan: NAME RESOLUTION LANGUAGE, how the page was degraded (ImageMagick
# options, seeded so the specks fall alike on every run, or "clean"), OUTPUT.
scan() {
  pdftocairo -png -r "$2" -singlefile "$1.pdf" "$work/page"
  case $4 in
    clean) cp "$work/page.png" "$work/scan.png" ;;
    *) convert "$work/page.png" $4 "$work/scan.png" ;;
  esac
  tesseract "$work/scan.png" "$work/scan" -l "$3" pdf >/dev/null 2>&1
  cp "$work/scan.pdf" "$5.ocr.pdf"
}
scan writer-cbc.writer 300 eng clean writer-cbc
# A grey scan's picture is large: it is kept as Ghostscript's pdfwrite compresses it for the screen.
scan writer-chemie.writer 200 deu "-seed 7 -background white -rotate 0.8 -attenuate 0.4 +noise Gaussian -colorspace Gray" "$work/chemie"
gs -q -dNOPAUSE -dBATCH -sDEVICE=pdfwrite -dPDFSETTINGS=/ebook -sOutputFile=writer-chemie.ocr.pdf "$work/chemie.ocr.pdf"
scan writer-chemie.writer 200 deu "-seed 7 -background white -rotate 0.8 -attenuate 0.4 +noise Gaussian -colorspace Gray -threshold 55% -type bilevel" writer-chemie.bilevel
scan calc-bilan.calc 150 fra "-background white -rotate -0.5 -colorspace Gray" calc-bilan
# A Spanish report read by an OCR set for English, as a scanner's default leaves it.
scan writer-orina.writer 150 eng "-seed 5 -background white -rotate 0.3 -colorspace Gray" writer-orina
# Prints of the corpus's own kinds (../kinds), scanned black and white at 150 dpi, speckled, read for English:
# a Greek report, and a table with a column of the change since the last result.
scan ../kinds/el-exetaseis.chromium 150 eng "-seed 1 -background white -rotate 0.4 -attenuate 0.3 +noise Gaussian -colorspace Gray -type bilevel" el-exetaseis
scan ../kinds/delta-column.weasyprint 150 eng "-seed 2 -background white -rotate 0.4 -attenuate 0.3 +noise Gaussian -colorspace Gray -type bilevel" delta-column
scan lineprinter-lipids.enscript 200 eng "-seed 3 -attenuate 0.3 +noise Impulse -colorspace Gray -type bilevel" lineprinter-lipids

pdftocairo -pdf writer-orina.writer.pdf writer-orina.cairo.pdf
pdftocairo -pdf calc-cumulative.calc.pdf calc-cumulative.cairo.pdf
gs -q -dNOPAUSE -dBATCH -sDEVICE=pdfwrite -sOutputFile=lineprinter-it.distilled.pdf lineprinter-it.a2ps.pdf
qpdf --encrypt sesame owner-secret 256 -- writer-chemie.writer.pdf writer-chemie.locked.pdf
qpdf --encrypt "" owner-secret 256 --print=none --extract=n -- calc-bilan.calc.pdf calc-bilan.owner.pdf
