#!/bin/sh
# Writes the files of this folder as a spreadsheet program exports them, so the
# tests need no such program. Each sources/NAME.csv is the sheet as typed in
# its country (UTF-8, formulas as typed there); LibreOffice Calc
# (Debian's libreoffice-calc-nogui) opens it in that country's settings and
# saves it with the CSV filter's options: separator, text qualifier, code
# page (1 Windows-1252, 2 Mac Roman, 33 Windows-1250, 34 Windows-1251,
# 76 UTF-8, 65535 UTF-16 "Unicode"), quoting every text cell or not, and each
# cell as shown (dates in the locale's short form, formulas' values).
# Afterwards, as other programs save the same: a byte-order mark before UTF-8
# (a spreadsheet's "CSV UTF-8"), Windows line ends (its "Unicode Text"), or
# an old Mac's carriage returns.
set -eu
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# export NAME LOCALE LANGUAGE-ID SOURCE-SEPARATOR SEPARATOR CODE-PAGE QUOTE-ALL SAVED-AS [bom|crlf|cr]
export_sheet() {
  name=$1 locale=$2 language=$3 from=$4 to=$5 charset=$6 quote=$7 saved=$8 after=${9:-}
  profile="$work/profile-$locale"
  mkdir -p "$profile/user"
  cat > "$profile/user/registrymodifications.xcu" <<XCU
<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Setup/L10N"><prop oor:name="ooSetupSystemLocale" oor:op="fuse"><value>$locale</value></prop></item>
</oor:items>
XCU
  HOME="$work" soffice -env:UserInstallation="file://$profile" --headless \
    --infilter="CSV:$from,34,76,1,,$language,false,true" \
    --convert-to "csv:Text - txt - csv (StarCalc):$to,34,$charset,1,,$language,$quote,true,true" \
    --outdir "$work/out" "sources/$name.csv" > /dev/null 2>&1
  case $after in
    bom) { printf '\357\273\277'; cat "$work/out/$name.csv"; } > "$saved" ;;
    crlf) python3 -c 'import sys; d = open(sys.argv[1], "rb").read(); open(sys.argv[2], "wb").write(d.replace(b"\n\0", b"\r\0\n\0"))' "$work/out/$name.csv" "$saved" ;;
    cr) tr '\n' '\r' < "$work/out/$name.csv" > "$saved" ;;
    *) cp "$work/out/$name.csv" "$saved" ;;
  esac
}

export_sheet de-praxis de-DE 1031 59 59 1 false de-praxis.csv
export_sheet en-us-clinic en-US 1033 44 44 76 true en-us-clinic.csv
export_sheet pl-przychodnia pl-PL 1045 59 9 33 false pl-przychodnia.tsv
export_sheet ru-poliklinika ru-RU 1049 59 59 34 false ru-poliklinika.csv
export_sheet fr-labo fr-FR 1036 59 9 65535 false fr-labo.txt
export_sheet en-gb-formulas en-GB 2057 44 44 76 false en-gb-formulas.csv bom
export_sheet sv-vardcentral sv-SE 1053 59 59 76 false sv-vardcentral.csv
export_sheet da-laege da-DK 1030 59 59 1 false da-laege.csv
export_sheet tr-lab tr-TR 1055 59 59 76 true tr-lab.csv
export_sheet hu-rendelo hu-HU 1038 59 59 33 false hu-rendelo.csv
export_sheet en-us-unicode en-US 1033 44 9 65535 false en-us-unicode.txt crlf
export_sheet de-mac de-DE 1031 59 9 2 false de-mac.txt cr
export_sheet en-us-times en-US 1033 44 44 76 false en-us-times.csv
export_sheet cs-export cs-CZ 1029 59 59 76 false cs-export.csv
export_sheet nb-legekontor nb-NO 1044 59 59 76 false nb-legekontor.csv bom
export_sheet el-iatreio el-GR 1032 59 59 35 false el-iatreio.csv
export_sheet it-laboratorio it-IT 1040 59 59 1 false it-laboratorio.csv
export_sheet en-us-drawtimes en-US 1033 44 9 76 true en-us-drawtimes.tsv
export_sheet de-titled de-DE 1031 59 59 1 false de-titled.csv
