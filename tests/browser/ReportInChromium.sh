#!/usr/bin/env bash
# Renders the report of the worked example, as payment and as refund, in
# headless Chromium, prints it to PDF and checks the text the browser laid
# out: the figures, the line-67 caption, no placeholder left, Korean intact;
# printed without the top bar's picture buttons and [출력하기], while on
# screen the page looks exactly as it does without its print style.
# Usage: ReportInChromium.sh <wendrup-settle> <worked-example input>
set -euo pipefail
settle=$1
example=$2
chromium=${CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
[[ -x "$chromium" ]] || { echo "chromium not found (set CHROMIUM)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
       --disable-component-update --disable-sync "--user-data-dir=$work/profile")
# Chromium's sandbox cannot start as root; users are never root here.
[[ $(id -u) -eq 0 ]] && flags+=(--no-sandbox)

# Renders input $1 and leaves the laid-out text in $work/text.
render() {
  "$settle" --report "$work/report.html" "$1" > "$work/table"
  rm -f "$work/report.pdf"
  "$chromium" "${flags[@]}" "--print-to-pdf=$work/report.pdf" "file://$work/report.html" \
    > "$work/chromium.log" 2>&1 || { cat "$work/chromium.log" >&2; exit 1; }
  pdftotext -layout "$work/report.pdf" "$work/text"
}

# A figure is found whole: "97,500원" is not the end of "1,097,500원".
whole() {
  grep -qE -- "(^|[^0-9,])$(printf '%s' "$1" | sed 's/[][\\.*^$]/\\&/g')" "$work/text"
}
expect() {
  whole "$1" || { echo "laid-out text lacks: $1" >&2; cat "$work/text" >&2; exit 1; }
}
refuse() {
  if grep -qF -- "$1" "$work/text"; then echo "laid-out text has: $1" >&2; exit 1; fi
}

render "$example"
for text in "30,000,000원" "12,250,000원" "1,597,500원" "1,207,250원" "97,500원" "9,750원" \
            "107,250원" "납부해야할" "예상금액" "근로소득공제" "종합소득과세표준" "Orvanta"; do
  expect "$text"
done
refuse "DATA("
refuse "환급받을"
refuse "[출력하기]"
# Of the top bar's three pictures only the logo is printed.
images=$(pdfimages -list "$work/report.pdf" | tail -n +3 | wc -l)
[[ $images -eq 1 ]] || { echo "printed $images pictures, not the logo alone" >&2; exit 1; }

# On screen the print style changes nothing: the page drawn with it and
# without it (its rule and the marks it hangs on taken out) are the same
# picture, [출력하기] and the picture buttons included.
sed -e '/@media print/,/^}/d' -e 's/ class="no_print"//g' -e 's#<span>##; s#</span>##' \
  "$work/report.html" > "$work/plain.html"
grep -q 'no_print' "$work/plain.html" && { echo "print marks left in the plain page" >&2; exit 1; }
cmp -s "$work/report.html" "$work/plain.html" && { echo "the page has no print style" >&2; exit 1; }
shot() {
  "$chromium" "${flags[@]}" --hide-scrollbars --window-size=640,1200 "--screenshot=$2" \
    "file://$1" > "$work/chromium.log" 2>&1 || { cat "$work/chromium.log" >&2; exit 1; }
}
shot "$work/report.html" "$work/styled.png"
shot "$work/plain.html" "$work/plain.png"
cmp -s "$work/styled.png" "$work/plain.png" || { echo "the print style changes the screen" >&2; exit 1; }

sed 's/^WithheldIncomeTax=.*/WithheldIncomeTax=2,000,000/' "$example" > "$work/refund.txt"
render "$work/refund.txt"
for text in "902,500원" "90,250원" "992,750원" "환급받을"; do expect "$text"; done
refuse "-992,750"
refuse "DATA("
echo "report laid out as expected"
